// ornisflex-batch print run as a process on small designs and data files;
// the PDFs are read back with poppler.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <csignal>

#include "../print/PdfSupport.h"
#include "PrintJobRecords.h"
#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "designfile/DesignCodec.h"
#include "support/TestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

struct RunResult {
  int code;
  QByteArray out, err;
};

// Unlike the other helpers, this one closes the write channel only when input is given, so a run
// that reads standard input must be passed input.
RunResult Batch(const QStringList& args, const QByteArray& input = {}) {
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), args);
  if (!input.isNull()) {
    p.write(input);
    p.closeWriteChannel();
  }
  EXPECT_TRUE(p.waitForFinished(120000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Short local names for the job's label width, label height, gap between the two columns, and the
// sheet's left and top margins. They are in millimetres, as LabelCorner and the PdfWord positions
// use them.
constexpr double kLabelW = kJobLabelW, kLabelH = kJobLabelH, kGap = kJobGapAcross, kLeft = kJobLeftMargin,
                 kTop = kJobTopMargin;

// A design on that product: a fixed text "Tag" at (6, 4) of each label, and
// the objects given.
QByteArray Design(std::vector<ObjectRecord> more = {}, const QString& dataFile = {}, bool landscape = false) {
  // The sheet starts as A4TwoByEightSheet, then the data file and orientation are overridden.
  // DataKind is left empty when no file is named.
  DesignRecord d;
  SheetRecord& s = d.Sheet;
  s = A4TwoByEightSheet();
  s.DataFileName = dataFile;
  s.DataKind = dataFile.isEmpty() ? QString() : QStringLiteral("DM_DATA");
  s.Landscape = landscape ? 1 : 0;
  d.Stream.Objects.push_back(ObjectRecord{0, BoxAt(6, 4, 40, 7), LabelBody{QStringLiteral("Tag"), TextOf(12)}});
  // The extra objects are moved in after the fixed text, so "Tag" is always the first object.
  for (ObjectRecord& o : more) d.Stream.Objects.push_back(std::move(o));
  return WriteDesignBytes(d, CodePage());
}

ObjectRecord DataText(const QString& field, double left, double top) {
  // An 80 x 7 box placed at the given offset within each label, showing the field's value.
  return ObjectRecord{6, BoxAt(left, top, 80, 7), DataBody{field, TextOf(12)}};
}

// A Code 128 barcode of a field, its text shown under the bars.
ObjectRecord FieldBarcode(const QString& field) {
  // ShowLabels makes the encoded text printable. This is how the tests read barcode values back as
  // words.
  BarcodeBody b;
  b.DataGubun = 1;
  b.DataField = field;
  b.TypBarCode = 7;
  b.ShowLabels = 1;
  b.Font = FontRecord{QStringLiteral("Arial"), 9, 0, 0};
  return ObjectRecord{7, BoxAt(6, 14, 60, 14), b};
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// "Name,Code" and n records "Person1,C0001" ...
QByteArray Csv(int n) {
  QByteArray csv = "Name,Code\r\n";
  // Codes are 1000 + i; e.g. record 7 is "Person7,C1007". For i up to 99 every code begins with
  // "C10", the prefix the tests search for.
  for (int i = 1; i <= n; ++i) csv += "Person" + QByteArray::number(i) + ",C" + QByteArray::number(1000 + i) + "\r\n";
  return csv;
}

// The label's top-left corner of label k (0-based) on its page.
QPointF LabelCorner(int k) {
  // Labels fill each page row by row, two across, and index 16 starts the next page. E.g. k = 5:
  // column 5 % 2 = 1 and row 5 / 2 = 2, so x = left + width + gap and y = top + 2 × height.
  const int onPage = k % 16;
  return {kLeft + (kLabelW + kGap) * (onPage % 2), kTop + kLabelH * (onPage / 2)};
}

struct Printed {
  PdfInfo info;
  std::vector<PdfWord> words;
};

Printed ReadBack(const QString& pdf) {
  Printed p;
  QString error;
  // Failures are recorded, but the partly filled result is still returned.
  EXPECT_TRUE(ReadPdfInfo(pdf, p.info, error)) << error.toStdString();
  EXPECT_TRUE(ReadPdfWords(pdf, p.words, error)) << error.toStdString();
  return p;
}

// The words with a prefix, in page order, then top to bottom, left to right.
QStringList WordsStarting(const Printed& p, const QString& prefix) {
  std::vector<PdfWord> found;
  for (const PdfWord& w : p.words)
    if (w.Text.startsWith(prefix)) found.push_back(w);
  // Words on one page whose tops differ by at most 1 mm count as one line and are ordered by x.
  // stable_sort keeps the original order for exact ties.
  std::stable_sort(found.begin(), found.end(), [](const PdfWord& a, const PdfWord& b) {
    if (a.Page != b.Page) return a.Page < b.Page;
    if (std::abs(a.YMinMM - b.YMinMM) > 1) return a.YMinMM < b.YMinMM;
    return a.XMinMM < b.XMinMM;
  });
  QStringList texts;
  for (const PdfWord& w : found) texts << w.Text;
  return texts;
}

// No PDF and no temporary file left in the folder.
QStringList Leftovers(const QTemporaryDir& dir) {
  // Matches out.pdf, names built on it such as out.pdf.tmp, and hidden .part files, so any file
  // the program wrote or left behind shows up.
  return QDir(dir.path()).entryList({QStringLiteral("*.pdf*"), QStringLiteral(".*.part")},
                                     QDir::Files | QDir::Hidden);
}

}  // namespace

// Twenty records on 16-label sheets give two pages; label index 16 is the first one on page 2.
TEST(BatchPrint, MergesACsvFileAndPutsEveryLabelInItsPlace) {
  QTemporaryDir dir;
  const QString design = dir.filePath("merge.dgn"), csv = dir.filePath("people.csv"), pdf = dir.filePath("out.pdf");
  ASSERT_TRUE(WriteFile(design, Design({FieldBarcode("Code"), DataText("Name", 50, 4)})));
  ASSERT_TRUE(WriteFile(csv, Csv(20)));
  const RunResult r = Batch({"print", design, "--data", csv, "-o", pdf});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();  // short runs show no progress
  const Printed p = ReadBack(pdf);
  EXPECT_EQ(p.info.Pages, 2);
  EXPECT_NEAR(p.info.WidthMM, 210, 0.05);
  EXPECT_NEAR(p.info.HeightMM, 297, 0.05);

  // The fixed text and the merged text of every label where the label
  // formulas put them, the merged one with its record's value.
  for (int k = 0; k < 20; ++k) {
    const QPointF corner = LabelCorner(k);
    const struct {
      QString text;
      double x, y;
    } expected[] = {{QStringLiteral("Tag"), 6, 4}, {QStringLiteral("Person%1").arg(k + 1), 50, 4}};
    for (const auto& e : expected) {
      const auto at = std::find_if(p.words.begin(), p.words.end(), [&](const PdfWord& w) {
        // Pages are 1-based here (k / 16 + 1). Each word must lie within 0.1 mm of the label
        // corner plus its design offset.
        return w.Page == k / 16 + 1 && w.Text == e.text && std::abs(w.XMinMM - (corner.x() + e.x)) <= 0.1 &&
               std::abs(w.YMinMM - (corner.y() + e.y)) <= 0.1;
      });
      EXPECT_NE(at, p.words.end()) << "label " << k << " " << e.text.toStdString();
    }
  }
  // One record per label, in order: the barcode texts.
  QStringList codes;
  for (int i = 1; i <= 20; ++i) codes << QStringLiteral("C%1").arg(1000 + i);
  // "C10" matches all twenty codes, C1001 to C1020. Reading order follows label order because
  // labels fill rows left to right.
  EXPECT_EQ(WordsStarting(p, "C10"), codes);
  EXPECT_EQ(Leftovers(dir), QStringList{"out.pdf"});
}

TEST(BatchPrint, IndependentFixtureDesignMergesWithSerialsPerRecord) {
  // A design of every kind made by an independent writer: a data field
  // "姓名" at (10, 14) on the A4 2 x 8 product, a serial Code 128 barcode
  // from "SN-0001" and a UDF text with a serial.
  const QString design = SharedFixture(QStringLiteral("dgn/files/all-kinds-v150.dgn"));
  QTemporaryDir dir;
  const QString csv = dir.filePath("names.csv");
  // A header and three records with plain "\n" endings, unlike Csv(), and non-Latin text, both in
  // the field name and in the values.
  ASSERT_TRUE(WriteFile(csv, QStringLiteral("编号,姓名\n1,王小明\n2,李华\n3,张伟\n").toUtf8()));
  const struct {
    QStringList options;
    QStringList names, serials;
  } rows[] = {
      {{}, {"王小明", "李华", "张伟"}, {"SN-0001", "SN-0002", "SN-0003"}},
      // Copies of one record share their serial value.
      {{"--copies", "2"}, {"王小明", "王小明", "李华", "李华", "张伟", "张伟"},
       {"SN-0001", "SN-0001", "SN-0002", "SN-0002", "SN-0003", "SN-0003"}},
  };
  int n = 0;
  for (const auto& row : rows) {
    // Each row writes its own PDF, fixture0.pdf then fixture1.pdf, so a result is never read from
    // an earlier run.
    const QString pdf = dir.filePath(QStringLiteral("fixture%1.pdf").arg(n++));
    const RunResult r = Batch(QStringList{"print", design, "--data", csv, "-o", pdf} + row.options);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const Printed p = ReadBack(pdf);
    EXPECT_EQ(p.info.Pages, 1);
    EXPECT_EQ(WordsStarting(p, "SN-"), row.serials);
    // Across to 0.1 mm; down, the glyph box poppler reports for this CJK
    // font starts 0.15 mm below the text's top (the font's own ascent).
    for (int k = 0; k < row.names.size(); ++k) {
      const QPointF corner = LabelCorner(k);
      const auto at = std::find_if(p.words.begin(), p.words.end(), [&](const PdfWord& w) {
        return w.Text == row.names[k] && std::abs(w.XMinMM - (corner.x() + 10)) <= 0.1 &&
               std::abs(w.YMinMM - (corner.y() + 14)) <= 0.25;
      });
      EXPECT_NE(at, p.words.end()) << "label " << k;
    }
  }
}

TEST(BatchPrint, KindsCountsStartLabelAndCopies) {
  QTemporaryDir dir;
  const QString design = dir.filePath("merge.dgn"), csv = dir.filePath("people.csv");
  ASSERT_TRUE(WriteFile(design, Design({FieldBarcode("Code")})));
  ASSERT_TRUE(WriteFile(csv, Csv(5)));
  // Turns record numbers into the codes Csv gives them, e.g. {2, 3} becomes C1002, C1003.
  auto codes = [](std::initializer_list<int> records) {
    QStringList out;
    for (int r : records) out << QStringLiteral("C%1").arg(1000 + r);
    return out;
  };
  // tags counts "Tag" words, one per printed label. --records takes a start and a count and stops
  // at the last record, so "4,10" on five records gives 4 and 5. --start-label is row then column:
  // "2,2" skips three labels, so two sheets hold 32 − 3 = 29. "8,2" is label index 15, so records
  // 2 to 5 spill onto page 2.
  const struct {
    QStringList options;
    int pages;
    int tags;
    QStringList codes;  // checked when not empty
  } rows[] = {
      // Without data: one sheet by default; labels; sheets from a start label.
      {{}, 1, 16, {}},
      {{"--kind", "labels", "--count", "20"}, 2, 20, {}},
      {{"--count", "3"}, 1, 3, {}},
      {{"--sheets", "2", "--start-label", "2,2"}, 2, 32 - 3, {}},
      {{"--count", "40", "--single-page"}, 1, 16, {}},
      // Data: all records, a range, copies together and collated.
      {{"--data", csv}, 1, 5, codes({1, 2, 3, 4, 5})},
      {{"--data", csv, "--records", "2,3"}, 1, 3, codes({2, 3, 4})},
      {{"--data", csv, "--records", "4,10"}, 1, 2, codes({4, 5})},
      {{"--data", csv, "--copies", "2", "--records", "1,3"}, 1, 6, codes({1, 1, 2, 2, 3, 3})},
      {{"--data", csv, "--copies", "2", "--collate", "--records", "1,3"}, 1, 6, codes({1, 2, 3, 1, 2, 3})},
      {{"--data", csv, "--start-label", "8,2"}, 2, 5, codes({1, 2, 3, 4, 5})},
      {{"--data", csv, "--kind", "labels", "--count", "2"}, 1, 2, codes({1, 1})},
  };
  int n = 0;
  for (const auto& row : rows) {
    // ++n numbers the files from 1, so the fourth row writes run4.pdf, which is read again below.
    const QString pdf = dir.filePath(QStringLiteral("run%1.pdf").arg(++n));
    const RunResult r = Batch(QStringList{"print", design, "-o", pdf} + row.options);
    SCOPED_TRACE(row.options.join(' ').toStdString());
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const Printed p = ReadBack(pdf);
    EXPECT_EQ(p.info.Pages, row.pages);
    EXPECT_EQ(WordsStarting(p, "Tag").size(), row.tags);
    if (!row.codes.isEmpty()) {
      EXPECT_EQ(WordsStarting(p, "C10"), row.codes);
    }
  }
  // The start label 2,2 leaves the first three labels empty.
  const Printed started = ReadBack(dir.filePath("run4.pdf"));
  // The earliest word by page, then top, then left is the first printed "Tag". With three labels
  // skipped it must sit in label index 3.
  const auto first = std::min_element(started.words.begin(), started.words.end(), [](const PdfWord& a, const PdfWord& b) {
    return std::make_tuple(a.Page, a.YMinMM, a.XMinMM) < std::make_tuple(b.Page, b.YMinMM, b.XMinMM);
  });
  ASSERT_NE(first, started.words.end());
  EXPECT_NEAR(first->XMinMM, LabelCorner(3).x() + 6, 0.1);
  EXPECT_NEAR(first->YMinMM, LabelCorner(3).y() + 4, 0.1);
}

TEST(BatchPrint, LandscapePagesAndLabelOutlines) {
  QTemporaryDir dir;
  // Landscape swaps the page to 297 × 210 mm. The outline check runs both with and without
  // --outlines.
  const struct {
    bool landscape, outlines;
    double width, height;
  } rows[] = {{false, false, 210, 297}, {false, true, 210, 297}, {true, true, 297, 210}};
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(n);
    const QString design = dir.filePath(QStringLiteral("d%1.dgn").arg(n));
    const QString pdf = dir.filePath(QStringLiteral("d%1.pdf").arg(n++));
    ASSERT_TRUE(WriteFile(design, Design({}, {}, row.landscape)));
    QStringList args{"print", design, "-o", pdf, "--count", "1"};
    if (row.outlines) args << "--outlines";
    const RunResult r = Batch(args);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const Printed p = ReadBack(pdf);
    EXPECT_NEAR(p.info.WidthMM, row.width, 0.05);
    EXPECT_NEAR(p.info.HeightMM, row.height, 0.05);
    // The first label's outline: its left edge at the left margin (portrait)
    // or the top margin (landscape), halfway down the label.
    QProcess render;
    // Renders at 254 dpi, which is 10 pixels per millimetre, so pixel coordinates are tenths of a
    // millimetre.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                              QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                              pdf + QStringLiteral(".page")});
    ASSERT_TRUE(render.waitForFinished(60000));
    const QImage page(pdf + QStringLiteral(".page.png"));
    ASSERT_FALSE(page.isNull());
    // Portrait: x = 50 is 5 mm and y = 310 is 31 mm. Landscape: 14 mm and 54 mm.
    const int x = row.landscape ? 140 : 50;  // tenths of a millimetre
    const int y = row.landscape ? 540 : 310;
    int darkest = 255;
    // Takes the darkest of seven pixels across the expected edge, so an outline within ±0.3 mm of
    // it is found. Pure white (255) means no line was drawn.
    for (int dx = -3; dx <= 3; ++dx) darkest = std::min(darkest, qGray(page.pixel(x + dx, y)));
    if (row.outlines)
      EXPECT_LT(darkest, 230);
    else
      EXPECT_EQ(darkest, 255);
  }
}

TEST(BatchPrint, ReadsCsvFromStandardInputAndTheDesignsOwnDataFile) {
  QTemporaryDir dir;
  const QString design = dir.filePath("merge.dgn");
  ASSERT_TRUE(WriteFile(design, Design({FieldBarcode("Code")})));
  // The quoted field holds a comma, doubled quotes and a line break, so the parser must keep it as
  // one record. The leading bytes must not become part of the first column name, or Code would be
  // an unknown column.
  const RunResult piped = Batch({"print", design, "--data", "-", "-o", dir.filePath("piped.pdf")},
                                "\xEF\xBB\xBF" "Code,Other\n\"C1001\",\"a, \"\"quoted\"\"\nvalue\"\nC1002,b\n");
  ASSERT_EQ(piped.code, 0) << piped.err.toStdString();
  EXPECT_EQ(WordsStarting(ReadBack(dir.filePath("piped.pdf")), "C10"), QStringList({"C1001", "C1002"}));

  // A data file of the program, named in the design.
  const QString book = dir.filePath("book.sqlite");
  // Builds a program data file with one group and three members whose Code values are C2001 to
  // C2003. The linked design names this file and no --data is given, so the records must come from
  // it.
  CreateDataFileAtomically(book, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement(QStringLiteral("[Code] VARCHAR(20)")));
    const qint64 group = c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("All")}});
    for (int i = 1; i <= 3; ++i)
      c.InsertRow(kMemberTable,
                  {{QStringLiteral("Group_No"), group}, {QStringLiteral("Code"), QStringLiteral("C%1").arg(2000 + i)}});
  });
  const QString linked = dir.filePath("linked.dgn");
  ASSERT_TRUE(WriteFile(linked, Design({FieldBarcode("Code")}, book)));
  const RunResult own = Batch({"print", linked, "-o", dir.filePath("own.pdf")});
  ASSERT_EQ(own.code, 0) << own.err.toStdString();
  EXPECT_EQ(WordsStarting(ReadBack(dir.filePath("own.pdf")), "C20"), QStringList({"C2001", "C2002", "C2003"}));
}

