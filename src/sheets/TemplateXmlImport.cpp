/*
 * Turns template files in the libglabels format into label-sheet products and adds them to the
 * catalogue. ReadTemplateFolder loads the paper-size table and the folder's template files.
 * ReadRaw parses each Template element into a RawTemplate, Build converts one into a TdzSheetInfo
 * or a reason for refusing it, and ReadTemplateFiles resolves equivalents by brand and part into
 * products and skips. ImportTemplateProducts writes the products inside one database transaction,
 * and TemplateImportReport::Text summarises the counts, unreadable files and skip reasons.
 */
#include "sheets/TemplateXmlImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cmath>

#include "data/CatalogueProducts.h"
#include "data/DataConnection.h"
#include "sheets/DefaultProduct.h"
#include "sheets/ProductRecord.h"

namespace ornis {

namespace {

// The texts of this file, translated under the context "ornis::TemplateImport".
struct TTexts {
  // Gives the struct a static tr under that context, so the free functions below can translate
  // without a QObject.
  Q_DECLARE_TR_FUNCTIONS(ornis::TemplateImport)
};

// The cap applies to both the paper-size file and the template files.
constexpr qint64 kMaxTemplateFileBytes = 16 * 1024 * 1024;
// 25.4 mm per inch over 72 points per inch, about 0.3528 mm per point.
constexpr Extended kMMPerPoint = 25.4L / 72;
// Lengths converted from points and inches may miss by a rounding error.
constexpr Extended kTolerance = 0.01L;
// Pitches written a little shorter than their labels (by a rounding of the
// file) make touching labels, not overlapping ones.
constexpr Extended kGapTolerance = 0.1L;
// The catalogue paper code used when no catalogue paper matches a sheet's size; papers with this
// code are also never matched.
const QString kUserDefinedPaper = QStringLiteral("用户定义");

// The bytes of a file, at most kMaxTemplateFileBytes; nullopt with *error.
std::optional<QByteArray> ReadCapped(const QString& path, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *error = f.errorString();
    return std::nullopt;
  }
  // The size is checked before readAll, so an oversized file is not loaded into memory.
  if (f.size() > kMaxTemplateFileBytes) {
    *error = TTexts::tr("文件太大");
    return std::nullopt;
  }
  return f.readAll();
}

// An absent or empty attribute gives nullopt, and so does a text that ParseTemplateLength refuses;
// otherwise the result is in millimetres.
std::optional<Extended> Length(const QXmlStreamAttributes& a, const char* name) {
  const QString v = a.value(QLatin1String(name)).toString();
  if (v.isEmpty()) return std::nullopt;
  return ParseTemplateLength(v);
}

// nullopt when the attribute is absent or not an integer, so a missing count is told apart from
// zero.
std::optional<int> Count(const QXmlStreamAttributes& a, const char* name) {
  bool ok = false;
  const int n = a.value(QLatin1String(name)).toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

// One <Template> as read, before equivalents are resolved.
struct RawTemplate {
  // When equiv is set, Build is never run on this template; the named part's product under the
  // same brand is copied instead.
  QString brand, part, description, paper, equiv;
  std::optional<Extended> width, height;  // of a free ("Other") paper
  bool card = false;
  QStringList labelKinds;                 // element names of the labels
  // Only the first label element's attributes and layouts are kept; later label elements are only
  // counted in labelKinds.
  QXmlStreamAttributes label;             // the first label's attributes
  QList<QXmlStreamAttributes> layouts;    // the first label's layouts
};

// The product a template describes, or the reason it cannot be one.
struct Outcome {
  // Either product is set or reason says why not; for a template with equiv both start empty until
  // ReadTemplateFiles resolves it.
  std::optional<TemplateProduct> product;
  QString reason;
};

Outcome Build(const RawTemplate& t, const TemplatePaperSizes& papers, const QString& file) {
  Outcome out;
  // Records the reason and returns the Outcome without a product; every refusal below leaves
  // through it.
  auto skip = [&](const QString& reason) {
    out.reason = reason;
    return out;
  };
  if (t.labelKinds.isEmpty()) return skip(TTexts::tr("没有标签"));
  if (t.labelKinds.size() > 1) return skip(TTexts::tr("一张纸上有几种标签"));
  const QString kind = t.labelKinds.first();
  if (t.layouts.isEmpty()) return skip(TTexts::tr("没有排列"));
  if (t.layouts.size() > 1) return skip(TTexts::tr("一张纸上有几种排列"));

  // Starting from the default product keeps every field the template does not describe at the
  // default product's values.
  TdzSheetInfo s = DefaultSheetProduct();
  s.LabelName = t.part;
  s.LabelDescription = t.description;
  s.RoundWidth = s.RoundHeight = 0;
  // ImportTemplateProducts later turns this into the card flag of the catalogue row.
  s.LabelGubun = t.card ? QStringLiteral("Cards") : QStringLiteral("Labels");

  // The paper.
  if (t.paper == QLatin1String("Other") || t.paper.isEmpty()) {
    if (!t.width || !t.height) return skip(TTexts::tr("纸张尺寸缺失"));
    s.SheetWidth = *t.width;
    s.SheetHeight = *t.height;
    s.SheetCode = QStringLiteral("Other");
  } else {
    const auto it = papers.constFind(t.paper);
    if (it == papers.constEnd()) return skip(TTexts::tr("未知纸张尺寸 %1").arg(t.paper));
    s.SheetWidth = it->width;
    s.SheetHeight = it->height;
    s.SheetCode = t.paper;
  }

  // The label.
  const QXmlStreamAttributes& a = t.label;
  Extended w = 0, h = 0;
  QString typeKind;
  if (kind == QLatin1String("Label-rectangle")) {
    const auto lw = Length(a, "width"), lh = Length(a, "height");
    if (!lw || !lh) return skip(TTexts::tr("标签尺寸无效"));
    w = *lw;
    h = *lh;
    const Extended round = Length(a, "round").value_or(0);
    s.LabelStyle = stRectangle;
    // The corner radius is clamped to half the smaller side: a round of 5 on a 20 × 8 label
    // becomes 4.
    s.RoundWidth = s.RoundHeight = std::min({round, w / 2, h / 2});
    typeKind = TTexts::tr("Labels");
  } else if (kind == QLatin1String("Label-ellipse")) {
    const auto lw = Length(a, "width"), lh = Length(a, "height");
    if (!lw || !lh) return skip(TTexts::tr("标签尺寸无效"));
    w = *lw;
    h = *lh;
    s.LabelStyle = stEllipse;
    typeKind = TTexts::tr("Oval Labels");
  } else if (kind == QLatin1String("Label-round")) {
    const auto r = Length(a, "radius");
    if (!r) return skip(TTexts::tr("标签尺寸无效"));
    // A round label becomes an ellipse in a square box: radius 20 gives a 40 × 40 label.
    w = h = 2 * *r;
    s.LabelStyle = stEllipse;
    typeKind = TTexts::tr("Round Labels");
  } else if (kind == QLatin1String("Label-cd")) {
    const auto r = Length(a, "radius");
    const auto hole = Length(a, "hole");
    // The hole must be non-negative and smaller than the label's radius.
    if (!r || !hole || *hole < 0 || *hole >= *r) return skip(TTexts::tr("标签尺寸无效"));
    // A CD label with w or h attributes is refused; only a full disc with a centred hole is built.
    if (a.hasAttribute(QLatin1String("w")) || a.hasAttribute(QLatin1String("h")))
      return skip(TTexts::tr("裁成卡片形状的光盘标签"));
    w = h = 2 * *r;
    s.LabelStyle = stEllipse;
    s.HoleStyle = hsEllipse;
    // Centres the hole in the label box: radius 60 and hole 7.5 give an offset of 52.5 and a 15 ×
    // 15 hole.
    s.HoleLeft = s.HoleTop = *r - *hole;
    s.HoleWidth = s.HoleHeight = 2 * *hole;
    typeKind = TTexts::tr("CD/DVD Labels");
  } else {
    return skip(TTexts::tr("不支持的标签形状 %1").arg(kind));
  }
  // Catches zero and negative sizes, which ParseTemplateLength accepts.
  if (!(w > 0) || !(h > 0)) return skip(TTexts::tr("标签尺寸无效"));
  if (t.card) typeKind = TTexts::tr("Cards");

  // The grid: pitches become gaps, what is left of the paper the far margins.
  const QXmlStreamAttributes& l = t.layouts.first();
  // Both counts must lie between 1 and 1000, and both origins are required; dx and dy may be
  // missing, as they matter only with more than one label in that direction.
  const auto nx = Count(l, "nx"), ny = Count(l, "ny");
  const auto x0 = Length(l, "x0"), y0 = Length(l, "y0");
  if (!nx || !ny || *nx < 1 || *ny < 1 || *nx > 1000 || *ny > 1000 || !x0 || !y0)
    return skip(TTexts::tr("排列无效"));
  const Extended dx = Length(l, "dx").value_or(0), dy = Length(l, "dy").value_or(0);
  // The file gives pitches (label plus gap) while the record stores gaps: dx 66 with width 63.5
  // gives a gap of 2.5.
  Extended gapX = *nx > 1 ? dx - w : 0;
  Extended gapY = *ny > 1 ? dy - h : 0;
  // A gap below zero by less than 0.1 mm counts as touching labels and becomes 0; a larger
  // negative gap is refused as overlap.
  if (gapX < 0 && gapX > -kGapTolerance) gapX = 0;
  if (gapY < 0 && gapY > -kGapTolerance) gapY = 0;
  if (gapX < 0 || gapY < 0) return skip(TTexts::tr("标签互相重叠"));
  if (*x0 < 0 || *y0 < 0) return skip(TTexts::tr("标签超出纸张"));
  // The far margin is what the paper leaves after the origin, nx labels and nx − 1 gaps: 210 − 7 −
  // 3 × 63.5 − 2 × 2.5 = 7.5.
  Extended right = s.SheetWidth - *x0 - *nx * w - (*nx - 1) * gapX;
  Extended bottom = s.SheetHeight - *y0 - *ny * h - (*ny - 1) * gapY;
  // A far margin short by less than 0.01 mm is treated as a unit-conversion rounding and becomes
  // 0.
  if (right < 0 && right > -kTolerance) right = 0;
  if (bottom < 0 && bottom > -kTolerance) bottom = 0;
  if (right < 0 || bottom < 0) return skip(TTexts::tr("标签超出纸张"));
  // nx goes to LabelRows and ny to LabelCols, because in this record Rows counts labels across and
  // Cols counts them down.
  s.LabelRows = *nx;
  s.LabelCols = *ny;
  s.LeftMargin = *x0;
  s.TopMargin = *y0;
  s.RightMargin = right;
  s.BottomMargin = bottom;
  s.DistRows = gapX;
  s.DistCols = gapY;

  TemplateProduct p;
  p.brand = t.brand;
  // A free paper adds no prefix, while a named paper puts its id in front of the kind, so the type
  // name differs per paper.
  const QString paperName = s.SheetCode == QLatin1String("Other") ? QString() : s.SheetCode + QLatin1Char(' ');
  p.typeName = paperName + typeKind;
  p.sheet = s;
  p.file = file;
  out.product = p;
  return out;
}

// Reads one template file into raw templates; false with *error when the
// file is not a well-formed template file.
bool ReadRaw(const QByteArray& bytes, QList<RawTemplate>& out, QString* error) {
  // The first start element must be the root; after it, every element other than Template is
  // skipped together with its children.
  QXmlStreamReader x(bytes);
  QList<RawTemplate> read;
  bool root = false;
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) continue;
    if (!root) {
      if (x.name() != QLatin1String("Glabels-templates")) {
        *error = TTexts::tr("不是模板文件");
        return false;
      }
      root = true;
      continue;
    }
    if (x.name() != QLatin1String("Template")) {
      x.skipCurrentElement();
      continue;
    }
    RawTemplate t;
    const QXmlStreamAttributes a = x.attributes();
    t.brand = a.value(QLatin1String("brand")).toString().trimmed();
    t.part = a.value(QLatin1String("part")).toString().trimmed();
    // _description is used when it is non-empty; otherwise description is used.
    t.description = a.value(QLatin1String("_description")).toString();
    if (t.description.isEmpty()) t.description = a.value(QLatin1String("description")).toString();
    t.paper = a.value(QLatin1String("size")).toString();
    t.equiv = a.value(QLatin1String("equiv")).toString().trimmed();
    t.width = Length(a, "width");
    t.height = Length(a, "height");
    // Walks only the Template's direct children and returns false at its end tag.
    while (x.readNextStartElement()) {
      if (x.name() == QLatin1String("Meta")) {
        const QString category = x.attributes().value(QLatin1String("category")).toString();
        // Either category marks the template as cards, which sets both LabelGubun and the type
        // name in Build.
        if (category == QLatin1String("card") || category == QLatin1String("business-card")) t.card = true;
        x.skipCurrentElement();
      } else if (x.name().startsWith(QLatin1String("Label-"))) {
        t.labelKinds << x.name().toString();
        const bool first = t.labelKinds.size() == 1;
        if (first) t.label = x.attributes();
        while (x.readNextStartElement()) {
          if (first && x.name() == QLatin1String("Layout")) t.layouts << x.attributes();
          // Each child of a label is skipped whole, so only Layout attributes are taken from the
          // first label.
          x.skipCurrentElement();  // markups are not used
        }
      } else {
        x.skipCurrentElement();
      }
    }
    read << t;
  }
  // A parse error drops the whole file, including templates read before it, since read is added to
  // out only after this check.
  if (x.hasError()) {
    *error = TTexts::tr("第 %1 行: %2").arg(x.lineNumber()).arg(x.errorString());
    return false;
  }
  // A document with no start element at all is also refused.
  if (!root) {
    *error = TTexts::tr("不是模板文件");
    return false;
  }
  out << read;
  return true;
}

}  // namespace

