#pragma once
// Small address books and data files for the data window tests, made with
// the program's own table statements, and readers of what the files hold.
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "ui/datawindow/DataRange.h"
#include "ui/datawindow/InputData.h"

namespace ornis::test {

// The address-book columns of the catalogue's sample table.
inline QString AddressBookColumns() {
  return QStringLiteral(
      "[이름] VARCHAR(30), [집우편번호] VARCHAR(10), [집주소] VARCHAR(200), [집전화번호] VARCHAR(20), "
      "[집팩스] VARCHAR(20), [휴대폰] VARCHAR(20), [홈페이지] VARCHAR(100), [전자우편] VARCHAR(100), "
      "[회사명] VARCHAR(50), [부서] VARCHAR(50), [직위] VARCHAR(30), [회사전화] VARCHAR(20), "
      "[회사팩스] VARCHAR(20), [회사우편번호] VARCHAR(10), [회사주소] VARCHAR(200), [생일] VARCHAR(20), "
      "[결혼기념일] VARCHAR(20), [메모] MEMO, [발송이름] VARCHAR(30), [발송회사] VARCHAR(50), "
      "[발송부서] VARCHAR(50), [발송직위] VARCHAR(30), [발송우편번호] VARCHAR(10), [발송주소] VARCHAR(200), "
      "[존칭] VARCHAR(10), [발송구분] VARCHAR(10)");
}

struct TPerson {
  int group;  // 1-based index of the group
  const char* name;
  const char* address;
  bool checked;
};

// Groups "가족", "친구", "회사" and their members, in this order.
inline QString MakeAddressBook(const QString& path, const QList<TPerson>& people,
                               const QString& columns = AddressBookColumns(),
                               const QStringList& groups = {QStringLiteral("가족"), QStringLiteral("친구"),
                                                            QStringLiteral("회사")}) {
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [&](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement(columns));
    c.ExecuteSql(kCreateMemberIndex);
    QList<qint64> numbers;
    for (const QString& g : groups) numbers << c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), g}});
    for (const TPerson& p : people) {
      QList<QPair<QString, QVariant>> values{{QStringLiteral("Group_No"), numbers.at(p.group - 1)},
                                             {QStringLiteral("Checked"), p.checked},
                                             {QStringLiteral("이름"), QString::fromUtf8(p.name)}};
      if (c.FindColumn(kMemberTable, QStringLiteral("집주소")))
        values << qMakePair(QStringLiteral("집주소"), QVariant(QString::fromUtf8(p.address)));
      c.InsertRow(kMemberTable, values);
    }
  });
  return path;
}

// Every row of a table as text ("col=value|..."), by its key, in key order.
inline QStringList TableRows(DataConnection& c, const QString& table, const Filter& filter = {}) {
  const QList<ColumnInfo> cols = c.Columns(table);
  QStringList names;
  for (const ColumnInfo& col : cols) names << col.name;
  QSqlQuery q = c.Select(c.Dialect().Select(table, names, QString(), c.ResolveFilter(table, filter), {names.at(table == kMemberTable ? 1 : 0)}));
  QStringList rows;
  while (q.next()) {
    QStringList parts;
    for (int i = 0; i < names.size(); ++i) parts << names[i] + QLatin1Char('=') + q.value(i).toString();
    rows << parts.join(QLatin1Char('|'));
  }
  return rows;
}

// Types a text of any script into a widget, one key event per character.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Shows a window and makes it the active one, so that focus moves.
inline void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window);
}

// For tests that open data files through the main window: while it lives,
// the data window shows and closes at once towards the design, choosing the
// given print range, as a user pressing "关闭" and "确定" would (no sheet
// selector, no field placement).
class ScopedDataWindowRunner {
 public:
  explicit ScopedDataWindowRunner(int range = 3) {
    TfmInputData::SetRunner([range](TfmInputData& w) {
      w.Links = {};
      w.ExecDialog = [range](QDialog& d) {
        auto* r = qobject_cast<TfmDataRange*>(&d);
        if (!r) return int(QDialog::Rejected);
        (range == 1 ? r->rbSelected() : range == 2 ? r->rbGroup() : r->rbAll())->setChecked(true);
        return int(QDialog::Accepted);
      };
      w.show();
      w.CloseToDesign();
    });
  }
  ~ScopedDataWindowRunner() { TfmInputData::SetRunner(nullptr); }
  ScopedDataWindowRunner(const ScopedDataWindowRunner&) = delete;
  ScopedDataWindowRunner& operator=(const ScopedDataWindowRunner&) = delete;
};

}  // namespace ornis::test
