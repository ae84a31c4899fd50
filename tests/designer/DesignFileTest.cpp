#include <gtest/gtest.h>

#include <QDir>
#include <map>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designfile/DesignCodec.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"
#include "support/TestSupport.h"

using namespace ornis;

namespace {

QByteArray Fixture(const QString& name) {
  QFile f(test::SharedFixture("dgn/files/" + name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

const DesignFile::Ask kYes = [](const QString&) { return true; };

// A small design: a label and two grouped shapes.
void MakeDesign(TdzDesigner& d) {
  d.ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("地址标签"));
  auto* label = static_cast<TDZLabel*>(d.CreateObject(otLabel));
  label->SetCaption(QStringLiteral("收件人\n地址"));
  label->SetObjectBounds(5, 5, 30, 8);
  label->SetVisible(true);
  for (int i = 0; i < 2; ++i) {
    TDZGraphic* e = d.CreateObject(otEllipse);
    e->SetObjectBounds(40 + 10 * i, 5, 8, 8);
    e->SetVisible(true);
  }
}

struct Snapshot {
  int objects;
  size_t groups;
  Extended width;
  bool open;
  bool operator==(const Snapshot&) const = default;
};
Snapshot Snap(const TdzDesigner& d) {
  return {d.ObjectCount(), d.Groups().size(), d.Sheet().WidthMM(), d.DesignOpen()};
}

}  // namespace

TEST(DesignFile, LoadsAFixtureOntoTheSurface) {
  TdzDesigner d;
  QSignalSpy loaded(&d, &TdzDesigner::AfterLoadFromFile);
  const LoadResult r = DesignFile::LoadFromBytes(d, Fixture("all-kinds-v150.dgn"), kYes);
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.message;
  EXPECT_EQ(loaded.count(), 1);
  EXPECT_EQ(d.ObjectCount(), 13);
  EXPECT_FALSE(d.Modified());
  EXPECT_TRUE(d.DesignOpen());
  EXPECT_EQ(d.Sheet().WidthMM(), 98.75L);
  EXPECT_EQ(d.Sheet().HeightMM(), 34.125L);
  EXPECT_EQ(d.Sheet().CompanyName, QStringLiteral("Pavorin"));
  EXPECT_EQ(d.SheetInfo().LabelName, QStringLiteral("PV-2008"));
  EXPECT_EQ(r.link.DataKind, QStringLiteral("DM_ADDRESS"));
  EXPECT_EQ(r.link.DataIndexFields, QStringLiteral("[姓名]"));
  auto* label = dynamic_cast<TDZLabel*>(d.Objects()[0].get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), QStringLiteral("输入内容\n第二行"));
  EXPECT_EQ(label->WidthMM(), 40.0L);  // stored bounds survive auto size
  EXPECT_EQ(label->Alignment(), taCenter);
  EXPECT_EQ(label->Font().Color, 255u);
  EXPECT_TRUE(label->Visible());
  EXPECT_EQ(d.Objects()[4]->Locked(), true);
  EXPECT_EQ(d.Objects()[2]->LeftMM(), -5.0L);
}

TEST(DesignFile, NestedGroupsGetNewIdsAndPasteTwiceGivesIndependentGroups) {
  TdzDesigner d;
  ASSERT_EQ(DesignFile::LoadFromBytes(d, Fixture("nested-groups-v150.dgn"), kYes).status, LoadStatus::Loaded);
  // 5 -> 1 (met first, on the rectangle), 3 -> 2.
  ASSERT_EQ(d.Groups().size(), 2u);
  EXPECT_EQ(d.Objects()[0]->GroupId(), 1);
  EXPECT_EQ(d.Objects()[1]->GroupId(), 2);
  EXPECT_EQ(d.Objects()[2]->GroupId(), 0);
  EXPECT_EQ(d.OutermostGroup(1), 2);
  EXPECT_EQ(d.GroupMembers(2).size(), 2u);
  // Saved again: one group record with two pairs, inner first.
  const DesignRecord saved = DesignFile::ToRecord(d, {});
  ASSERT_EQ(saved.Stream.Groups.size(), 1u);
  EXPECT_EQ(saved.Stream.Groups[0].Pairs, (std::vector<std::pair<int, int>>{{1, 2}, {2, 0}}));

  d.SelectAll();
  const QByteArray clip = DesignFile::WriteSelection(d, true);
  ASSERT_TRUE(DesignFile::ReadObjects(d, clip, true, kYes));
  ASSERT_TRUE(DesignFile::ReadObjects(d, clip, true, kYes));
  EXPECT_EQ(d.ObjectCount(), 9);
  EXPECT_EQ(d.Groups().size(), 6u);
  EXPECT_EQ(d.Objects()[3]->GroupId(), 3);
  EXPECT_EQ(d.Objects()[6]->GroupId(), 5);
  EXPECT_EQ(d.OutermostGroup(5), 6);
  EXPECT_EQ(d.SelectionCount(), 2);  // the pasted group and the loose ellipse
  EXPECT_TRUE(d.Modified());
}

TEST(DesignFile, RefusedAndDamagedFilesChangeNothing) {
  TdzDesigner d;
  MakeDesign(d);
  d.SetModified(true);
  const Snapshot before = Snap(d);
  const struct {
    QByteArray bytes;
    LoadStatus status;
  } rows[] = {
      {Fixture("not-a-design.dgn"), LoadStatus::NotADesign},
      {Fixture("legacy-5.0.dgn"), LoadStatus::Legacy},
      {QByteArray(), LoadStatus::NotADesign},
  };
  for (const auto& r : rows) {
    const LoadResult result = DesignFile::LoadFromBytes(d, r.bytes, kYes);
    EXPECT_EQ(result.status, r.status);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(Snap(d), before);
    EXPECT_TRUE(d.Modified());
  }
  EXPECT_EQ(DesignFile::LoadFromBytes(d, Fixture("not-a-design.dgn"), kYes).message,
            QStringLiteral("此文件不是 Pavorin 设计文件."));
  // Every cut of a real file either reads a shorter design or changes nothing.
  const QByteArray bytes = Fixture("all-kinds-v150.dgn");
  for (qsizetype n = 0; n < bytes.size(); ++n) {
    const LoadResult r = DesignFile::LoadFromBytes(d, bytes.left(n), kYes);
    if (r.status != LoadStatus::Loaded) {
      ASSERT_EQ(Snap(d), before) << "cut at " << n;
    } else {
      d.CloseDesign();
      MakeDesign(d);
      d.SetModified(true);
    }
  }
}

TEST(DesignFile, DecliningANewerFileLeavesTheOpenDesignAsItWas) {
  TdzDesigner d;
  MakeDesign(d);
  d.SelectAll();
  ASSERT_TRUE(d.BindGroup());
  d.SetModified(true);
  const QByteArray before = DesignFile::ToBytes(d, {});
  const int undoSteps = d.UndoCount();
  QStringList asked;
  // The fixture marked one version above the newest this program writes.
  QByteArray newer = Fixture("newer-v151.dgn");
  {
    const ReadOutcome own = ReadDesignBytes(newer, CodePage(), [] { return true; }, [] { return true; });
    DesignRecord sheetOnly = own.design;
    sheetOnly.Stream = {};
    const qsizetype streamWord = WriteDesignBytes(sheetOnly, CodePage()).size() - 2;
    for (qsizetype at : {qsizetype(48), streamWord}) newer[at] = static_cast<char>(kNewestDesignFileVersion + 1);
  }
  const LoadResult r = DesignFile::LoadFromBytes(d, newer, [&](const QString& q) {
    asked << q;
    return false;
  });
  EXPECT_EQ(r.status, LoadStatus::Declined);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].endsWith(QStringLiteral("是否继续 ?")));
  // Declining is a cancel: objects, groups, sheet, Modified and undo stay.
  EXPECT_TRUE(d.DesignOpen());
  EXPECT_EQ(d.ObjectCount(), 3);
  EXPECT_EQ(DesignFile::ToBytes(d, {}), before);
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(d.UndoCount(), undoSteps);
}