// Takes the first generic data location that holds the template folder; the result is empty when
// none does.
QString DefaultTemplateFolder() {
  for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    const QString folder = QDir(base).filePath(QStringLiteral("libglabels-3.0/templates"));
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QString();
}

// Splits the text into a numeric prefix and a unit, converts by the unit, and gives nullopt for an
// unparsable or infinite number or an unknown unit.
std::optional<Extended> ParseTemplateLength(const QString& text) {
  const QString t = text.trimmed();
  qsizetype end = 0;
  while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.') || t[end] == QLatin1Char('-') ||
                            t[end] == QLatin1Char('+') || t[end] == QLatin1Char('e') || t[end] == QLatin1Char('E'))) {
    // An exponent mark only between digits; "1e" alone is not a number.
    if ((t[end] == QLatin1Char('e') || t[end] == QLatin1Char('E')) &&
        (end + 1 >= t.size() || !(t[end + 1].isDigit() || t[end + 1] == QLatin1Char('-'))))
      break;
    ++end;
  }
  bool ok = false;
  const double number = t.left(end).toDouble(&ok);
  // An empty prefix or a malformed one such as "1.2.3" fails here, so a text without a leading
  // number is refused.
  if (!ok || !std::isfinite(number)) return std::nullopt;
  // The unit is case-insensitive and may follow after spaces: "2.5 In" gives 63.5 mm.
  const QString unit = t.mid(end).trimmed().toLower();
  Extended factor;
  // A bare number is taken as points: "72" gives 25.4 mm.
  if (unit.isEmpty() || unit == QLatin1String("pt"))
    factor = kMMPerPoint;
  else if (unit == QLatin1String("mm"))
    factor = 1;
  else if (unit == QLatin1String("cm"))
    factor = 10;
  else if (unit == QLatin1String("in"))
    factor = 25.4L;
  else if (unit == QLatin1String("pc"))
    factor = 12 * kMMPerPoint;
  else
    return std::nullopt;
  return static_cast<Extended>(number) * factor;
}

