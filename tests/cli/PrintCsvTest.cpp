// The comma-separated data of batch printing: the record reader and the data
// table it feeds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CsvFuzzTarget.h"
#include "cli/CsvPrintData.h"
#include "data/CsvRecordFile.h"
#include "data/DataError.h"

using namespace ornis;

namespace {

// Writes the bytes to data.csv in the temporary folder and returns its path. Opening WriteOnly
// truncates the file, so every case reuses the one path with only its own bytes. A failed open is
// only reported, and the path is still returned.
QString Write(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(QStringLiteral("data.csv"));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

// Collects the remaining records by calling ReadNext until it returns false. The one values list
// is refilled on each call and appended after each read.
QList<QStringList> ReadAll(CsvRecordFile& file) {
  QList<QStringList> rows;
  QStringList values;
  while (file.ReadNext(values)) rows << values;
  return rows;
}

}  // namespace

// Each case gives raw bytes, the field names the header must yield, and every record in order.
// Record counts come from RecordCount, and the rows come from reading to the end.
TEST(PrintCsv, ReadsTheCommonFormat) {
  const struct {
    const char* why;
    QByteArray bytes;
    QStringList names;
    QList<QStringList> rows;
  } cases[] = {
      {"LF, CR LF and a lone CR end records", "a,b\n1,2\r\n3,4\r5,6", {"a", "b"}, {{"1", "2"}, {"3", "4"}, {"5", "6"}}},
      {"quotes hold commas, line breaks and doubled quotes", "a,b\n\"x,y\",\"line\r\nbreak \"\"q\"\"\"\n",
       {"a", "b"}, {{"x,y", "line\r\nbreak \"q\""}}},
      {"blank lines are no records; missing fields are empty", "\xEF\xBB\xBF" "a,b,c\n\n1\n\r\n2,,3\n\n",
       {"a", "b", "c"}, {{"1", "", ""}, {"2", "", "3"}}},
      {"header names are trimmed; an empty quoted field is a field", " a , b\n\"\",x\n", {"a", "b"}, {{"", "x"}}},
      {"UTF-8 and, where a field is not UTF-8, the code page (GBK)", "name\n\xE5\xA7\x93\xE5\x90\x8D\n\xD0\xD5\xC3\xFB\n",
       {"name"}, {{QStringLiteral("姓名")}, {QStringLiteral("姓名")}}},
      {"a header alone has no records", "a,b\r\n", {"a", "b"}, {}},
  };
  // One folder serves all cases; Write overwrites data.csv each time.
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh reader per case, so no state carries over from the previous file.
    CsvRecordFile file;
    // GBK is the code page used for fields that are not UTF-8. The "blank lines" case traces as:
    // the leading byte-order mark is skipped, the header gives a,b,c, "1" pads to 1,"","", the
    // blank lines vanish, and the count is 2.
    file.Open(Write(dir, c.bytes), CodePage(CodePageId::GBK));
    EXPECT_EQ(file.FieldNames(), c.names);
    EXPECT_EQ(file.RecordCount(), c.rows.size());
    EXPECT_EQ(ReadAll(file), c.rows);
  }
}

TEST(PrintCsv, MalformedFilesAreRefusedWithTheirLine) {
  const struct {
    QByteArray bytes;
    const char* says;
  } cases[] = {
      {"", "has no header line"},
      {"\n\n", "has no header line"},
      {"a\n1\n\"2\n3\n", "line 3: a quoted field is not closed"},
      {"a,b\n1,2\n\n3,4,5\n", "line 4: 3 fields, but the header names 2"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    CsvRecordFile file;
    try {
      // The default code page is enough here, since the failures are structural.
      file.Open(Write(dir, c.bytes), CodePage());
      // Reached only when Open did not throw.
      ADD_FAILURE() << "opened: " << c.bytes.toStdString();
    } catch (const DataError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.says))) << e.Message();
    }
    // A refused file leaves the reader closed.
    EXPECT_FALSE(file.IsOpen());
  }
}

// Every Text value is quoted and holds a line break, so records and lines differ. Each record
// spans two lines, and a record's position cannot be found by counting lines.
TEST(PrintCsv, DataTableWalksAndReturnsToAnyRecordOfALongFile) {
  QByteArray bytes = "No,Text\n";
  constexpr int kRecords = 10000;
  for (int i = 0; i < kRecords; ++i) bytes += QByteArray::number(i) + ",\"t\n" + QByteArray::number(i) + "\"\n";
  QTemporaryDir dir;
  CsvRecordFile file;
  file.Open(Write(dir, bytes), CodePage());
  ASSERT_EQ(file.RecordCount(), kRecords);
  cli::TCsvPrintData data(file);
  EXPECT_TRUE(data.Active());
  EXPECT_TRUE(data.HasField(QStringLiteral("text")));  // letter case ignored
  EXPECT_FALSE(data.HasField(QStringLiteral("Missing")));
  // A fresh data table starts on record 0.
  EXPECT_EQ(data.FieldDisplayText(QStringLiteral("No")), QStringLiteral("0"));

  data.MoveBy(9000);
  const TPrintBookmark at9000 = data.GetBookmark();
  // Starting at 9000 the steps visit 10, 4095, 4096, 4096, 4095, then clamp to 9999 and back to 0.
  for (int step : {-8990, 4085, 1, 0, -1, 20000, -20000}) {
    const int expected = std::clamp(data.Current() + step, 0, kRecords - 1);
    data.MoveBy(step);
    EXPECT_EQ(data.FieldDisplayText(QStringLiteral("No")).toInt(), expected) << step;
    EXPECT_EQ(data.FieldDisplayText(QStringLiteral("Text")), QStringLiteral("t\n%1").arg(expected));
  }
  // After the wandering above, the bookmark still brings back record 9000.
  data.GotoBookmark(at9000);
  EXPECT_EQ(data.FieldDisplayText(QStringLiteral("No")), QStringLiteral("9000"));
  // Past the last record the last stays current.
  data.MoveBy(kRecords);
  data.Next();
  EXPECT_EQ(data.Current(), kRecords - 1);
  // A file cut short while it is printed stops the run.
  QFile cut(dir.filePath(QStringLiteral("data.csv")));
  // Cuts the file to 1000 bytes while the reader holds it open.
  ASSERT_TRUE(cut.resize(1000));
  // Record 0 lies within the bytes that are kept, so this move succeeds.
  data.First();
  // Record 9000 now lies past the end of the cut file, and reaching it throws DataError.
  EXPECT_THROW(data.MoveBy(9000), DataError);
}

// Runs the fuzz entry point over every file in the checked-in corpus.
TEST(PrintCsv, FuzzCorpusKeepsTheReadersInvariants) {
  const QDir corpus(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/csv-records"));
  const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
  // An empty corpus fails instead of passing vacuously.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile f(corpus.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // Expects a null QString back. Any returned text fails the case and is shown with the corpus
    // file's name.
    EXPECT_EQ(fuzz::FuzzCsvRecords(data, static_cast<std::size_t>(bytes.size())), QString()) << name;
  }
}
