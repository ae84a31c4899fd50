// Mail merge through the main window: a data file opened with the database
// menu's open command shows its members in the grid, data fields follow the
// grid's record, and printing makes one label per member with the UDF serial
// advancing per label; the record current before printing is current again.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "data/CursorTableModel.h"
#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "data/DataModule.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "objects/DataDialogs.h"
#include "objects/DataField.h"
#include "objects/FxLabel.h"
#include "objects/ObjectDialogs.h"
#include "sheets/DefaultProduct.h"
#include "data/DataModule.h"
#include "ui/MainWindow.h"
#include "ui/PrintDriver.h"
#include "ui/dialogs/DataTableDock.h"

using namespace ornis;

namespace {

// Field dialogs that pick the field the test names.
class PickingDialogs : public TObjectDialogs, public TDataDialogs {
 public:
  bool EditLabel(const QString&, TLabelDialogValues&) override { return false; }
  // Stores what the field dialog would list, as filtered by FieldDialogChoices, then answers with
  // the field the test set beforehand. Returning true means the user accepted, so the designer
  // goes on to create the data field.
  bool EditField(TFieldDialogValues& v) override {
    offered = FieldDialogChoices(v.FieldNames);
    v.DataField = field;
    return true;
  }
  // Each FX label prints "No." and a serial that starts at 1 and rises by 1 per label. This is why
  // the merged PDF reads No.1 to No.5 across the five members.
  bool EditFxLabel(const QString&, TFxLabelDialogValues& v) override {
    v.TokenStr = QStringLiteral("No.{SERIALNO}");
    v.StartNo = 1;
    v.StepNo = 1;
    return true;
  }
  // Set by the test before each CreateObjectInRect call, because EditField reads it at the moment
  // the object is made.
  QString field;
  // Holds the choices from the most recent EditField call. With the people file it excludes the
  // bookkeeping columns Checked, Member_No and Group_No.
  QStringList offered;
};

// Writes five members into a single group named "All", in the order Alder to Elm. The tests depend
// on that order: the grid shows 5 rows and the first record is Alder.
QString MakePeopleFile(const QString& folder) {
  const QString path = folder + QStringLiteral("/people.sqlite");
  // The lambda gets the new file's connection and builds the whole schema: the group table, the
  // member table with two extra columns (姓名 and City), and the member index.
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement(QStringLiteral("[姓名] VARCHAR(40), [City] VARCHAR(40)")));
    c.ExecuteSql(kCreateMemberIndex);
    // The group's new row id becomes Group_No for every member, so all five belong to the one
    // group.
    const qint64 group = c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("All")}});
    const char* people[][2] = {{"Alder", "Oslo"}, {"Birch", "Bergen"}, {"Cedar", "Tromso"},
                               {"Dogwood", "Narvik"}, {"Elm", "Molde"}};
    for (const auto& p : people)
      c.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), group},
                                 {QStringLiteral("姓名"), QString::fromLatin1(p[0])},
                                 {QStringLiteral("City"), QString::fromLatin1(p[1])}});
  });
  return path;
}

// The -layout flag keeps columns side by side, so two labels printed across one row come out on
// one text line. "-" sends the text to standard output. If pdftotext cannot start or run, the
// result is empty and the comparisons fail.
QString PdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct DataFieldMerge : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  std::unique_ptr<TfmMain> w;
  PickingDialogs dialogs;
  void SetUp() override {
    // Removes the settings file so that recent files and other settings written by an earlier test
    // are not read back.
    QFile::remove(SettingsFilePath());
    // Sends message boxes and file choices to the scripted answers. It is created before the
    // window so the window never sees real prompts.
    scope = std::make_unique<ScopedPrompts>(&prompts);
    w = std::make_unique<TfmMain>(QString(), home.path());
    // A file opened for merging is linked whole.
    w->LinkDataWindow = [] {
      DataWindowOutcome o;
      o.linkToDesign = true;
      o.printRange = 3;
      o.groupNo = 0;
      return o;
    };
    // The default sheet product puts two labels across each row, which is the layout the PDF line
    // checks expect.
    w->Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
    w->Designer()->SetObjectDialogs(&dialogs);
  }
  // Members are destroyed in reverse order, so dialogs would be gone before w. Detaching the
  // dialogs and resetting the window here keeps the designer from outliving the dialogs it points
  // to.
  void TearDown() override {
    w->Designer()->SetObjectDialogs(nullptr);
    w.reset();
  }
  // Looks the dock up among the window's children; each test asserts it is present before using
  // it.
  TDataTableDock* Data() const { return w->findChild<TDataTableDock*>(); }
};

}  // namespace

