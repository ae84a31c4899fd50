// Every sample design the wizard lists opens from the staged template
// folder, has its list picture, prints one label to PDF through the preview,
// and every barcode on it is read back by zxing-cpp from the PDF rendered by
// poppler with the text the design gives it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "WizardTestSupport.h"
#include "data/DataCursor.h"
#include "designer/DesignFile.h"
#include "objects/Barcode.h"
#include "objects/ZipBarcode.h"
#include "print/PdfSupport.h"
#include "print/TdzPreview.h"
#include "print/TdzValue.h"
#include "ui/wizard/WizardSamples.h"

using namespace ornis;
using namespace ornis::test;

namespace {

constexpr int kDpi = 400;

// The area (millimetres on the page) of a PDF page as a grey image.
QImage RenderPdfArea(const QString& pdf, const QRectF& mm, const QString& stem) {
  const auto px = [](double v) { return QString::number(int(v / 25.4 * kDpi)); };
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-f"),
           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"), px(mm.left()),
           QStringLiteral("-y"), px(mm.top()), QStringLiteral("-W"), px(mm.width()), QStringLiteral("-H"),
           px(mm.height()), QStringLiteral("-singlefile"), pdf, stem});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

QString Decode(const QImage& grey) {
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::Any);
  hints.setTryHarder(true);
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  return r.isValid() ? QString::fromStdString(r.text()) : QString();
}

struct SampleDesigns : MainWindowWithSamples {};

TEST_F(SampleDesigns, EveryListedSampleOpensPrintsToPdfAndItsBarcodesDecode) {
  const std::vector<TWizardSample> samples =
      ReadWizardSamples(&catalogue.conn, -1, StagedTemplateFolder() + QStringLiteral("/"));
  ASSERT_EQ(samples.size(), 25u);
  // Every label type of the design wizard has at least two samples.
  DataCursor types(&catalogue.conn);
  types.SetTableName(QStringLiteral("TA320"));
  types.Open();
  int designTypes = 0;
  for (types.First(); !types.IsEmpty() && !types.Eof(); types.Next()) {
    const int code = types.FieldByName(QStringLiteral("TYPE_CODE")).Value().toInt();
    if (code < 100) continue;  // the data wizard's types
    ++designTypes;
    const std::vector<TWizardSample> ofType =
        ReadWizardSamples(&catalogue.conn, code, StagedTemplateFolder() + QStringLiteral("/"));
    EXPECT_GE(ofType.size(), 2u) << "type " << code;
  }
  EXPECT_EQ(designTypes, 12);

  QTemporaryDir dir;
  int decoded = 0;
  for (const TWizardSample& s : samples) {
    SCOPED_TRACE(s.FileName.toStdString());
    ASSERT_FALSE(s.FilePath.isEmpty());
    EXPECT_FALSE(QImage(s.ImagePath).isNull());
    EXPECT_LE(QImage(s.ImagePath).width(), 140);
    EXPECT_LE(QImage(s.ImagePath).height(), 94);

    TdzDesigner d;
    d.SetUseSystemClipboard(false);
    const LoadResult r = DesignFile::LoadFromFile(d, s.FilePath, [](const QString&) { return true; });
    ASSERT_EQ(r.status, LoadStatus::Loaded) << r.message.toStdString();
    ASSERT_TRUE(d.DesignOpen());
    EXPECT_GE(d.ObjectCount(), 2);
    EXPECT_FALSE(d.Sheet().CompanyName.isEmpty());

    TdzPreview preview;
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    preview.SetPageSize(ucMillimetres, d.SheetInfo().SheetWidth, d.SheetInfo().SheetHeight);
    d.PrintSettings.PrintKind = pkLabels;
    d.PrintSettings.PrintLabelCount = 1;
    ASSERT_EQ(d.PrintToPreview(preview, false, false, false).LabelsPrinted, 1);
    const QString pdf = dir.filePath(QFileInfo(s.FileName).completeBaseName() + QStringLiteral(".pdf"));
    ASSERT_TRUE(preview.PrintToPdf(pdf));
    PdfInfo info;
    QString error;
    ASSERT_TRUE(ReadPdfInfo(pdf, info, error)) << error.toStdString();
    EXPECT_EQ(info.Pages, 1);
    EXPECT_NEAR(info.WidthMM, double(d.SheetInfo().SheetWidth), 0.5);

    const MMRect label = d.SheetInfo().LabelRect(0, 0);
    for (const auto& o : d.Objects()) {
      if (const auto* b = dynamic_cast<const TDZBarcode*>(o.get())) {
        // The symbol with a quiet margin around it.
        const QRectF area(double(label.Left + b->LeftMM()) - 4, double(label.Top + b->TopMM()) - 4,
                          double(b->WidthMM()) + 8, double(b->HeightMM()) + 8);
        const QImage image = RenderPdfArea(pdf, area, dir.filePath(QStringLiteral("area%1").arg(decoded)));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(Decode(image), b->BarCode());
        ++decoded;
      } else if (const auto* z = dynamic_cast<const TDZZipBarcode*>(o.get())) {
        // The postal bars have no reader of their own here: a fixed code is
        // six digits with its check digit, a field-bound one names its field.
        if (z->DataGubun() == dgField)
          EXPECT_FALSE(z->DataField().isEmpty());
        else
          EXPECT_EQ(ZipInternalCode(z->ZipCode()), z->InternalCode());
      }
    }
  }
  EXPECT_EQ(decoded, 9);  // EAN-13, Code 128, QR Code and Data Matrix symbols
}

}  // namespace
