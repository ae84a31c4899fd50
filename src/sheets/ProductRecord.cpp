/*
 * Converts between catalogue product rows and sheet records. ApplyProductToSheet decodes the
 * stored numbers for label type, hole type, card kind and colours into the sheet's enums, and
 * ProductFromSheetInfo encodes them back onto a base row. SheetFitProblem checks a record's layout
 * before use and returns a translated message. StoredPicturePath and ResolvePicturePath convert a
 * picture file's path between its full form and the form stored relative to the image folder.
 */
#include "sheets/ProductRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/NumberFormat.h"

namespace ornis {

namespace {

// The texts of this file, translated under the context "ornis::SheetFit".
struct TTexts {
  // Gives TTexts a static tr() under that translation context.
  Q_DECLARE_TR_FUNCTIONS(ornis::SheetFit)
};
QString MM(Extended v) { return FormatNumber(v, 2, false); }
// Keeps the low 32 bits of the stored number as the colour; stored -1 becomes 0xFFFFFFFF.
TColor Colour(qint64 stored) { return static_cast<TColor>(static_cast<std::uint32_t>(stored & 0xFFFFFFFFLL)); }

}  // namespace

void ApplyProductToSheet(TdzSheetInfo& s, const CatalogueProduct& p, const QString& imageFolder) {
  s.SheetCode = p.sheetCode;
  s.SheetWidth = p.sheetWidth;
  s.SheetHeight = p.sheetHeight;
  s.SheetColor = Colour(p.sheetColor);
  // labelType 2 is an ellipse, 3 a picture, and any other value a rectangle.
  s.LabelStyle = p.labelType == 2 ? stEllipse : p.labelType == 3 ? stImage : stRectangle;
  // Any other product clears the path, so no picture path is left over from the previous product.
  s.ImagePath = p.labelType == 3 && p.imageKind == 1 ? ResolvePicturePath(imageFolder, p.imagePath) : QString();
  // card 2 gives "Cards"; every other value gives "Labels".
  s.LabelGubun = p.card == 2 ? QStringLiteral("Cards") : QStringLiteral("Labels");
  s.LabelName = p.name;
  s.LabelDescription = p.description;
  s.LabelColor = Colour(p.labelColor);
  s.LabelRows = p.labelRows;
  s.LabelCols = p.labelCols;
  s.LeftMargin = p.marginLeft;
  s.RightMargin = p.marginRight;
  s.TopMargin = p.marginTop;
  s.BottomMargin = p.marginBottom;
  s.DistRows = p.distRows;
  s.DistCols = p.distCols;
  s.RoundWidth = p.roundWidth;
  s.RoundHeight = p.roundHeight;
  // holeType 1 is a rectangle, 2 an ellipse, and any other value no hole.
  s.HoleStyle = p.holeType == 1 ? hsRectangle : p.holeType == 2 ? hsEllipse : hsNone;
  s.HoleLeft = p.holeLeft;
  s.HoleTop = p.holeTop;
  s.HoleWidth = p.holeWidth;
  s.HoleHeight = p.holeHeight;
  s.HoleRoundWidth = p.holeRoundWidth;
  s.HoleRoundHeight = p.holeRoundHeight;
  s.ClipAdjustX = p.clipAdjustX;
  s.ClipAdjustY = p.clipAdjustY;
  s.ProtectCode = p.syncCode;
}

TdzSheetInfo SheetInfoFromProduct(const CatalogueProduct& p, const QString& imageFolder) {
  TdzSheetInfo s;
  ApplyProductToSheet(s, p, imageFolder);
  return s;
}

// The checks run in order (counts, paper, width, height), and only the first problem is reported.
// Each !(x > 0) test also catches a NaN.
QString SheetFitProblem(const TdzSheetInfo& s) {
  if (s.LabelRows < 1 || s.LabelCols < 1) return TTexts::tr("标签数量必须至少为 1 x 1.");
  if (!(s.SheetWidth > 0) || !(s.SheetHeight > 0)) return TTexts::tr("纸张的宽度和高度必须大于 0.");
  if (!(s.LabelWidth() > 0)) {
    // The margins plus one DistRows for each gap between the LabelRows labels across; for example
    // 5 + 5 + (2 − 1) × 2.5 = 12.5 mm.
    const Extended used = s.LeftMargin + s.RightMargin + (s.LabelRows - 1) * s.DistRows;
    return TTexts::tr("标签放不下: 左右边距和横向间距共 %1 mm, 纸张宽度为 %2 mm, 标签宽度为 %3 mm.")
        .arg(MM(used), MM(s.SheetWidth), MM(s.LabelWidth()));
  }
  if (!(s.LabelHeight() > 0)) {
    // The vertical counterpart: one DistCols for each gap between the LabelCols labels down.
    const Extended used = s.TopMargin + s.BottomMargin + (s.LabelCols - 1) * s.DistCols;
    return TTexts::tr("标签放不下: 上下边距和纵向间距共 %1 mm, 纸张高度为 %2 mm, 标签高度为 %3 mm.")
        .arg(MM(used), MM(s.SheetHeight), MM(s.LabelHeight()));
  }
  return QString();
}

QString StoredPicturePath(const QString& imageFolder, const QString& chosenFile) {
  // An empty choice or no image folder returns the chosen text unchanged.
  if (chosenFile.isEmpty() || imageFolder.isEmpty()) return chosenFile;
  const QString folder = QFileInfo(imageFolder).absoluteFilePath();
  const QString file = QFileInfo(chosenFile).absoluteFilePath();
  // A result beginning with "..", an absolute result (such as another drive) or an empty one (the
  // folder itself) is kept as the full path with native separators.
  const QString relative = QDir(folder).relativeFilePath(file);
  if (relative.isEmpty() || relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
    return QDir::toNativeSeparators(file);
  return relative;
}

QString ResolvePicturePath(const QString& imageFolder, const QString& stored) {
  // An absolute path is returned as it stands. A relative one is joined to the folder: with folder
  // "C:/img", "a/b.png" gives "C:/img/a/b.png". With an empty folder the stored text comes back
  // unchanged.
  if (stored.isEmpty() || QDir::isAbsolutePath(stored)) return stored;
  // The image folder ends with a separator; a bare name is appended.
  if (imageFolder.isEmpty() || imageFolder.endsWith(QLatin1Char('/')) || imageFolder.endsWith(QLatin1Char('\\')))
    return imageFolder + stored;
  return imageFolder + QLatin1Char('/') + stored;
}

}  // namespace ornis

namespace ornis {

// base is taken by value, so the copy is changed and returned. The lambda narrows each Extended to
// the row's double.
CatalogueProduct ProductFromSheetInfo(const TdzSheetInfo& s, CatalogueProduct p) {
  auto d = [](Extended v) { return static_cast<double>(v); };
  p.sheetCode = s.SheetCode;
  p.sheetWidth = d(s.SheetWidth);
  p.sheetHeight = d(s.SheetHeight);
  p.sheetColor = static_cast<qint32>(s.SheetColor);
  // A rectangle and any style other than ellipse or picture are stored as 1.
  p.labelType = s.LabelStyle == stEllipse ? 2 : s.LabelStyle == stImage ? 3 : 1;
  p.labelColor = static_cast<qint32>(s.LabelColor);
  p.labelRows = s.LabelRows;
  p.labelCols = s.LabelCols;
  p.marginLeft = d(s.LeftMargin);
  p.marginRight = d(s.RightMargin);
  p.marginTop = d(s.TopMargin);
  p.marginBottom = d(s.BottomMargin);
  p.distRows = d(s.DistRows);
  p.distCols = d(s.DistCols);
  p.roundWidth = d(s.RoundWidth);
  p.roundHeight = d(s.RoundHeight);
  // Label size and count are derived values. A 2 × 8 sheet stores labelCount 16.
  p.labelWidth = d(s.LabelWidth());
  p.labelHeight = d(s.LabelHeight());
  p.labelCount = s.LabelRows * s.LabelCols;
  // hsNone and any other style are stored as 0.
  p.holeType = s.HoleStyle == hsRectangle ? 1 : s.HoleStyle == hsEllipse ? 2 : 0;
  p.holeLeft = d(s.HoleLeft);
  p.holeTop = d(s.HoleTop);
  p.holeWidth = d(s.HoleWidth);
  p.holeHeight = d(s.HoleHeight);
  p.holeRoundWidth = d(s.HoleRoundWidth);
  p.holeRoundHeight = d(s.HoleRoundHeight);
  return p;
}

}  // namespace ornis