TEST_F(DataFieldMerge, OpenPlacePreviewAndPrintOneLabelPerMember) {
  TdzDesigner& d = *w->Designer();
  // Without a data table the field tool makes nothing.
  EXPECT_EQ(d.CreateObjectInRect(otData, QRect(10, 10, 100, 14)), nullptr);

  const auto enabled = [&](const char* name) { return w->Action(QString::fromLatin1(name))->isEnabled(); };
  // With no data file open, closing the table and every record move must be disabled.
  for (const char* n : {"DataCloseCmd", "DataFirstCmd", "DataPrevCmd", "DataNextCmd", "DataLastCmd"})
    EXPECT_FALSE(enabled(n)) << n;

  // Queues the path as the answer to the file choice that DataFileOpenCmd asks for.
  prompts.fileAnswers.push_back(MakePeopleFile(home.path()));
  w->Action(QStringLiteral("DataFileOpenCmd"))->trigger();
  ASSERT_NE(Data(), nullptr);
  // On failure, prints the prompts that were shown so the reason for the failed open is visible.
  ASSERT_TRUE(Data()->Active()) << prompts.Texts().join(u'\n').toStdString();
  EXPECT_FALSE(Data()->Dock()->isHidden());
  EXPECT_EQ(Data()->Grid()->model()->rowCount(), 5);
  // The view command hides and shows the grid.
  QAction* grid = w->Action(QStringLiteral("ShowDataWindowCmd"));
  ASSERT_TRUE(grid->isChecked());
  // The first trigger unchecks the command and hides the dock; the second shows it again.
  grid->trigger();
  EXPECT_TRUE(Data()->Dock()->isHidden());
  grid->trigger();
  EXPECT_FALSE(Data()->Dock()->isHidden());

  dialogs.field = QStringLiteral("姓名");
  // A data field can be made now that a table is open; PickingDialogs answers with 姓名.
  auto* name = dynamic_cast<TDZData*>(d.CreateObjectInRect(otData, QRect(10, 10, 100, 14)));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(dialogs.offered, QStringList({"姓名", "City"}));
  dialogs.field = QStringLiteral("City");
  auto* city = dynamic_cast<TDZData*>(d.CreateObjectInRect(otData, QRect(10, 40, 100, 14)));
  ASSERT_NE(city, nullptr);
  ASSERT_NE(dynamic_cast<TDZFxLabel*>(d.CreateObjectInRect(otFxLabel, QRect(10, 70, 150, 14))), nullptr);
  // A new field shows the cursor's current record, which is the first member.
  EXPECT_EQ(name->Caption(), QStringLiteral("Alder"));

  // The data moves are enabled by where the record stands.
  EXPECT_TRUE(enabled("DataCloseCmd"));
  // On the first record there is nothing before it, so First and Prev are disabled.
  EXPECT_FALSE(enabled("DataFirstCmd"));
  EXPECT_FALSE(enabled("DataPrevCmd"));
  EXPECT_TRUE(enabled("DataNextCmd"));
  EXPECT_TRUE(enabled("DataLastCmd"));
  w->Action(QStringLiteral("DataNextCmd"))->trigger();
  // After one Next the cursor has a record behind it, so Prev becomes enabled.
  EXPECT_TRUE(enabled("DataPrevCmd"));

  // The grid and the data moves move the record the fields show.
  w->Action(QStringLiteral("DataLastCmd"))->trigger();
  EXPECT_EQ(name->Caption(), QStringLiteral("Elm"));
  EXPECT_FALSE(enabled("DataNextCmd"));
  EXPECT_FALSE(enabled("DataLastCmd"));
  EXPECT_TRUE(enabled("DataFirstCmd"));
  // The grid's current row follows the cursor: Elm is the fifth member, which is zero-based row 4.
  EXPECT_EQ(Data()->Grid()->currentIndex().row(), 4);
  // Picking grid row 1 moves the cursor, and both fields update to Birch and Bergen.
  Data()->Grid()->setCurrentIndex(Data()->Grid()->model()->index(1, 0));
  EXPECT_EQ(name->Caption(), QStringLiteral("Birch"));
  EXPECT_EQ(city->Caption(), QStringLiteral("Bergen"));

  const QString pdf = home.filePath(QStringLiteral("merge.pdf"));
  // Replaces the print dialog so that printing writes straight to this PDF file.
  w->ChoosePrintTarget = [&](TdzPreview&) { return TPrintTarget{TPrintTarget::PdfFile, pdf}; };
  // Kept in scope for the whole FilePrint call.
  test::PrintDriver driver;
  w->FilePrint();
  ASSERT_TRUE(QFile::exists(pdf)) << prompts.Texts().join(u'\n').toStdString();
  const QString text = PdfText(pdf);
  // Two labels across: each line holds the values of two members in label order.
  QStringList lines;
  // Drops empty lines and collapses runs of spaces, so the two columns compare as single-spaced
  // words.
  for (const QString& line : text.split(u'\n'))
    if (!line.trimmed().isEmpty()) lines << line.simplified();
  // With two labels across, five members fill three rows and the last row holds one label (Elm,
  // Molde, No.5). The serial goes up once per label, not once per row.
  EXPECT_EQ(lines, QStringList({"Alder Birch", "Oslo Bergen", "No.1 No.2", "Cedar Dogwood", "Tromso Narvik",
                                "No.3 No.4", "Elm", "Molde", "No.5"}));
  // Birch was grid row 1 before printing and RecNo counts from 1, so 2 shows the record from
  // before the print is current again.
  EXPECT_EQ(Data()->Cursor()->RecNo(), 2);
  EXPECT_EQ(name->Caption(), QStringLiteral("Birch"));

  // Closing the table leaves the fields unbound and the print kind on labels.
  w->Action(QStringLiteral("DataCloseCmd"))->trigger();
  EXPECT_FALSE(Data()->Active());
  // The dock is hidden even though ShowDataWindowCmd was left checked.
  EXPECT_TRUE(Data()->Dock()->isHidden());  // no table, no grid, whatever the command says
  // An unbound field shows its field name in brackets instead of a value.
  EXPECT_EQ(name->Caption(), QStringLiteral("[姓名]"));
  EXPECT_EQ(d.PrintSettings.PrintKind, pkLabels);
  EXPECT_EQ(d.PrintSettings.DataSet, nullptr);
  for (const char* n : {"DataCloseCmd", "DataFirstCmd", "DataPrevCmd", "DataNextCmd", "DataLastCmd"})
    EXPECT_FALSE(enabled(n)) << n;
}