TEST(DesignFile, SaveLoadRoundTripAndAtomicSave) {
  QTemporaryDir dir;
  TdzDesigner d;
  MakeDesign(d);
  const int g = d.NewGroupId();
  d.AddGroup({g, 0});
  d.Objects()[1]->SetGroupId(g);
  d.Objects()[2]->SetGroupId(g);
  d.SetModified(true);
  const QString path = dir.filePath("label.dgn");
  ASSERT_TRUE(DesignFile::SaveToFile(d, path, {}));
  EXPECT_FALSE(d.Modified());
  const QByteArray first = [&] {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();

  TdzDesigner e;
  ASSERT_EQ(DesignFile::LoadFromFile(e, path, kYes).status, LoadStatus::Loaded);
  EXPECT_EQ(e.ObjectCount(), 3);
  EXPECT_EQ(static_cast<TDZLabel*>(e.Objects()[0].get())->Caption(), QStringLiteral("收件人\n地址"));
  EXPECT_EQ(e.GroupMembers(1).size(), 2u);
  EXPECT_EQ(DesignFile::ToBytes(e, {}), first);  // save(load(f)) is stable

  // A save that cannot be written fails and leaves the old file as it was.
  QString error;
  EXPECT_FALSE(DesignFile::SaveToFile(d, dir.filePath("missing/dir/x.dgn"), {}, &error));
  EXPECT_FALSE(error.isEmpty());
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (!QFileInfo(dir.path()).isWritable()) {  // root can write anyway
    d.SetModified(true);
    EXPECT_FALSE(DesignFile::SaveToFile(d, path, {}));
    EXPECT_TRUE(d.Modified());
  }
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), first);
}

