#include "DesignFuzzTargets.h"

#include <QByteArray>
#include <map>
#include <set>

#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designfile/DesignCodec.h"
#include "sheets/DefaultProduct.h"

namespace ornis::fuzz {

namespace {

const DesignFile::Ask kYes = [](const QString&) { return true; };

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Reading numbers groups afresh, and a save writes them in the surface's
// order: two saves of one design compare equal once every group id is
// replaced by its place of first use (objects first, then group records).
// An object naming a group the stream does not define (all objects are
// written without their groups) reads as ungrouped, so it counts as 0.
ObjectStream Canonical(ObjectStream stream) {
  std::set<std::int32_t> defined;
  for (const GroupRecord& g : stream.Groups)
    for (const auto& pair : g.Pairs) defined.insert(pair.first);
  std::map<std::int32_t, std::int32_t> ids{{0, 0}};
  const auto id = [&ids](std::int32_t& v) { v = ids.emplace(v, static_cast<std::int32_t>(ids.size())).first->second; };
  for (ObjectRecord& o : stream.Objects) {
    if (!defined.count(o.Common.GroupId)) o.Common.GroupId = 0;
    id(o.Common.GroupId);
  }
  for (GroupRecord& g : stream.Groups)
    for (auto& [group, parent] : g.Pairs) {
      id(group);
      id(parent);
    }
  return stream;
}

bool SameDesign(const QByteArray& a, const QByteArray& b) {
  DesignRecord x = ReadDesignBytes(a, CodePage(), nullptr, nullptr).design;
  DesignRecord y = ReadDesignBytes(b, CodePage(), nullptr, nullptr).design;
  x.Stream = Canonical(x.Stream);
  y.Stream = Canonical(y.Stream);
  return x == y;
}

bool SameObjects(const QByteArray& a, const QByteArray& b) {
  return Canonical(ReadObjectStreamBytes(a, CodePage(), nullptr)) ==
         Canonical(ReadObjectStreamBytes(b, CodePage(), nullptr));
}

}  // namespace

QString FuzzDesignFile(const std::uint8_t* data, std::size_t size) {
  TdzDesigner d;
  const LoadResult r = DesignFile::LoadFromBytes(d, Bytes(data, size), kYes);
  if (r.status != LoadStatus::Loaded) {
    if (d.ObjectCount() != 0 || d.DesignOpen()) return QStringLiteral("a refused file changed the surface");
    return {};
  }
  // What was read writes back, and reading that gives the same bytes again.
  const QByteArray first = DesignFile::ToBytes(d, r.link);
  TdzDesigner e;
  const LoadResult again = DesignFile::LoadFromBytes(e, first, kYes);
  if (again.status != LoadStatus::Loaded) return QStringLiteral("a saved design cannot be read: ") + again.message;
  if (e.ObjectCount() != d.ObjectCount()) return QStringLiteral("the object count changed on reading again");
  if (!SameDesign(DesignFile::ToBytes(e, again.link), first)) return QStringLiteral("saving is not stable");
  return {};
}

QString FuzzDesignObjects(const std::uint8_t* data, std::size_t size) {
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  QString error;
  if (!DesignFile::ReadObjects(d, Bytes(data, size), true, kYes, &error)) {
    if (d.ObjectCount() != 0) return QStringLiteral("a refused stream added objects");
    if (error.isEmpty()) return QStringLiteral("a refused stream gave no reason");
    return {};
  }
  const QByteArray first = DesignFile::WriteAllObjects(d);
  TdzDesigner e;
  e.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  if (!DesignFile::ReadObjects(e, first, false, kYes, &error))
    return QStringLiteral("written objects cannot be read: ") + error;
  if (e.ObjectCount() != d.ObjectCount()) return QStringLiteral("the object count changed on reading again");
  if (!SameObjects(DesignFile::WriteAllObjects(e), first)) return QStringLiteral("writing objects is not stable");
  return {};
}

}  // namespace ornis::fuzz