TEST_F(DataFieldMerge, AFileWithoutMembersIsOfferedForConversionAndTheOpenTableStays) {
  const QString people = MakePeopleFile(home.path());
  prompts.fileAnswers.push_back(people);
  w->Action(QStringLiteral("DataFileOpenCmd"))->trigger();
  ASSERT_TRUE(Data()->Active());

  // This file holds only the group table and no member table, which triggers the conversion
  // question.
  const QString path = home.filePath(QStringLiteral("other.sqlite"));
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion,
                           [](DataConnection& c) { c.ExecuteSql(kCreateGroupTable); });
  // Clears the prompts so that only the messages from this second open are counted.
  prompts.Clear();
  prompts.fileAnswers.push_back(path);
  prompts.yesNoAnswers.push_back(false);  // no conversion
  w->Action(QStringLiteral("DataFileOpenCmd"))->trigger();
  // Exactly two messages appear: the file choice and the conversion question. Nothing follows
  // after the No answer.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("数据文件打开"));  // the file choice
  EXPECT_EQ(prompts.messages[1].text, QStringLiteral("此文件不是 Ornis Flex 文件. 是否要转换它?"));
  ASSERT_TRUE(Data()->Active());
  // Refusing the conversion leaves the first file's table open and still active.
  EXPECT_EQ(Data()->FileName(), people);
  EXPECT_EQ(w->ActiveDataFile, people);
}