TEST(DesignFile, ObjectsNamingAnUndefinedGroupAreUngroupedAndClipFilesSkipUnknownBytes) {
  TdzDesigner d;
  MakeDesign(d);
  d.Objects()[1]->SetGroupId(7);  // no group record defines it
  const QByteArray all = DesignFile::WriteAllObjects(d);
  TdzDesigner e;
  EXPECT_FALSE(DesignFile::ReadObjects(e, all, false, kYes));  // no design is open
  EXPECT_EQ(e.ObjectCount(), 0);
  e.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  ASSERT_TRUE(DesignFile::ReadObjects(e, all, false, kYes));
  EXPECT_EQ(e.Objects()[1]->GroupId(), 0);
  EXPECT_TRUE(e.Groups().empty());
  EXPECT_EQ(e.GroupCounter(), 0);

  QString error;
  ASSERT_TRUE(DesignFile::LoadClipFile(e, test::SharedFixture("dgn/files/unknown-type-bytes.clp"), true, kYes, &error))
      << error;
  EXPECT_EQ(e.ObjectCount(), 4);
  EXPECT_EQ(e.Objects()[3]->ObjectType(), otEllipse);
  EXPECT_EQ(e.SelectionCount(), 1);
  // A damaged stream adds nothing.
  EXPECT_FALSE(DesignFile::ReadObjects(e, all.left(all.size() - 3), false, kYes, &error));
  EXPECT_EQ(e.ObjectCount(), 4);
}

