// ornisflex-batch print with barcodes that cannot carry some records' text:
// the labels are printed with the error mark, every such record is named on
// standard error and the exit status says so.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "PrintJobRecords.h"
#include "designfile/DesignCodec.h"
#include "support/TestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

struct RunResult {
  int code;
  QByteArray err;
};

RunResult Batch(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), args);
  EXPECT_TRUE(p.waitForFinished(120000));
  return {p.exitCode(), p.readAllStandardError()};
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A design whose one object is a barcode of the field "Code".
QByteArray BarcodeDesign(int type, int symbolSize) {
  DesignRecord d;
  d.Sheet = A4TwoByEightSheet();
  BarcodeBody b;
  b.DataGubun = 1;
  b.DataField = QStringLiteral("Code");
  b.TypBarCode = static_cast<std::uint8_t>(type);
  b.SymbolSize = symbolSize;
  b.Font = FontRecord{QStringLiteral("Arial"), 9, 0, 0};
  d.Stream.Objects.push_back(ObjectRecord{7, BoxAt(6, 4, 40, 20), b});
  return WriteDesignBytes(d, CodePage());
}

TEST(BatchPrintBarcodeProblems, EveryRecordThatCannotBeDrawnIsNamed) {
  QTemporaryDir dir;
  const QString csv = dir.filePath("codes.csv"), pdf = dir.filePath("out.pdf");
  // Records 2 and 4 do not fit: letters in an EAN-13, a text too long for a
  // version 1 QR Code, an AI whose check digit is wrong.
  const QByteArray longText(40, 'x');
  ASSERT_TRUE(WriteFile(csv, "Code\n"
                             "5901234123457\n"
                             "59012341234AB\n"
                             "4006381333931\n"
                             "(01)09501101530004\n"));
  ASSERT_TRUE(WriteFile(dir.filePath("qr.csv"), "Code\nshort\n" + longText + "\nok\n"));
  const struct {
    const char* design;
    int type;
    int symbolSize;
    QString data;
    QStringList options;
    QStringList starts;  // the lines on standard error begin so
  } rows[] = {
      {"ean.dgn", 1, 0, csv, {}, {"record 2: EAN 13: character 'A' at position 12", "record 4: EAN 13:"}},
      // Numbers count from the table's first record, also from a later start.
      {"ean.dgn", 1, 0, csv, {"--records", "3,2"}, {"record 4: EAN 13:"}},
      // Copies of one record name it once.
      {"ean.dgn", 1, 0, csv, {"--copies", "3"}, {"record 2: EAN 13:", "record 4: EAN 13:"}},
      {"qr.dgn", 32, 1, dir.filePath("qr.csv"), {}, {"record 2: QR Code:"}},
      {"gs1.dgn", 38, 0, csv, {"--records", "4,1"}, {"record 4: GS1-128:"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.design) + " " + row.options.join(' ').toStdString());
    const QString design = dir.filePath(QString::fromLatin1(row.design));
    ASSERT_TRUE(WriteFile(design, BarcodeDesign(row.type, row.symbolSize)));
    QFile::remove(pdf);
    const RunResult r = Batch(QStringList{"print", design, "--data", row.data, "-o", pdf, "--quiet"} + row.options);
    EXPECT_EQ(r.code, 4) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));  // printed, with the error mark
    const QStringList lines = QString::fromUtf8(r.err).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), row.starts.size()) << r.err.toStdString();
    for (int i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(lines[i].startsWith("ornisflex-batch print: " + row.starts[i])) << lines[i].toStdString();
  }
  // Every record drawn: no message, status 0.
  ASSERT_TRUE(WriteFile(dir.filePath("good.csv"), "Code\n5901234123457\n4006381333931\n"));
  const RunResult good = Batch({"print", dir.filePath("ean.dgn"), "--data", dir.filePath("good.csv"), "-o", pdf, "--quiet"});
  EXPECT_EQ(good.code, 0) << good.err.toStdString();
  EXPECT_TRUE(good.err.isEmpty()) << good.err.toStdString();
}

}  // namespace
