// Makes the sample address book of the first run from its text form, with
// the program's own data code: the address-book layout comes from the
// catalogue's sample table, the file is made in one piece, and members are
// entered through a cursor as the member form enters them.
//
//   ornis-make-samples <catalogue.sqlite> <address-book.txt> <output.sqlite>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/DataModule.h"

using namespace ornis;

namespace {

// Position i of a '|'-separated member line is written to column kColumns[i], so the text format's
// field order is this array's order; fields past the fifteenth are ignored.
const char* const kColumns[] = {"이름", "집우편번호", "집주소", "집전화번호", "휴대폰", "전자우편", "회사명", "부서",
                                "직위", "회사전화", "회사우편번호", "회사주소", "생일", "존칭", "발송구분"};

// Appends and posts one member row on the members cursor; main links that cursor to the groups
// cursor by Group_No, so each member is entered after the group line above it has been posted.
void AddMember(DataCursor& members, const QStringList& fields) {
  members.Append();
  // A line with fewer fields leaves the remaining columns unset rather than failing.
  for (int i = 0; i < fields.size() && i < int(std::size(kColumns)); ++i)
    members.FieldByName(QString::fromUtf8(kColumns[i])).SetValue(fields[i]);
  // The mailing columns follow the mailing kind, as the member form fills them.
  const bool home = fields.value(14) != QStringLiteral("회사");
  // QStringList::value returns an empty string past the end, so a short line counts as home
  // mailing; e.g. "Kim|12345|Seoul" gets mailing zip "12345" and mailing address "Seoul".
  members.FieldByName(QStringLiteral("발송이름")).SetValue(fields.value(0));
  members.FieldByName(QStringLiteral("발송우편번호")).SetValue(home ? fields.value(1) : fields.value(10));
  members.FieldByName(QStringLiteral("발송주소")).SetValue(home ? fields.value(2) : fields.value(11));
  // The mailing company, department and title are written only for work mailing; home rows leave
  // them unset.
  if (!home) {
    members.FieldByName(QStringLiteral("발송회사")).SetValue(fields.value(6));
    members.FieldByName(QStringLiteral("발송부서")).SetValue(fields.value(7));
    members.FieldByName(QStringLiteral("발송직위")).SetValue(fields.value(8));
  }
  members.Post();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "usage: ornis-make-samples <catalogue.sqlite> <address-book.txt> <output.sqlite>\n");
    return 2;
  }
  try {
    QFile text(args[2]);
    if (!text.open(QIODevice::ReadOnly | QIODevice::Text)) throw DataError(QStringLiteral("cannot read ") + args[2]);
    // Text mode turns CRLF into LF before the split, and each line is trimmed below, so stray
    // spaces and carriage returns do not reach the fields.
    const QStringList lines = QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'));

    TfmDM dm{Folders()};
    dm.connPavorin.Open(args[1], true);
    // An old output is removed first so the file is made fresh; on any DataError it is removed
    // again in the catch, so a failed run leaves no half-made file.
    QFile::remove(args[3]);
    CreateDataFileAtomically(args[3], kDataFileApplicationId, kDataFileVersion,
                             [&](DataConnection& c) { dm.CreateAddressBookTables(c); });
    dm.connData1.Open(args[3]);
    DataCursor groups(&dm.connData1);
    groups.SetTableName(kGroupTable);
    groups.Open();
    DataCursor members(&dm.connData1);
    members.SetTableName(kMemberTable);
    members.SetMasterSource(&groups, QStringLiteral("Group_No"), QStringLiteral("Group_No"));
    members.Open();
    // All groups and members go in one transaction; a DataError thrown inside, such as a member
    // before any group, leaves through it to the catch below.
    dm.connData1.Transaction([&] {
      for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // Blank lines and lines starting with '#' are comments in the text form.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // A line "[Friends]" starts a group named "Friends"; mid(1, size - 2) drops both brackets.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
          groups.Append();
          groups.FieldByName(QStringLiteral("Group_Name")).SetValue(line.mid(1, line.size() - 2));
          groups.Post();
          continue;
        }
        // Members need a posted group to belong to, so a member line before the first "[...]" line
        // stops the run.
        if (groups.IsEmpty()) throw DataError(QStringLiteral("a member before the first group: ") + line);
        QStringList fields;
        for (const QString& f : line.split(QLatin1Char('|'))) fields << f.trimmed();
        AddMember(members, fields);
      }
    });
    // The data file is closed before the tool returns 0.
    dm.connData1.Close();
  } catch (const DataError& e) {
    std::fprintf(stderr, "ornis-make-samples: %s\n", e.Message().toLocal8Bit().constData());
    QFile::remove(args[3]);
    return 1;
  }
  return 0;
}