// Every design fixture read onto the surface and written again keeps each
// stored object record field for field (older versions compare with the
// fields they lacked read as their defaults); only group ids are new.
// Current files without groups are written again byte for byte.
TEST(DesignFile, TheSurfaceKeepsEveryStoredFieldOfItsObjects) {
  for (const char* name : {"all-kinds-v150.dgn", "ellipse-ellipse-sheet-v150.dgn", "pictures-v150.dgn",
                           "v109-barcode.dgn", "v119-old-images.dgn", "v130-old-images.dgn",
                           "v140-wordart.dgn", "v141-wordart.dgn", "mixed-utf8.dgn",
                           "nested-groups-v150.dgn", "lowercase-header.dgn", "versionless.dgn"}) {
    SCOPED_TRACE(name);
    const QByteArray bytes = Fixture(QString::fromLatin1(name));
    TdzDesigner d;
    const LoadResult r = DesignFile::LoadFromBytes(d, bytes, kYes);
    ASSERT_EQ(r.status, LoadStatus::Loaded) << r.message;
    const QByteArray saved = DesignFile::ToBytes(d, r.link);
    // A current file without groups comes back byte for byte.
    const QString file = QString::fromLatin1(name);
    if ((file.endsWith(QStringLiteral("-v150.dgn")) && !file.startsWith(QStringLiteral("nested"))) ||
        file == QStringLiteral("mixed-utf8.dgn"))
      EXPECT_EQ(saved, bytes);
    const ReadOutcome before = ReadDesignBytes(bytes, CodePage(), nullptr, nullptr);
    const ReadOutcome after = ReadDesignBytes(saved, CodePage(), nullptr, nullptr);
    const auto& was = before.design.Stream.Objects;
    const auto& is = after.design.Stream.Objects;
    ASSERT_EQ(was.size(), is.size());
    ASSERT_FALSE(was.empty());
    for (size_t i = 0; i < was.size(); ++i) {
      EXPECT_EQ(was[i].Type, is[i].Type) << "object " << i;
      EXPECT_TRUE(was[i].Body == is[i].Body) << "object " << i << " of type " << int(was[i].Type);
      CommonRecord c = was[i].Common;
      c.GroupId = is[i].Common.GroupId;  // groups are numbered afresh
      EXPECT_TRUE(c == is[i].Common) << "object " << i;
    }
  }
}

// Group records that name a parent no record defines, define an id twice or
// close a circle of parents still give a tree: such groups become top-level,
// and the design saves that tree.
TEST(DesignFile, BrokenGroupRecordsGiveATreeThatIsSaved) {
  TdzDesigner d;
  MakeDesign(d);
  DesignRecord record = DesignFile::ToRecord(d, {});
  record.Stream.Objects[1].Common.GroupId = 7;
  record.Stream.Objects[2].Common.GroupId = 8;
  record.Stream.Groups = {GroupRecord{{{7, 3}, {16777216, 0}}},  // 3 is no group
                          GroupRecord{{{8, 9}, {20, 0}}},         // 8 and 9 parents of each other
                          GroupRecord{{{9, 8}, {21, 0}}},
                          GroupRecord{{{7, 8}, {22, 0}}}};        // 7 again
  const QByteArray bytes = WriteDesignBytes(record, CodePage());
  TdzDesigner e;
  const LoadResult r = DesignFile::LoadFromBytes(e, bytes, kYes);
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.message;
  std::map<int, int> parents;
  for (const TGroupInfo& g : e.Groups()) parents[g.Id] = g.ParentId;
  // Ids in order of first use: 7 -> 1, 8 -> 2, 16777216 -> 3, 9 -> 4,
  // 20 -> 5, 21 -> 6, 22 -> 7; the circle is cut above 9.
  EXPECT_EQ(parents, (std::map<int, int>{{1, 0}, {2, 4}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
  EXPECT_EQ(e.Objects()[1]->GroupId(), 1);
  EXPECT_EQ(e.Objects()[2]->GroupId(), 2);
  // Saved and read again, the same tree comes back (numbered afresh).
  TdzDesigner f;
  ASSERT_EQ(DesignFile::LoadFromBytes(f, DesignFile::ToBytes(e, {}), kYes).status, LoadStatus::Loaded);
  ASSERT_EQ(f.Groups().size(), 7u);
  const int inner = f.Objects()[2]->GroupId();
  int outer = -1;
  for (const TGroupInfo& g : f.Groups()) {
    if (g.Id == f.Objects()[1]->GroupId()) EXPECT_EQ(g.ParentId, 0);
    if (g.Id == inner) outer = g.ParentId;
  }
  ASSERT_GT(outer, 0);
  for (const TGroupInfo& g : f.Groups())
    if (g.Id == outer) EXPECT_EQ(g.ParentId, 0);
}
