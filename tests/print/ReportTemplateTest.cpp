// Report templates: defaults, the exact file form, reading rules, refusals
// that change nothing, code pages and the fuzz corpus.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <functional>

#include "ReportFuzzTarget.h"
#include "print/report/ReportTemplate.h"

using namespace ornis;

namespace {

// Parses the bytes into a freshly default-built template, with the name "t.dgp" for messages and
// GBK as the code page. It returns that template even when reading fails, so callers that care
// must pass ok. The rule checks below compare against these defaults, for example RowHeight 4 and
// the title "Pavorin Report".
TReportTemplate Read(const QByteArray& bytes, bool* ok = nullptr, QString* error = nullptr) {
  TReportTemplate t;
  QString e;
  const bool r = ReadTemplate(bytes, QStringLiteral("t.dgp"), t, &e, CodePage(CodePageId::GBK));
  if (ok) *ok = r;
  if (error) *error = e;
  return t;
}

// A template whose every field differs from its default.
TReportTemplate EveryField(TdzPaperSize paper) {
  // Each value sits on or near an edge the reader accepts. TopMargin is 0, RightMargin is 99.5
  // (100.5 is refused), column FontSize is 200 (201 is refused) and HeaderFontStyle is 15 (16 is
  // refused). A round trip through these values therefore tests the ends of the ranges as well as
  // the file form.
  TReportTemplate t;
  TdzPreviewInfo& p = t.Info;
  p.PaperSize = paper;
  p.Orientation = 1;
  p.Title = QStringLiteral("会员 名单");
  p.RowHeight = 4.5L;
  p.LeftMargin = 12.5L;
  p.TopMargin = 0;
  p.RightMargin = 99.5L;
  p.BottomMargin = 0.1L;
  p.ColumnHeaderFontName = QStringLiteral("Arial");
  p.ColumnHeaderFontSize = 10;
  p.ColumnHeaderFontColor = 0x80000005;  // a system colour: negative in the file
  p.ColumnHeaderFontStyle = 5;
  p.HeaderVisible = false;
  p.HeaderAlignment = 1;
  // The blanks around '=' and the second '=' test that reading splits only at the first '=' and
  // keeps blanks inside the value.
  p.HeaderCaption = QStringLiteral("Members = all {DATE}");
  p.HeaderShowLine = true;
  p.HeaderFontName = QStringLiteral("Liberation Serif");
  p.HeaderFontSize = 20;
  p.HeaderFontColor = 0x00123456;
  p.HeaderFontStyle = 15;
  p.HeaderDistance = 7.25L;
  p.FooterVisible = false;
  p.FooterAlignment = 2;
  p.FooterCaption = QStringLiteral("{PAGE}/{NUMPAGES}");
  p.FooterShowLine = false;
  p.FooterFontName = QStringLiteral("DejaVu Sans");
  p.FooterFontSize = 8;
  p.FooterFontColor = clRed;
  p.FooterFontStyle = 2;
  p.OddEvenBackColor = false;
  TdzColumnInfo a = NewColumn(QStringLiteral("이름"));
  a.ColumnHeaderName = QStringLiteral("Name");
  a.ColumnHeaderAlignment = 2;
  a.ColumnWidth = 41.3L;
  a.ColumnMargin = 0;
  a.Alignment = 1;
  a.FontName = QStringLiteral("Arial");
  a.FontSize = 200;
  a.FontColor = clBlue;
  a.FontStyle = 9;
  t.Columns = {a, NewColumn(QStringLiteral("Phone")), NewColumn(QStringLiteral("Member_No"))};
  return t;
}

}  // namespace

