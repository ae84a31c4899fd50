// Each kind of foreign file converted into a data file: every table of the
// fixtures copied whole, every value compared with what the reader yields.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "ConvertSupport.h"
#include "ImportTestSupport.h"
#include "data/import/ConvertDataFile.h"
#include "data/import/ImportSources.h"

namespace ornis {
namespace {

// A value as the data file gives it back: numbers as numbers, dates and
// times as their texts, texts and bytes as they are.
QString Comparable(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QStringLiteral("null");
  switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      return dt.date() == QDate(1899, 12, 30) ? dt.time().toString(QStringLiteral("HH:mm:ss"))
                                               : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
  }
}

TEST(ConvertReadersTest, EveryKindConvertsValueForValue) {
  RegisterImportSources();
  QTemporaryDir dir;
  int n = 0;
  for (const char* file : {"book.xls", "book.xlsx", "book.ods", "members.dbf", "people.db", "page.htm", "list.v2.csv"}) {
    SCOPED_TRACE(file);
    const QString path = test::ImportFixture(QString::fromUtf8(file));
    const auto reader = CreateTableSource(DataSourceFor(path));
    for (const QString& table : reader->TableNames()) {
      SCOPED_TRACE(table.toStdString());
      QList<QVariantList> rows;
      reader->ReadRows(table, [&](const QVariantList& r) {
        rows << r;
        return true;
      });
      ConvertOptions options;
      options.table = table;
      const QString target = dir.filePath(QStringLiteral("t%1.sqlite").arg(n++));
      const ConvertResult r = ConvertDataFile(path, target, 3, options);
      ASSERT_TRUE(r.ok) << r.reason.toStdString();
      const test::ConvertedFile converted = test::ReadConvertedFile(target);
      ASSERT_EQ(converted.groups.size(), 1);
      EXPECT_EQ(converted.groups[0].second, ConvertGroupName(table, DataSourceFor(path).kind));
      ASSERT_EQ(converted.members.size(), rows.size());
      const QList<ColumnInfo> columns = reader->Columns(table);
      for (qsizetype m = 0; m < rows.size(); ++m)
        for (qsizetype c = 0; c < columns.size(); ++c) {
          const int at = converted.ColumnIndex(columns[c].name);
          ASSERT_GE(at, 0) << columns[c].name.toStdString();
          // A yes/no column holds no null: an unknown truth value is stored as false.
          const QVariant& source = rows[m][c];
          const QString expected = columns[c].type == StoredType::Boolean && source.isNull() ? QStringLiteral("false")
                                                                                              : Comparable(source);
          EXPECT_EQ(Comparable(converted.members[m].values[at]), expected)
              << "row " << m + 1 << ", column " << columns[c].name.toStdString();
        }
    }
  }
}

}  // namespace
}  // namespace ornis