// One connection and one cursor: the grid, the fields, the data module and a
// print run see the same table, opened read-write on the module's connection.
TEST_F(DataFieldMerge, TheActiveTableIsTheDataModulesConnection) {
  // Opens the file by path, without going through the file choice prompt.
  w->OpenDataFile(MakePeopleFile(home.path()));
  ASSERT_TRUE(Data()->Active());
  // The dock's cursor and the window's member table are the same object.
  EXPECT_EQ(Data()->Cursor(), w->ActiveMemberTable());
  EXPECT_TRUE(w->DataModule().connData1.Connected());
  EXPECT_FALSE(w->DataModule().connData1.ReadOnly());
  // Opening the file puts it first in the recent data files list.
  EXPECT_EQ(w->Recent().dataFiles.FileNames().first(), Data()->FileName());
  w->CloseActiveData();
  EXPECT_FALSE(w->DataModule().connData1.Connected());
  EXPECT_EQ(w->ActiveMemberTable(), nullptr);
  EXPECT_FALSE(Data()->Active());
}

// A saved design carries its data link: opening it again opens the data file
// and moves nothing; a design naming a missing file says so and opens none.
TEST_F(DataFieldMerge, ASavedDesignReopensItsDataFile) {
  const QString people = MakePeopleFile(home.path());
  prompts.fileAnswers.push_back(people);
  w->Action(QStringLiteral("DataFileOpenCmd"))->trigger();
  ASSERT_TRUE(Data()->Active());
  // Sets the sort order that the saved design link should carry.
  w->DataIndexFields = QStringLiteral("[姓名]");
  const DesignDataLink link = w->DataLinkForSave();
  EXPECT_EQ(link.DataKind, QStringLiteral("DM_DATA"));
  EXPECT_EQ(link.DataFileName, people);
  EXPECT_EQ(link.DataGroupNo, 1);
  const QString design = home.filePath(QStringLiteral("merge.dgn"));
  ASSERT_TRUE(w->SaveDesign(*w->Designer(), design));

  // A second, separate window, so that reopening relies only on what the design file stores.
  TfmMain again(QString(), home.path());
  ASSERT_TRUE(again.OpenDesignFile(design));
  ASSERT_TRUE(again.DataTable()->Active());
  EXPECT_EQ(again.DataTable()->FileName(), people);
  EXPECT_EQ(again.ActiveDataFile, people);
  EXPECT_EQ(again.ActiveDataKind, QStringLiteral("DM_DATA"));
  EXPECT_EQ(again.DataIndexFields, QStringLiteral("[姓名]"));

  // Without an open table the file name is written empty.
  w->Action(QStringLiteral("DataCloseCmd"))->trigger();
  // With no table open, the saved link has an empty file name and group 0.
  EXPECT_TRUE(w->DataLinkForSave().DataFileName.isEmpty());
  EXPECT_EQ(w->DataLinkForSave().DataGroupNo, 0);

  // Clears the messages so the single warning about the missing file can be counted.
  prompts.messages.clear();
  DesignDataLink missing = link;
  missing.DataFileName = home.filePath(QStringLiteral("gone.sqlite"));
  TfmMain third(QString(), home.path());
  // The data file does not exist, so no table opens. The warning text is the path followed by the
  // "cannot open file" message.
  third.TakeOverDataLink(missing);
  EXPECT_FALSE(third.DataTable()->Active());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, kTitleWarning);
  EXPECT_EQ(prompts.messages[0].text, missing.DataFileName + QStringLiteral("无法打开文件."));
}