// Title and RowHeight are changed before the call so that ResetReport is seen to overwrite fields,
// not just fill empty ones.
TEST(ReportTemplate, DefaultsOfPageAndColumn) {
  TdzPreviewInfo info;
  info.Title = QStringLiteral("x");
  info.RowHeight = 9;
  ResetReport(info);
  EXPECT_EQ(info.PaperSize, TdzPaperSize::A4);
  EXPECT_EQ(info.Orientation, 0);
  EXPECT_EQ(info.Title, QStringLiteral("Pavorin Report"));
  EXPECT_EQ(info.RowHeight, 4);
  EXPECT_EQ(info.LeftMargin, 15);
  EXPECT_EQ(info.TopMargin, 20);
  EXPECT_EQ(info.RightMargin, 15);
  EXPECT_EQ(info.BottomMargin, 20);
  EXPECT_EQ(info.ColumnHeaderFont(), (TdzFont{clBlack, QStringLiteral("宋体"), 12, 0}));
  EXPECT_TRUE(info.HeaderVisible);
  EXPECT_EQ(info.HeaderAlignment, 2);
  EXPECT_EQ(info.HeaderCaption, QStringLiteral("Pavorin Report"));
  EXPECT_FALSE(info.HeaderShowLine);
  EXPECT_EQ(info.HeaderFont(), (TdzFont{clBlack, QStringLiteral("宋体"), 16, 0}));
  EXPECT_EQ(info.HeaderDistance, 5);
  EXPECT_TRUE(info.FooterVisible);
  EXPECT_EQ(info.FooterAlignment, 0);
  EXPECT_EQ(info.FooterCaption, QStringLiteral("Page {PAGE} / {NUMPAGES},   {DATE}  {TIME}"));
  EXPECT_TRUE(info.FooterShowLine);
  EXPECT_EQ(info.FooterFont(), (TdzFont{clBlack, QStringLiteral("宋体"), 11, 0}));
  EXPECT_TRUE(info.OddEvenBackColor);

  // The column title starts as a copy of the field name, and the other fields take fixed defaults.
  const TdzColumnInfo c = NewColumn(QStringLiteral("Phone"));
  EXPECT_EQ(c.FieldName, QStringLiteral("Phone"));
  EXPECT_EQ(c.ColumnHeaderName, QStringLiteral("Phone"));
  EXPECT_EQ(c.ColumnHeaderAlignment, 0);
  EXPECT_EQ(c.ColumnWidth, 30);
  EXPECT_EQ(c.ColumnMargin, 3);
  EXPECT_EQ(c.Alignment, 0);
  EXPECT_EQ(c.Font(), (TdzFont{clBlack, QStringLiteral("宋体"), 9, 0}));
}

TEST(ReportTemplate, WritesTheLinesInTheirOrder) {
  TReportTemplate t;
  t.Info.PaperSize = TdzPaperSize::A3;
  t.Info.RowHeight = 4.5L;
  t.Columns = {NewColumn(QStringLiteral("Name"))};
  const QByteArray bytes = WriteTemplate(t, CodePage(CodePageId::GBK));
  // The expected bytes pin the header comment line, CRLF endings, the key order and integers
  // written without a decimal point ("15", not "15.0"). They also pin font names in GBK bytes and
  // HeaderDistance written twice: after the column-title font and again after the header font. A
  // blank line and a "# Name" line open each column block.
  const QByteArray expected =
      "# Pavorin Ornis Flex 6 Report Template File\r\n"
      "\r\n"
      "PaperSize=A3\r\n"
      "Orientation=0\r\n"
      "Title=Pavorin Report\r\n"
      "RowHeight=4.5\r\n"
      "LeftMargin=15\r\n"
      "TopMargin=20\r\n"
      "RightMargin=15\r\n"
      "BottomMargin=20\r\n"
      "ColumnHeaderFontName=" + CodePage(CodePageId::GBK).Encode(QStringLiteral("宋体")) + "\r\n"
      "ColumnHeaderFontSize=12\r\n"
      "ColumnHeaderFontColor=0\r\n"
      "ColumnHeaderFontStyle=0\r\n"
      "HeaderDistance=5\r\n"
      "HeaderVisible=1\r\n"
      "HeaderAlignment=2\r\n"
      "HeaderCaption=Pavorin Report\r\n"
      "HeaderShowLine=0\r\n"
      "HeaderFontName=" + CodePage(CodePageId::GBK).Encode(QStringLiteral("宋体")) + "\r\n"
      "HeaderFontSize=16\r\n"
      "HeaderFontColor=0\r\n"
      "HeaderFontStyle=0\r\n"
      "HeaderDistance=5\r\n"
      "FooterVisible=1\r\n"
      "FooterAlignment=0\r\n"
      "FooterCaption=Page {PAGE} / {NUMPAGES},   {DATE}  {TIME}\r\n"
      "FooterShowLine=1\r\n"
      "FooterFontName=" + CodePage(CodePageId::GBK).Encode(QStringLiteral("宋体")) + "\r\n"
      "FooterFontSize=11\r\n"
      "FooterFontColor=0\r\n"
      "FooterFontStyle=0\r\n"
      "OddEvenBackColor=1\r\n"
      "\r\n"
      "# Name\r\n"
      "\r\n"
      "FieldName=Name\r\n"
      "ColumnHeaderName=Name\r\n"
      "ColumnHeaderAlignment=0\r\n"
      "ColumnWidth=30\r\n"
      "ColumnMargin=3\r\n"
      "Alignment=0\r\n"
      "FontName=" + CodePage(CodePageId::GBK).Encode(QStringLiteral("宋体")) + "\r\n"
      "FontSize=9\r\n"
      "FontColor=0\r\n"
      "FontStyle=0\r\n";
  // The comparison is byte for byte, so any change in order, spacing, line ending or number format
  // fails here.
  EXPECT_EQ(bytes, expected);
}