TemplatePaperSizes ReadTemplatePaperSizes(const QString& path, QString* error) {
  TemplatePaperSizes out;
  QString why;
  // The reason goes to the local why, so it is passed on only when the caller gave an error
  // pointer.
  const auto bytes = ReadCapped(path, &why);
  if (!bytes) {
    if (error) *error = why;
    return out;
  }
  QXmlStreamReader x(*bytes);
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement() || x.name() != QLatin1String("Paper-size")) continue;
    const QXmlStreamAttributes a = x.attributes();
    const auto w = Length(a, "width"), h = Length(a, "height");
    if (w && h && *w > 0 && *h > 0) out.insert(a.value(QLatin1String("id")).toString(), {*w, *h});
  }
  if (x.hasError()) {
    if (error) *error = x.errorString();
    // A parse error discards the sizes read before it.
    return {};
  }
  return out;
}

// Two passes: first the templates of every readable file are gathered, and each one without equiv
// is built and indexed by brand and part; then each template is resolved in file order into a
// product or a skip.
TemplateReadResult ReadTemplateFiles(const QStringList& paths, const TemplatePaperSizes& papers) {
  TemplateReadResult result;
  struct Entry {
    RawTemplate raw;
    QString file;
  };
  QList<Entry> all;
  // An unreadable or malformed file adds one line to fileErrors and is not counted in files.
  for (const QString& path : paths) {
    const QString file = QFileInfo(path).fileName();
    QString error;
    const auto bytes = ReadCapped(path, &error);
    QList<RawTemplate> raws;
    if (!bytes || !ReadRaw(*bytes, raws, &error)) {
      result.fileErrors << TTexts::tr("%1: %2").arg(file, error);
      continue;
    }
    ++result.files;
    for (const RawTemplate& r : std::as_const(raws)) all << Entry{r, file};
  }
  // Templates that describe a sheet, by brand and part; equivalents refer to them.
  QHash<QString, Outcome> byName;
  // The NUL separator keeps brand "AB" with part "C" apart from brand "A" with part "BC".
  auto key = [](const QString& brand, const QString& part) { return brand + QChar(0) + part; };
  QList<Outcome> outcomes;
  outcomes.reserve(all.size());
  for (const Entry& e : std::as_const(all)) {
    Outcome o;
    if (e.raw.equiv.isEmpty()) {
      o = Build(e.raw, papers, e.file);
      // A later template with the same brand and part replaces the earlier one here, so an
      // equivalent uses the last one; both still reach the results.
      byName.insert(key(e.raw.brand, e.raw.part), o);
    }
    outcomes << o;
  }
  for (qsizetype i = 0; i < all.size(); ++i) {
    const Entry& e = all.at(i);
    Outcome o = outcomes.at(i);
    // Templates without a brand or part are skipped even when Build succeeded.
    if (e.raw.brand.isEmpty() || e.raw.part.isEmpty()) {
      result.skipped << TemplateSkip{e.file, e.raw.brand, e.raw.part, TTexts::tr("没有品牌或型号")};
      continue;
    }
    if (!e.raw.equiv.isEmpty()) {
      // The equivalent is looked up under this template's own brand only.
      const auto it = byName.constFind(key(e.raw.brand, e.raw.equiv));
      if (it == byName.constEnd()) {
        o.reason = TTexts::tr("等同于未知的产品 %1").arg(e.raw.equiv);
      } else if (!it->product) {
        // An equivalent of a refused template inherits that template's reason.
        o.reason = it->reason;
      } else {
        // Keeps the referenced geometry and type name, but takes this template's part, its
        // description when given, and its file.
        o = *it;
        o.product->sheet.LabelName = e.raw.part;
        if (!e.raw.description.isEmpty()) o.product->sheet.LabelDescription = e.raw.description;
        o.product->file = e.file;
      }
    }
    if (o.product)
      result.products << *o.product;
    else
      result.skipped << TemplateSkip{e.file, e.raw.brand, e.raw.part, o.reason};
  }
  return result;
}