namespace {

// Two groups, some members checked for printing.
QString MakeGroupedFile(const QString& folder) {
  // Sorted by City the members are Birch (Bergen), Elm (Molde), Dogwood (Narvik), Alder (Oslo),
  // Cedar (Tromso). Range 1 keeps the checked members Elm, Dogwood and Alder. Range 2 keeps group
  // One, giving Elm, Alder and Cedar.
  const QString path = folder + QStringLiteral("/grouped.sqlite");
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement(QStringLiteral("[姓名] VARCHAR(40), [City] VARCHAR(40)")));
    c.ExecuteSql(kCreateMemberIndex);
    const qint64 g1 = c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("One")}});
    const qint64 g2 = c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("Two")}});
    struct Row {
      const char* name;
      const char* city;
      qint64 group;
      bool checked;
    };
    const Row rows[] = {{"Alder", "Oslo", g1, true},
                        {"Birch", "Bergen", g2, false},
                        {"Cedar", "Tromso", g1, false},
                        {"Dogwood", "Narvik", g2, true},
                        {"Elm", "Molde", g1, true}};
    for (const Row& r : rows)
      c.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), r.group},
                                 {QStringLiteral("Checked"), r.checked},
                                 {QStringLiteral("姓名"), QString::fromLatin1(r.name)},
                                 {QStringLiteral("City"), QString::fromLatin1(r.city)}});
  });
  return path;
}

// Splits the text on any whitespace, so label order can be compared without depending on the
// layout.
QStringList Words(const QString& text) { return text.simplified().split(u' ', Qt::SkipEmptyParts); }

}  // namespace