// Every field, every paper size, written and read back under a locale with
// "," and one with "." as the decimal separator.
TEST(ReportTemplate, RoundTripOfEveryFieldUnderBothSeparators) {
  // The Qt default locale and the C locale are both saved and restored at the end, because the
  // loop changes both for the whole process.
  const QLocale previous;
  // The result is copied into a std::string because later setlocale calls may overwrite the buffer
  // the returned pointer refers to.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  struct Case {
    QLocale qt;
    const char* c;
  } locales[] = {{QLocale(QLocale::German, QLocale::Germany), "de_DE.UTF-8"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "C.UTF-8"}};
  for (const Case& l : locales) {
    QLocale::setDefault(l.qt);
    // When the locale is missing, setlocale returns null and changes nothing, so the case then
    // runs under the previous C locale.
    std::setlocale(LC_ALL, l.c);  // where the locale is installed
    // Takes each integer from 0 through Letter as a paper size.
    for (int p = 0; p <= static_cast<int>(TdzPaperSize::Letter); ++p) {
      const auto paper = static_cast<TdzPaperSize>(p);
      SCOPED_TRACE(l.qt.name() + QLatin1Char(' ') + PaperSizeName(paper));
      const TReportTemplate t = EveryField(paper);
      const QByteArray bytes = WriteTemplate(t, CodePage(CodePageId::GBK));
      // A leading and trailing CRLF make the check match a whole line. Under the German locale a
      // locale-aware formatter would write "4,5", which this check refuses.
      EXPECT_TRUE(bytes.contains("\r\nRowHeight=4.5\r\n"));
      EXPECT_TRUE(bytes.contains("\r\nColumnWidth=41.3\r\n"));
      // 0x80000005 taken as a signed 32-bit integer is -2147483648 + 5 = -2147483643.
      EXPECT_TRUE(bytes.contains("\r\nColumnHeaderFontColor=-2147483643\r\n"));
      EXPECT_TRUE(bytes.contains("\r\nPaperSize=" + PaperSizeName(paper).toLatin1() + "\r\n"));
      bool ok = false;
      QString error;
      const TReportTemplate back = Read(bytes, &ok, &error);
      EXPECT_TRUE(ok) << error.toStdString();
      // Equality covers the whole template, page info and every column, so any field that is lost
      // or rounded fails here.
      EXPECT_EQ(back, t);
    }
  }
  QLocale::setDefault(previous);
  std::setlocale(LC_ALL, previousC.c_str());
}

TEST(ReportTemplate, FileRoundTripThroughSaveAndLoad) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("r.dgp"));
  const TReportTemplate t = EveryField(TdzPaperSize::B4);
  QString error;
  // Save and load take no code page here, so this checks only that the pair agrees with itself on
  // disk.
  ASSERT_TRUE(SaveTemplate(t, path, &error)) << error.toStdString();
  TReportTemplate back;
  ASSERT_TRUE(LoadTemplate(path, back, &error)) << error.toStdString();
  EXPECT_EQ(back, t);
  // A folder that does not exist: false, and the message names the file.
  EXPECT_FALSE(SaveTemplate(t, dir.filePath(QStringLiteral("no/r.dgp")), &error));
  // Only the part of the path below the temporary folder is checked, so the test passes whatever
  // the temporary folder's location.
  EXPECT_TRUE(error.contains(QStringLiteral("no/r.dgp")));
}