TEST(BatchPrint, ErrorsGiveOneLineTheirExitCodeAndLeaveNoFile) {
  QTemporaryDir dir;
  const QString design = dir.filePath("merge.dgn"), csv = dir.filePath("people.csv");
  ASSERT_TRUE(WriteFile(design, Design({FieldBarcode("Code")})));
  ASSERT_TRUE(WriteFile(csv, Csv(3)));
  ASSERT_TRUE(WriteFile(dir.filePath("other.csv"), "Name,Number\nA,1\n"));
  ASSERT_TRUE(WriteFile(dir.filePath("open-quote.csv"), "Code\nC1\n\"C2\nC3\n"));
  ASSERT_TRUE(WriteFile(dir.filePath("too-many.csv"), "Code\nC1\nC2,extra\n"));
  ASSERT_TRUE(WriteFile(dir.filePath("header-only.csv"), "Code\n"));
  ASSERT_TRUE(WriteFile(dir.filePath("junk.dgn"), "not a design at all"));
  const QString out = dir.filePath("out.pdf");
  const struct {
    QStringList args;
    int code;
    const char* says;
  } rows[] = {
      {{"print", design}, 2, "give either -o OUT.pdf or --printer NAME"},
      {{"print", design, "-o", out, "--printer", "x"}, 2, "give either"},
      {{"print", "-o", out}, 2, "no design file"},
      {{"print", design, "-o", out, "--frobnicate"}, 2, "unknown option --frobnicate"},
      {{"print", design, "-o", out, "--count", "0"}, 2, "--count needs a whole number"},
      {{"print", design, "-o", out, "--start-label", "9,1"}, 2, "is not on the sheet"},
      {{"print", design, "-o", out, "--start-label", "1"}, 2, "two whole numbers"},
      {{"print", design, "-o", out, "--kind", "sheets", "--copies", "2"}, 2, "--copies does not go with --kind sheets"},
      {{"print", design, "-o", out, "--kind", "posters"}, 2, "unknown kind"},
      {{"print", design, "-o", out, "--kind", "data"}, 2, "needs --data FILE"},
      {{"print", design, "-o", out, "--collate", "--data", csv}, 2, "--collate needs --copies"},
      {{"print", design, "--printer", "no-such-printer"}, 2, "no printer named 'no-such-printer'"},
      {{"print", dir.filePath("missing.dgn"), "-o", out}, 3, "cannot open"},
      {{"print", dir.filePath("junk.dgn"), "-o", out}, 3, "not a design file"},
      {{"print", design, "-o", out, "--data", dir.filePath("missing.csv")}, 3, "cannot open data file"},
      {{"print", design, "-o", out, "--data", dir.filePath("other.csv")}, 3, "unknown column 'Code'"},
      {{"print", design, "-o", out, "--data", dir.filePath("open-quote.csv")}, 3, "line 3: a quoted field is not closed"},
      {{"print", design, "-o", out, "--data", dir.filePath("too-many.csv")}, 3, "line 3: 2 fields"},
      {{"print", design, "-o", out, "--data", dir.filePath("header-only.csv")}, 3, "no data to print"},
      {{"print", design, "-o", dir.filePath("no/such/folder/out.pdf")}, 1, "cannot write"},
  };
  // Every failure must print exactly one line and use its own exit code: 2 for usage, 3 for
  // unreadable input, 1 for output. It must also leave no PDF or temporary file.
  for (const auto& row : rows) {
    const RunResult r = Batch(row.args);
    SCOPED_TRACE(row.args.join(' ').toStdString());
    EXPECT_EQ(r.code, row.code);
    EXPECT_TRUE(r.err.contains(row.says)) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(Leftovers(dir).isEmpty()) << Leftovers(dir).join(' ').toStdString();
  }
  // A failed run leaves an earlier OUT as it was.
  ASSERT_TRUE(WriteFile(out, "earlier"));
  // The run fails on the unknown column while OUT already exists, and OUT must keep its old
  // content.
  EXPECT_EQ(Batch({"print", design, "-o", out, "--data", dir.filePath("other.csv")}).code, 3);
  QFile kept(out);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
}