// A design saved with a range, a group and a sort order prints the same
// records in the same order from the window as from ornisflex-batch.
TEST_F(DataFieldMerge, TheWindowPrintsWhatTheBatchCommandPrintsForEveryRange) {
  const QString data = MakeGroupedFile(home.path());
  struct Case {
    int range;
    QStringList expected;  // label order: across, then down
  };
  const Case cases[] = {
      {1, {"Elm", "Dogwood", "Alder"}},                    // checked members, by city
      {2, {"Elm", "Alder", "Cedar"}},                      // group One, by city
      {3, {"Birch", "Elm", "Dogwood", "Alder", "Cedar"}},  // everyone, by city
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    // A separate window for each case, destroyed after saving, so the design is reopened the way a
    // user would reopen it.
    auto first = std::make_unique<TfmMain>(QString(), home.path());
    first->LinkDataWindow = w->LinkDataWindow;
    first->Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
    first->Designer()->SetObjectDialogs(&dialogs);
    first->OpenDataFile(data);
    ASSERT_NE(first->ActiveMemberTable(), nullptr) << prompts.Texts().join(u'\n').toStdString();
    // Reopens the member table with this case's range, group 1 and a sort by City. Group 1 is
    // "One", the first group inserted.
    first->ReopenActiveMemberTable(c.range, 1, QStringLiteral("[City]"));
    dialogs.field = QStringLiteral("姓名");
    ASSERT_NE(first->Designer()->CreateObjectInRect(otData, QRect(10, 10, 100, 14)), nullptr);
    const QString design = home.filePath(QStringLiteral("range%1.dgn").arg(c.range));
    ASSERT_TRUE(first->SaveDesign(*first->Designer(), design));
    // Detaches the fixture's dialogs before this window is destroyed, as TearDown does for w.
    first->Designer()->SetObjectDialogs(nullptr);
    first.reset();

    TfmMain again(QString(), home.path());
    ASSERT_TRUE(again.OpenDesignFile(design));
    EXPECT_EQ(again.DataFilterMode, c.range);
    // Opening a design, including its data link, must not mark the design as modified.
    EXPECT_FALSE(again.Designer()->Modified());
    const QString windowPdf = home.filePath(QStringLiteral("window%1.pdf").arg(c.range));
    again.ChoosePrintTarget = [&](TdzPreview&) { return TPrintTarget{TPrintTarget::PdfFile, windowPdf}; };
    test::PrintDriver driver;
    again.FilePrint();
    const QStringList fromWindow = Words(PdfText(windowPdf));

    const QString batchPdf = home.filePath(QStringLiteral("batch%1.pdf").arg(c.range));
    QProcess batch;
    // ORNIS_BATCH is the path of the batch program; it prints the saved design to batchPdf.
    batch.start(QStringLiteral(ORNIS_BATCH), {QStringLiteral("print"), design, QStringLiteral("-o"), batchPdf});
    ASSERT_TRUE(batch.waitForFinished(120000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    EXPECT_EQ(fromWindow, c.expected);
    // The batch run must print the same words, in the same order, as the window did.
    EXPECT_EQ(Words(PdfText(batchPdf)), fromWindow);
  }
}

TEST_F(DataFieldMerge, TheGridSortsByAClickedTitleAndDeletesAMemberOnlyAfterYes) {
  prompts.fileAnswers.push_back(MakePeopleFile(home.path()));
  w->Action(QStringLiteral("DataFileOpenCmd"))->trigger();
  ASSERT_TRUE(Data() && Data()->Active()) << prompts.Texts().join(u'\n').toStdString();
  QTableView* grid = Data()->Grid();
  QHeaderView* header = grid->horizontalHeader();
  // ColumnOfField returns the column index of the City field; the assert below requires a
  // non-negative value.
  const int cityColumn = static_cast<CursorTableModel*>(grid->model())->ColumnOfField(QStringLiteral("City"));
  ASSERT_GE(cityColumn, 0);
  // Name columns are 15 characters wide.
  EXPECT_EQ(grid->columnWidth(cityColumn), 15 * grid->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8);

  // Clears the modified flag so the check after the click can only be true because of the sort.
  w->Designer()->SetModified(false);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // Clicks 5 pixels inside the City header section. The window must be shown and exposed first so
  // the click lands on it.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(cityColumn) + 5, header->height() / 2));
  EXPECT_EQ(w->DataIndexFields, QStringLiteral("[City]"));
  EXPECT_TRUE(w->Designer()->Modified()) << "the design keeps the order";
  EXPECT_TRUE(header->isSortIndicatorShown());
  EXPECT_EQ(header->sortIndicatorSection(), cityColumn);
  const auto cityAt = [&](int row) { return grid->model()->index(row, cityColumn).data().toString(); };
  // Bergen sorts first and Tromso last among the five cities.
  EXPECT_EQ(cityAt(0), QStringLiteral("Bergen"));
  EXPECT_EQ(cityAt(4), QStringLiteral("Tromso"));

  // Delete asks; No keeps the member, Yes removes it.
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(0, cityColumn));
  // The first answer is No, so the member stays and there are still 5 rows.
  prompts.yesNoAnswers.push_back(false);
  QTest::keyClick(grid, Qt::Key_Delete);
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("确定要清除其成员吗?"));
  EXPECT_EQ(grid->model()->rowCount(), 5);
  prompts.yesNoAnswers.push_back(true);
  // Yes deletes the current row, Birch in Bergen, which makes Molde the first city.
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(grid->model()->rowCount(), 4);
  EXPECT_EQ(cityAt(0), QStringLiteral("Molde"));
  EXPECT_EQ(w->Designer()->ObjectCount(), 0) << "the surface's delete command did not run";
}
