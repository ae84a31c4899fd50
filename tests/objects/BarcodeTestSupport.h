#pragma once
// Shared parts of the barcode object tests: a design surface with scripted
// barcode dialogs, a small member file, the texts a symbol shows, and pages
// of a PDF read back with poppler and zxing-cpp.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataFiles.h"
#include "designer/CursorDataSource.h"
#include "designer/Designer.h"
#include "designer/PrintDataCursor.h"
#include "objects/Barcode.h"
#include "objects/BarcodeDialogs.h"
#include "objects/ObjectDialogs.h"
#include "objects/ZipBarcode.h"
#include "print/PageObjects.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"

namespace ornis::test {

// Object dialogs whose barcode dialogs answer as a script says and record
// what they were given.
class ScriptedBarcodeDialogs : public TObjectDialogs, public TBarcodeDialogs {
 public:
  bool EditLabel(const QString&, TLabelDialogValues&) override { return false; }
  bool EditBarcode(bool pushEngine, TBarcodeDialogValues& values) override {
    pushed.push_back(pushEngine);
    given.push_back(values);
    if (!ok) return false;
    if (onBarcode) onBarcode(values);
    return true;
  }
  bool EditZipBarcode(TZipBarcodeDialogValues& values) override {
    zipGiven.push_back(values);
    if (!ok) return false;
    if (onZip) onZip(values);
    return true;
  }
  bool ok = true;
  std::function<void(TBarcodeDialogValues&)> onBarcode;
  std::function<void(TZipBarcodeDialogValues&)> onZip;
  std::vector<bool> pushed;
  std::vector<TBarcodeDialogValues> given;
  std::vector<TZipBarcodeDialogValues> zipGiven;
};

// A member file with the data column [Code] holding the given values, one
// member each, opened as a cursor over TB_MEMBER in member order.
struct MemberTable {
  // The [Zip] of member n: "1n n-0n n" for the first nine, then six digits.
  static QString ZipOf(int n) {
    return n < 10 ? QStringLiteral("1%1%1-0%1%1").arg(n) : QString::number(100000 + n);
  }
  explicit MemberTable(const QStringList& codes) {
    path = dir.filePath(QStringLiteral("members.sqlite"));
    CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [&](DataConnection& c) {
      c.ExecuteSql(kCreateGroupTable);
      c.ExecuteSql(MemberTableStatement(QStringLiteral("[Code] VARCHAR(40), [Zip] VARCHAR(10)")));
      c.ExecuteSql(kCreateMemberIndex);
    });
    connection.Open(path);
    const qint64 group = connection.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("All")}});
    int n = 0;
    for (const QString& code : codes) {
      connection.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), group},
                                          {QStringLiteral("Code"), code},
                                          {QStringLiteral("Zip"), ZipOf(++n)}});
    }
    cursor.SetTableName(kMemberTable);
    cursor.SetIndexFieldNames(QStringLiteral("Member_No"));
    cursor.Open();
  }
  QTemporaryDir dir;
  QString path;
  DataConnection connection{QStringLiteral("barcode-members")};
  DataCursor cursor{&connection};
};

// A design surface on the default product with scripted dialogs.
struct BarcodeSurface : ::testing::Test {
  TdzDesigner d;
  ScriptedBarcodeDialogs dialogs;
  void SetUp() override {
    d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    d.SetObjectDialogs(&dialogs);
  }
  void TearDown() override { d.SetObjectDialogs(nullptr); }
  TDZBarcode* MakeBarcode(Extended l = 5, Extended t = 3, Extended w = 40, Extended h = 20) {
    auto* b = dynamic_cast<TDZBarcode*>(d.CreateObject(otBarcode));
    EXPECT_NE(b, nullptr);
    if (!b) return nullptr;
    b->SetObjectBounds(l, t, w, h);
    b->SetVisible(true);
    return b;
  }
  TDZZipBarcode* MakeZip() {
    auto* z = dynamic_cast<TDZZipBarcode*>(d.CreateObject(otZipBarcode));
    EXPECT_NE(z, nullptr);
    if (z) z->SetVisible(true);
    return z;
  }
};

// Every text a symbol's picture shows, joined.
inline QString PictureText(const TBarcodePicture& picture) {
  QString out;
  for (const TBarcodeItem& item : picture.Items())
    if (item.kind == TBarcodeItem::ikText) out += item.text;
  return out;
}
inline QString PictureText(const TDZBarcode& b) { return PictureText(b.Picture()->Picture()); }
inline bool HasHatch(const TBarcodePicture& picture) {
  for (const TBarcodeItem& item : picture.Items())
    if (item.kind == TBarcodeItem::ikHatch) return true;
  return false;
}

// The picture page objects of a preview page, in recording order.
inline std::vector<const TdzGraphicObject*> PicturesOnPage(const TdzPreview& preview, int page) {
  std::vector<const TdzGraphicObject*> out;
  for (const auto& o : preview.Page(page).Objects)
    if (const auto* g = dynamic_cast<const TdzGraphicObject*>(o.get())) out.push_back(g);
  return out;
}
// The texts shown by the barcode pictures of a page.
inline QStringList BarcodeTextsOnPage(const TdzPreview& preview, int page) {
  QStringList out;
  for (const TdzGraphicObject* g : PicturesOnPage(preview, page)) {
    const auto* v = dynamic_cast<const TBarcodeVectorPicture*>(g->Picture.Vector.get());
    out << (v ? PictureText(v->Picture()) : QStringLiteral("?"));
  }
  return out;
}

// Page n of a PDF as a grey image at dpi (null when pdftoppm fails).
inline QImage RenderPdfPage(const QString& pdf, int page, int dpi, const QString& stem) {
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                       QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                       QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
  if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
  QImageReader::setAllocationLimit(512);  // an A4 page at 600 dpi is above Qt's default cap
  return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Reads one linear symbol from an image with zxing-cpp.
inline QString DecodeLinear(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::LinearCodes);
  hints.setTryHarder(true);
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  return r.isValid() ? QString::fromStdString(r.text()) : QString();
}

}  // namespace ornis::test