TemplateReadResult ReadTemplateFolder(const QString& folder) {
  const QDir dir(folder);
  QString error;
  // Paper sizes come from paper-sizes.xml in the same folder; template files are those ending in
  // -templates.xml, read in name order.
  const TemplatePaperSizes papers = ReadTemplatePaperSizes(dir.filePath(QStringLiteral("paper-sizes.xml")), &error);
  QStringList paths;
  for (const QString& name : dir.entryList({QStringLiteral("*-templates.xml")}, QDir::Files, QDir::Name))
    paths << dir.filePath(name);
  TemplateReadResult result = ReadTemplateFiles(paths, papers);
  // An empty paper table is reported first; if the file was read but held no usable size, the
  // error text after the file name is empty.
  if (papers.isEmpty()) result.fileErrors.prepend(TTexts::tr("%1: %2").arg(QStringLiteral("paper-sizes.xml"), error));
  return result;
}

// Builds one line of counts, then one line per unreadable file, then the skipped products grouped
// by reason.
QString TemplateImportReport::Text() const {
  QStringList lines;
  lines << TTexts::tr("从 %1 个模板文件导入了 %2 个产品 (新制造商 %3 个).").arg(files).arg(imported).arg(newMakers);
  for (const QString& e : fileErrors) lines << TTexts::tr("无法读取: %1").arg(e);
  if (!skipped.isEmpty()) {
    lines << TTexts::tr("跳过了 %1 个产品:").arg(skipped.size());
    // Reasons in order of first appearance, with up to three examples.
    QStringList reasons;
    QHash<QString, QStringList> examples;
    for (const TemplateSkip& s : skipped) {
      // A reason enters the ordered list only when first seen; examples keeps every name, the
      // first three are printed, and "..." marks any more.
      if (!examples.contains(s.reason)) reasons << s.reason;
      // trimmed drops the space when the brand or part is empty.
      examples[s.reason] << (s.brand + QLatin1Char(' ') + s.part).trimmed();
    }
    for (const QString& r : std::as_const(reasons)) {
      const QStringList& ex = examples.value(r);
      QString line = TTexts::tr("  %1: %2 个 (%3").arg(r).arg(ex.size()).arg(ex.mid(0, 3).join(QStringLiteral(", ")));
      line += ex.size() > 3 ? QStringLiteral(", ...)") : QStringLiteral(")");
      lines << line;
    }
  }
  return lines.join(QLatin1Char('\n'));
}