// Each body is read after the standard header line. Since Read starts from defaults, a rule that
// ignores a line shows up as a default value.
TEST(ReportTemplate, ReadingRules) {
  const QByteArray head = "# Pavorin Ornis Flex 6 Report Template File\r\n\r\n";
  struct Row {
    const char* why;
    QByteArray body;
    std::function<void(const TReportTemplate&)> check;
  } rows[] = {
      {"a font name before any field name is ignored", "FontName=Arial\r\nFontSize=20\r\n",
       [](const TReportTemplate& t) {
         // FontName and FontSize with no FieldName before them reach neither a column nor the page
         // settings.
         EXPECT_TRUE(t.Columns.empty());
         EXPECT_EQ(t.Info, TdzPreviewInfo());
       }},
      {"an empty title keeps the default", "Title=\r\nTitle=   \r\n",
       [](const TReportTemplate& t) { EXPECT_EQ(t.Info.Title, QStringLiteral("Pavorin Report")); }},
      {"keys in any letter case, blanks around keys and values", "  rowheight = 6 \r\n orientation=1\r\n",
       [](const TReportTemplate& t) {
         // Matches "rowheight" and " orientation" despite letter case and surrounding blanks, and
         // the value " 6 " is trimmed before it is parsed.
         EXPECT_EQ(t.Info.RowHeight, 6);
         EXPECT_EQ(t.Info.Orientation, 1);
       }},
      {"a comma as the decimal separator", "RowHeight=4,5\r\nLeftMargin=12,25\r\n",
       [](const TReportTemplate& t) {
         // A comma is accepted whatever the current locale, and 12,25 shows that more than one
         // decimal digit survives.
         EXPECT_EQ(t.Info.RowHeight, 4.5L);
         EXPECT_EQ(t.Info.LeftMargin, 12.25L);
       }},
      {"paper names in any letter case", "PaperSize=legal\r\n",
       [](const TReportTemplate& t) { EXPECT_EQ(t.Info.PaperSize, TdzPaperSize::Legal); }},
      {"LETTER", "PaperSize=LETTER\r\n",
       [](const TReportTemplate& t) { EXPECT_EQ(t.Info.PaperSize, TdzPaperSize::Letter); }},
      {"an unknown paper name leaves the paper", "PaperSize=A5\r\nPaperSize=Folio\r\n",
       [](const TReportTemplate& t) { EXPECT_EQ(t.Info.PaperSize, TdzPaperSize::A5); }},
      {"comment keys and lines without '=' are ignored", "#RowHeight=9\r\nRowHeight 9\r\n=9\r\n",
       [](const TReportTemplate& t) { EXPECT_EQ(t.Info.RowHeight, 4); }},
      {"page keys after the first field are ignored; column style bits add up",
       "FieldName=A\r\nRowHeight=9\r\nFontStyle=1\r\nFontStyle=4\r\nFieldName=B\r\nColumnWidth=12\r\n",
       [](const TReportTemplate& t) {
         // RowHeight=9 follows FieldName=A and so changes nothing. The two FontStyle lines combine
         // as 1 + 4 = 5. Column B's width comes from the line after its own FieldName.
         EXPECT_EQ(t.Info.RowHeight, 4);
         ASSERT_EQ(t.Columns.size(), 2u);
         EXPECT_EQ(t.Columns[0].FontStyle, 5);
         EXPECT_EQ(t.Columns[0].ColumnHeaderName, QStringLiteral("A"));
         EXPECT_EQ(t.Columns[1].ColumnWidth, 12);
       }},
      {"a value is cut at 255 characters", "Title=" + QByteArray(300, 'x') + "\r\n",
       [](const TReportTemplate& t) { EXPECT_EQ(t.Info.Title, QString(255, QLatin1Char('x'))); }},
      {"a value may hold '='", "HeaderCaption=a=b\r\n",
       [](const TReportTemplate& t) { EXPECT_EQ(t.Info.HeaderCaption, QStringLiteral("a=b")); }},
      {"lines ended by LF alone, True and False", "HeaderVisible=False\nFooterShowLine=true\n",
       [](const TReportTemplate& t) {
         EXPECT_FALSE(t.Info.HeaderVisible);
         EXPECT_TRUE(t.Info.FooterShowLine);
       }},
  };
  // Every row must read successfully; a failure prints the reader's message under the row's trace.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    bool ok = false;
    QString error;
    const TReportTemplate t = Read(head + row.body, &ok, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    row.check(t);
  }
}