TEST(BatchPrint, CtrlCStopsTheRunAndLeavesNoFile) {
  QTemporaryDir dir;
  const QString design = dir.filePath("merge.dgn"), csv = dir.filePath("many.csv"), pdf = dir.filePath("out.pdf");
  ASSERT_TRUE(WriteFile(design, Design({DataText("Name", 6, 12), FieldBarcode("Code")})));
  // 50000 records make the run outlast the one second before progress shows, leaving time to
  // interrupt it.
  ASSERT_TRUE(WriteFile(csv, Csv(50000)));
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), {"print", design, "--data", csv, "-o", pdf});
  ASSERT_TRUE(p.waitForStarted());
  // The progress line shows once the run has gone on for a second.
  QByteArray err;
  // Reads standard error until the progress line appears. If the program exits first, the next
  // assertion fails and prints what it wrote.
  while (!err.contains("print: ") && p.state() == QProcess::Running) {
    p.waitForReadyRead(1000);
    err += p.readAllStandardError();
  }
  ASSERT_EQ(p.state(), QProcess::Running) << err.toStdString();
  ::kill(static_cast<pid_t>(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(120000));
  err += p.readAllStandardError();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);  // the threads ended and the program returned
  // 130 is the usual status for an interrupt: 128 plus SIGINT's number, 2.
  EXPECT_EQ(p.exitCode(), 130) << err.toStdString();
  EXPECT_TRUE(err.contains("interrupted; nothing was printed")) << err.toStdString();
  EXPECT_TRUE(Leftovers(dir).isEmpty()) << Leftovers(dir).join(' ').toStdString();
}