// Copies the read counts and skips into the report, then inserts each product in one transaction
// after finding or adding its maker and type, skipping names the type already holds.
TemplateImportReport ImportTemplateProducts(DataConnection& c, const TemplateReadResult& read) {
  TemplateImportReport report;
  report.files = read.files;
  report.skipped = read.skipped;
  report.fileErrors = read.fileErrors;
  const QList<CataloguePaper> papers = ReadCataloguePapers(c);
  // Takes the first catalogue paper within 0.05 mm in both width and height; a rotated size does
  // not match, and no match gives the user-defined code.
  auto paperCode = [&](const TdzSheetInfo& s) {
    for (const CataloguePaper& p : papers) {
      if (p.code == kUserDefinedPaper) continue;
      if (std::fabs(p.width - static_cast<double>(s.SheetWidth)) < 0.05 &&
          std::fabs(p.height - static_cast<double>(s.SheetHeight)) < 0.05)
        return p.code;
    }
    return kUserDefinedPaper;
  };
  c.Transaction([&] {
    QSet<QString> knownMakers;
    // Makers that existed before this import are remembered, so newMakers counts each brand added
    // now once; the makers cache stops a second count.
    for (const CatalogueEntry& m : ReadCatalogueMakers(c)) knownMakers.insert(m.name);
    QHash<QString, qint64> makers;
    QHash<QString, qint64> types;             // maker key + type name -> key
    QHash<qint64, QSet<QString>> codes;       // codes of each type
    // Product keys come from one counter, read once and increased by one for each inserted row.
    qint64 nextKey = NextUserCatalogueKey(c, QStringLiteral("TA130"));
    QList<TemplateSkip> duplicates;
    for (const TemplateProduct& p : read.products) {
      auto mk = makers.constFind(p.brand);
      if (mk == makers.constEnd()) {
        if (!knownMakers.contains(p.brand)) ++report.newMakers;
        mk = makers.insert(p.brand, FindOrAddMaker(c, p.brand));
      }
      const QString typeId = QString::number(*mk) + QChar(0) + p.typeName;
      auto ty = types.constFind(typeId);
      if (ty == types.constEnd()) {
        ty = types.insert(typeId, FindOrAddProductType(c, *mk, p.typeName));
        // A type's codes are read from the catalogue once, when the type is first met; names
        // inserted later join the same set, so a part repeated within the import is also caught as
        // a duplicate.
        QSet<QString>& set = codes[*ty];
        for (const CatalogueEntry& e : ReadCatalogueProducts(c, *ty)) set.insert(e.name);
      }
      QSet<QString>& existing = codes[*ty];
      if (existing.contains(p.sheet.LabelName)) {
        duplicates << TemplateSkip{p.file, p.brand, p.sheet.LabelName, TTexts::tr("目录中已有此产品")};
        continue;
      }
      const TdzSheetInfo& s = p.sheet;
      CatalogueProduct row;
      row.key = nextKey++;
      row.typeKey = *ty;
      row.name = s.LabelName;
      row.description = s.LabelDescription;
      // 2 for cards and 1 for labels, following the LabelGubun set by Build.
      row.card = s.LabelGubun == QLatin1String("Cards") ? 2 : 1;
      row.imageKind = 2;
      row.syncCode = s.ProtectCode;
      // sheetCode is assigned after this call, so the matched catalogue code is what gets stored.
      row = ProductFromSheetInfo(s, row);
      row.sheetCode = paperCode(s);
      InsertUserProduct(c, row);
      existing.insert(s.LabelName);
      ++report.imported;
    }
    // Duplicates are appended after the skips from reading, so they come last in the report's
    // list.
    report.skipped << duplicates;
  });
  return report;
}

}  // namespace ornis