// A file outside the ranges or not readable changes nothing, and the
// message names the file and the line.
TEST(ReportTemplate, RefusedFilesChangeNothing) {
  // i runs from 0 through kMaxTemplateColumns, giving kMaxTemplateColumns + 1 FieldName lines. The
  // refusal therefore falls on the last line, whose number is kMaxTemplateColumns + 1.
  QByteArray manyColumns;
  for (int i = 0; i <= kMaxTemplateColumns; ++i) manyColumns += "FieldName=F" + QByteArray::number(i) + "\r\n";
  struct Row {
    const char* why;
    QByteArray body;
    int line;  // 0: the message names no line
  } rows[] = {
      {"not a number", "Title=x\r\nRowHeight=abc\r\n", 2},
      {"not a number: nan", "RowHeight=nan\r\n", 1},
      {"not a number: inf", "RowHeight=inf\r\n", 1},
      {"row height 0", "RowHeight=0\r\n", 1},
      {"row height over 100", "RowHeight=100.5\r\n", 1},
      {"margin over 100", "\r\nLeftMargin=101\r\n", 2},
      {"negative margin", "BottomMargin=-1\r\n", 1},
      {"font size 0", "ColumnHeaderFontSize=0\r\n", 1},
      {"font size 201", "FieldName=A\r\nFontSize=201\r\n", 2},
      {"alignment 3", "HeaderAlignment=3\r\n", 1},
      {"orientation 2", "Orientation=2\r\n", 1},
      {"a Boolean of 2", "HeaderVisible=2\r\n", 1},
      {"font style 16", "FooterFontStyle=16\r\n", 1},
      {"a colour beyond 32 bits", "HeaderFontColor=4294967296\r\n", 1},
      {"a column wider than the A4 page", "FieldName=A\r\nColumnWidth=297.5\r\n", 2},
      {"a gap wider than the page", "PaperSize=A6\r\nFieldName=A\r\n\r\nColumnMargin=150\r\n", 4},
      {"more than 256 columns", manyColumns, kMaxTemplateColumns + 1},
      {"a line over 64 KiB", "Title=x\r\nTitle=" + QByteArray(kMaxTemplateLineBytes, 'y') + "\r\n", 2},
      {"a file over 1 MiB", QByteArray(kMaxTemplateBytes + 1, '\n'), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // The target starts as EveryField rather than a default, so a reader that reset fields before
    // failing would change it and fail the equality check.
    TReportTemplate t = EveryField(TdzPaperSize::A4);
    const TReportTemplate before = t;
    QString error;
    EXPECT_FALSE(ReadTemplate(row.body, QStringLiteral("bad.dgp"), t, &error, CodePage(CodePageId::GBK)));
    EXPECT_EQ(t, before);
    EXPECT_TRUE(error.contains(QStringLiteral("bad.dgp"))) << error.toStdString();
    // Only rows that give a line number check the line marker. The oversized file is refused as a
    // whole, so its message names only the file.
    if (row.line > 0)
      EXPECT_TRUE(error.contains(QStringLiteral("第 %1 行").arg(row.line))) << error.toStdString();
  }
  // A file that cannot be opened.
  TReportTemplate t = EveryField(TdzPaperSize::A4);
  QString error;
  // A path that cannot be opened also leaves the target equal to EveryField.
  EXPECT_FALSE(LoadTemplate(QStringLiteral("/nonexistent/x.dgp"), t, &error));
  EXPECT_EQ(t, EveryField(TdzPaperSize::A4));
  EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent/x.dgp")));
}

TEST(ReportTemplate, TextsTheCodePageCannotHoldGoAsUtf8WithAMark) {
  const CodePage gbk(CodePageId::GBK);
  TReportTemplate chinese;
  chinese.Info.Title = QStringLiteral("会员名单");
  const QByteArray plain = WriteTemplate(chinese, gbk);
  // The Chinese title fits GBK, so the file has no UTF-8 byte-order mark and holds the GBK bytes.
  EXPECT_FALSE(plain.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(plain.contains(gbk.Encode(QStringLiteral("Title=会员名单"))));

  TReportTemplate korean;
  korean.Columns = {NewColumn(QStringLiteral("집주소"))};
  // GBK cannot hold the Hangul field name, so the whole file is written as UTF-8 and starts with
  // the mark EF BB BF.
  const QByteArray marked = WriteTemplate(korean, gbk);
  EXPECT_TRUE(marked.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(marked.contains(QStringLiteral("FieldName=집주소").toUtf8()));

  // These are three encodings the reader accepts for the same kind of title line: UTF-8 marked
  // with a byte-order mark, UTF-8 without one, and plain GBK bytes.
  struct Row {
    const char* why;
    QByteArray bytes;
    QString title;
  } rows[] = {
      {"a byte-order mark: UTF-8", "\xEF\xBB\xBFTitle=" + QStringLiteral("이름").toUtf8(), QStringLiteral("이름")},
      {"valid UTF-8 without a mark", "Title=" + QStringLiteral("名单").toUtf8(), QStringLiteral("名单")},
      {"the code page", "Title=" + gbk.Encode(QStringLiteral("名单")), QStringLiteral("名单")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    bool ok = false;
    // These bodies have no header comment line and no final line ending, yet they still read, so
    // neither is required.
    EXPECT_EQ(Read(row.bytes, &ok).Info.Title, row.title);
    EXPECT_TRUE(ok);
  }
  bool ok = false;
  // The marked UTF-8 output reads back equal to the Korean template it came from.
  EXPECT_EQ(Read(marked, &ok), korean);
}

TEST(ReportTemplate, FuzzCorpusKeepsTheReadersPromises) {
  // The folder path is joined at compile time from the ORNIS_SOURCE_DIR string and a literal.
  // Files are taken in name order so that failures repeat in the same order.
  const QDir corpus(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/report-template"));
  const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile f(corpus.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // An empty QString from the fuzz target means the file broke none of its checks; any other
    // text is shown together with the file name.
    EXPECT_EQ(fuzz::FuzzReportTemplate(data, static_cast<std::size_t>(bytes.size())), QString()) << name.toStdString();
  }
}

// The catalogue's file names are opened only inside the template folder.
TEST(ReportTemplate, CatalogueNamesStayInTheTemplateFolder) {
  // Builds a Template folder with a "sub" folder, plus a file outside it. Inside sits link.dgp, a
  // symbolic link to that outside file, so a name can reach outside the folder through a link as
  // well as through "..".
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Template"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
  QFile outside(dir.filePath(QStringLiteral("secret.dgp")));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.close();
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("secret.dgp")), folder + QStringLiteral("/link.dgp")));
  struct Row {
    const char* name;
    QString expected;  // relative to the folder; empty: refused
  } rows[] = {
      {"Address.dgp", QStringLiteral("Address.dgp")},
      {"sub\\Phone.dgp", QStringLiteral("sub/Phone.dgp")},
      {"sub/../Members.png", QStringLiteral("Members.png")},
      {"../secret.dgp", QString()},
      {"sub/../../secret.dgp", QString()},
      {"/etc/passwd", QString()},
      {"C:\\Windows\\x.dgp", QString()},
      {"link.dgp", QString()},
      {"", QString()},
  };
  // Backslashes are accepted as separators, and ".." that stays inside the folder is resolved, as
  // "sub/../Members.png" shows. Refused are names that climb out, absolute paths, drive-letter
  // paths, the link leading outside and the empty name; each of these gives an empty QString.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = TemplateFolderFile(folder, QString::fromUtf8(row.name));
    // An accepted name is compared with the cleaned absolute path of folder plus the expected
    // relative part.
    EXPECT_EQ(path, row.expected.isEmpty() ? QString() : QDir::cleanPath(folder + QLatin1Char('/') + row.expected));
  }
}
