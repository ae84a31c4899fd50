// The report dialog, its progress window and its preview window, driven
// through their controls with real mouse and key events; the dialog's
// records from a real data file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "core/Prompts.h"
#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "print/TdzPreview.h"
#include "ui/report/DataPreview.h"
#include "ui/report/DataPrintProg.h"
#include "ui/report/PrintDataRange.h"

using namespace ornis;

namespace {

// Text height rule used by the dialog and by BuildReport: a quarter of the font's point size, so a
// 12 pt font gives 3, without measuring any text.
Extended QuarterOfPoints(const TdzFont& font) { return font.Size / 4.0L; }

// Rows are numbered from 1: Checked 0, Member_No i, Name i, Phone 010-i, Group_No 1; of these five
// columns the dialog offers only Name and Phone.
TReportRowTable People(int count) {
  std::vector<QStringList> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back({QStringLiteral("0"), QString::number(i), QStringLiteral("Name %1").arg(i),
                    QStringLiteral("010-%1").arg(i), QStringLiteral("1")});
  return TReportRowTable({QStringLiteral("Checked"), QStringLiteral("Member_No"), QStringLiteral("Name"),
                          QStringLiteral("Phone"), QStringLiteral("Group_No")},
                         rows);
}

// The texts of the list's rows, in order.
QStringList Items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Check boxes and radio buttons take clicks on their box, push buttons anywhere.
void Click(QWidget* w) {
  const bool box = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
  QTest::mouseClick(w, Qt::LeftButton, {}, box ? QPoint(6, w->height() / 2) : w->rect().center());
}

void DoubleClickRow(QListWidget* list, int row) {
  // The single press makes the row current first, then the double click is sent to the viewport,
  // which is where the list receives mouse events.
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Member order matters: records is built before the dialog that takes it, and the prompts exist
// before installed and outlive it.
struct DialogFixture {
  ScriptedPrompts prompts;
  ScopedPrompts installed{&prompts};
  TReportRowTable records = People(100);
  TfmPrintDataRange dialog{records, 3};
  std::vector<int> shownPages;

  DialogFixture() {
    // Both hooks are replaced: text height by the fixed rule, and the preview window by recording
    // the page count of each preview, so Preview clicks open no window.
    dialog.TextHeight = QuarterOfPoints;
    dialog.ShowPreview = [this](TdzPreview& p) { shownPages.push_back(p.PageCount()); };
    dialog.show();
  }
};

}  // namespace

TEST(ReportDialog, ShowingTheDialog) {
  DialogFixture f;
  TfmPrintDataRange& d = f.dialog;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("数据打印"));
  EXPECT_EQ(d.Pages()->tabText(0), QStringLiteral("报告模板"));
  EXPECT_EQ(d.Pages()->tabText(1), QStringLiteral("报告设计"));
  // The fixed fields are not offered.
  EXPECT_EQ(Items(d.AllFields()), (QStringList{QStringLiteral("Name"), QStringLiteral("Phone")}));
  // The range 3 passed by the fixture gives the all-groups, all-members text.
  EXPECT_EQ(d.RangeLabel()->text(), QStringLiteral("全部组,全部成员"));
  EXPECT_EQ(d.RowHeight()->value(), 4);
  EXPECT_EQ(d.LeftMargin()->value(), 15);
  EXPECT_EQ(d.TopMargin()->value(), 20);
  EXPECT_EQ(d.TitleEdit()->text(), QStringLiteral("Pavorin Report"));
  EXPECT_EQ(d.PaperSize()->currentText(), QStringLiteral("A4"));
  EXPECT_TRUE(d.Portrait()->isChecked());
  EXPECT_TRUE(d.FirstPageOnly()->isChecked());
  EXPECT_EQ(d.HeaderAlignment()->currentText(), QStringLiteral("居中"));
  EXPECT_EQ(d.FooterCaption()->text(), QStringLiteral("Page {PAGE} / {NUMPAGES},   {DATE}  {TIME}"));
  // Nothing chosen: no preview, no save, no column properties.
  EXPECT_FALSE(d.PreviewButton()->isEnabled());
  EXPECT_FALSE(d.SaveButton()->isEnabled());
  EXPECT_FALSE(d.ColumnTitle()->isEnabled());
  EXPECT_FALSE(d.RemoveAllButton()->isEnabled());

  const struct {
    int range;
    const char* text;
  } ranges[] = {{1, "选定的成员"}, {2, "当前组成员"}, {0, "当前组成员"}, {3, "全部组,全部成员"}};
  for (const auto& r : ranges) {
    TfmPrintDataRange other(f.records, r.range);
    EXPECT_EQ(other.RangeLabel()->text(), QString::fromUtf8(r.text)) << r.range;
  }
}

TEST(ReportDialog, ChoosingMovingAndEditingColumns) {
  DialogFixture f;
  TfmPrintDataRange& d = f.dialog;
  // On the design tab, Add takes the current all-fields row (Name, row 0) and moves the selection
  // down, so the double click on row 1 adds Phone.
  d.Pages()->setCurrentIndex(1);
  Click(d.AddButton());
  // The selection in the all-fields list moved one down.
  EXPECT_EQ(d.AllFields()->currentRow(), 1);
  DoubleClickRow(d.AllFields(), 1);
  ASSERT_EQ(d.Report().Columns.size(), 2u);
  EXPECT_EQ(Items(d.ChosenFields()), (QStringList{QStringLiteral("Name"), QStringLiteral("Phone")}));
  // A column added from the list carries NewColumn's defaults.
  EXPECT_EQ(d.Report().Columns[1], NewColumn(QStringLiteral("Phone")));
  EXPECT_TRUE(d.PreviewButton()->isEnabled());
  EXPECT_TRUE(d.SaveButton()->isEnabled());

  // The selected column's properties.
  d.ChosenFields()->setCurrentRow(1);
  ASSERT_TRUE(d.ColumnTitle()->isEnabled());
  d.ColumnTitle()->selectAll();
  QTest::keyClicks(d.ColumnTitle(), QStringLiteral("Tel"));
  d.ColumnWidth()->setValue(42.5);
  d.ColumnGap()->setValue(1);
  Click(d.AlignCentre());
  const TdzColumnInfo& phone = d.Report().Columns[1];
  EXPECT_EQ(phone.ColumnHeaderName, QStringLiteral("Tel"));
  EXPECT_EQ(phone.ColumnWidth, 42.5L);
  EXPECT_EQ(phone.ColumnMargin, 1);
  // The single alignment choice sets both the cells and the header.
  EXPECT_EQ(phone.Alignment, raCentre);
  EXPECT_EQ(phone.ColumnHeaderAlignment, raCentre);
  // Fonts through the font chooser.
  d.ChooseFont = [](const TdzFont& f) -> std::optional<TdzFont> {
    TdzFont g = f;
    g.Size = 14;
    g.Style = 1;
    return g;
  };
  Click(d.ColumnFontButton());
  EXPECT_EQ(d.Report().Columns[1].FontSize, 14);
  EXPECT_EQ(d.Report().Columns[1].FontStyle, 1);
  Click(d.HeaderFontButton());
  EXPECT_EQ(d.Report().Info.HeaderFontSize, 14);

  // Up and down; then remove and remove all.
  EXPECT_FALSE(d.DownButton()->isEnabled());
  Click(d.UpButton());
  EXPECT_EQ(Items(d.ChosenFields()), (QStringList{QStringLiteral("Phone"), QStringLiteral("Name")}));
  EXPECT_EQ(d.Report().Columns[0].ColumnHeaderName, QStringLiteral("Tel"));
  EXPECT_EQ(d.ChosenFields()->currentRow(), 0);
  Click(d.DownButton());
  EXPECT_EQ(d.Report().Columns[1].ColumnHeaderName, QStringLiteral("Tel"));
  // Down put Tel back at row 1 as the current row, so Remove takes it and leaves Name.
  Click(d.RemoveButton());
  EXPECT_EQ(Items(d.ChosenFields()), (QStringList{QStringLiteral("Name")}));
  ASSERT_EQ(d.Report().Columns.size(), 1u);
  Click(d.RemoveAllButton());
  EXPECT_TRUE(d.Report().Columns.empty());
  // With no columns left, preview and the column editors are disabled again.
  EXPECT_FALSE(d.PreviewButton()->isEnabled());
  EXPECT_FALSE(d.ColumnWidth()->isEnabled());

  // Page settings.
  d.RowHeight()->setValue(6);
  d.RightMargin()->setValue(12.5);
  d.TitleEdit()->clear();
  QTest::keyClicks(d.TitleEdit(), QStringLiteral("Club"));
  // Landscape stores orientation 1; the paper combo's index is the TdzPaperSize value.
  Click(d.Landscape());
  d.PaperSize()->setCurrentIndex(static_cast<int>(TdzPaperSize::B5));
  // Both check boxes start checked, so one click clears each: the footer caption is disabled and
  // OddEvenBackColor is off.
  Click(d.FooterVisible());
  EXPECT_FALSE(d.FooterCaption()->isEnabled());
  Click(d.Shading());
  const TdzPreviewInfo& p = d.Report().Info;
  EXPECT_EQ(p.RowHeight, 6);
  EXPECT_EQ(p.RightMargin, 12.5L);
  EXPECT_EQ(p.Title, QStringLiteral("Club"));
  EXPECT_EQ(p.Orientation, 1);
  EXPECT_EQ(p.PaperSize, TdzPaperSize::B5);
  EXPECT_FALSE(p.FooterVisible);
  EXPECT_FALSE(p.OddEvenBackColor);
}

TEST(ReportDialog, TemplatesOfTheCatalogueOpenAndSave) {
  DialogFixture f;
  TfmPrintDataRange& d = f.dialog;
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Template"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // Entries give a name, description, picture and file relative to the folder: the second names
  // files that do not exist, and the third reaches out of the folder through ../, where
  // outside.dgp does exist.
  TReportTemplate phone;
  phone.Info.Title = QStringLiteral("Phones");
  phone.Columns = {NewColumn(QStringLiteral("Name")), NewColumn(QStringLiteral("Phone"))};
  QString error;
  ASSERT_TRUE(SaveTemplate(phone, folder + QStringLiteral("/phone.dgp"), &error));
  ASSERT_TRUE(SaveTemplate(phone, dir.filePath(QStringLiteral("outside.dgp")), &error));
  QImage picture(40, 60, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(folder + QStringLiteral("/phone.png")));
  d.SetTemplates({{QStringLiteral("Phone list"), QStringLiteral("Names and phones"), QStringLiteral("phone.png"),
                   QStringLiteral("phone.dgp")},
                  {QStringLiteral("Missing"), QString(), QStringLiteral("none.png"), QStringLiteral("none.dgp")},
                  {QStringLiteral("Outside"), QString(), QStringLiteral("../phone.png"), QStringLiteral("../outside.dgp")}},
                 folder);
  EXPECT_EQ(Items(d.TemplateList()),
            (QStringList{QStringLiteral("Phone list"), QStringLiteral("Missing"), QStringLiteral("Outside")}));
  // Row 0 is current after SetTemplates, so its description and picture show and Apply is enabled.
  EXPECT_TRUE(d.ApplyButton()->isEnabled());
  EXPECT_EQ(d.TemplateDescription()->text(), QStringLiteral("Names and phones"));
  EXPECT_FALSE(d.TemplatePicture()->pixmap().isNull());
  const struct {
    int row;
    bool apply;
  } rows[] = {{1, false}, {2, false}, {0, true}};
  for (const auto& r : rows) {
    d.TemplateList()->setCurrentRow(r.row);
    EXPECT_EQ(d.ApplyButton()->isEnabled(), r.apply) << r.row;
    EXPECT_EQ(d.TemplatePicture()->pixmap().isNull(), !r.apply) << r.row;
  }
  // Double click applies the template.
  DoubleClickRow(d.TemplateList(), 0);
  // Applying replaces the whole report with the file's contents and selects the first chosen
  // column.
  EXPECT_EQ(d.Report(), phone);
  EXPECT_EQ(d.ChosenFields()->currentRow(), 0);
  EXPECT_TRUE(d.PreviewButton()->isEnabled());

  // Save through the file chooser, and open it again after a change.
  const QString saved = dir.filePath(QStringLiteral("saved.dgp"));
  // The scripted prompts answer the file chooser with this path, so Save writes there without a
  // dialog.
  f.prompts.fileAnswers = {saved};
  Click(d.SaveButton());
  TReportTemplate back;
  ASSERT_TRUE(LoadTemplate(saved, back, &error));
  EXPECT_EQ(back, phone);
  // Removing all columns first means the equality after Open shows that the file was really read.
  Click(d.RemoveAllButton());
  f.prompts.fileAnswers = {saved};
  Click(d.OpenButton());
  EXPECT_EQ(d.Report(), phone);

  // A file outside the ranges is reported and changes nothing.
  const QString bad = dir.filePath(QStringLiteral("bad.dgp"));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("FieldName=Name\r\nFontSize=500\r\n");
  file.close();
  f.prompts.fileAnswers = {bad};
  Click(d.OpenButton());
  EXPECT_EQ(d.Report(), phone);
  std::vector<ScriptedPrompts::Message> errors;
  // Only prompts with the error title are counted, so other messages recorded earlier do not
  // affect the count.
  for (const auto& m : f.prompts.messages)
    if (m.title == kTitleError) errors.push_back(m);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(bad));
  // The error names both the file and the line.
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("第 2 行")));

  // The last template used is offered again by a new dialog.
  TfmPrintDataRange again(f.records, 3);
  ASSERT_TRUE(again.LastTemplateButton()->isEnabled());
  Click(again.LastTemplateButton());
  EXPECT_EQ(again.Report(), phone);
}

TEST(ReportDialog, PreviewPrintAndCsv) {
  DialogFixture f;
  TfmPrintDataRange& d = f.dialog;
  TReportTemplate report;
  report.Info.Title = QStringLiteral("Club");
  report.Columns = {NewColumn(QStringLiteral("Name")), NewColumn(QStringLiteral("Phone"))};
  // SetReport installs the template without the file chooser.
  d.SetReport(report);
  // 100 records are two pages: with "只预览首页" the preview holds one.
  Click(d.PreviewButton());
  Click(d.FirstPageOnly());
  Click(d.PreviewButton());
  EXPECT_EQ(f.shownPages, (std::vector<int>{1, 2}));

  // The preview window's print records every page and prints them under
  // the report's job title.
  TdzPreview preview;
  QString title;
  int pages = 0;
  // PrintPages stands in for printing and sees the finished preview, whose title joins the
  // dialog's title edit with the report title in brackets.
  d.PrintPages = [&](TdzPreview& p) {
    title = p.Title;
    pages = p.PageCount();
    return true;
  };
  d.PrintReport(preview);
  EXPECT_EQ(title, QStringLiteral("Pavorin Report [Club]"));
  EXPECT_EQ(pages, 2);

  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("r.csv"));
  f.prompts.fileAnswers = {csv};
  Click(d.CsvButton());
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The file holds a header row of the chosen columns, then one CRLF-ended line per record, all
  // 100, in record order.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFName,Phone\r\nName 1,010-1\r\n"));
  EXPECT_TRUE(bytes.endsWith("Name 100,010-100\r\n"));
}

TEST(ReportDialog, ProgressWindow) {
  TfmDataPrintProg progress;
  EXPECT_EQ(progress.windowTitle(), QStringLiteral("预览"));
  EXPECT_EQ(progress.windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(progress.windowFlags() & Qt::WindowStaysOnTopHint);
  progress.show();
  // The arguments are the page, the record reached and the record total, as the label shows.
  progress.ShowProgress(2, 70, 100);
  EXPECT_EQ(progress.TextLabel()->text(), QStringLiteral("页码: 2,  纪录: 70/100 作业中..."));
  progress.close();
  EXPECT_TRUE(progress.isVisible());  // the close box does nothing
  EXPECT_FALSE(progress.StopRequested());
  Click(progress.StopButton());
  // Stop sets the flag that StopRequested reads and disables itself, so it can be pressed only
  // once.
  EXPECT_TRUE(progress.StopRequested());
  EXPECT_FALSE(progress.StopButton()->isEnabled());
}

TEST(ReportDialog, PreviewWindowPagesAndPrint) {
  TdzPreview preview;
  TReportRowTable records = People(150);
  TReportTemplate report;
  report.Columns = {NewColumn(QStringLiteral("Name"))};
  // Under the quarter-point height, 150 one-column records fill three pages, and the window opens
  // on page 1.
  BuildReport(preview, report, records, false, nullptr, QuarterOfPoints);
  ASSERT_EQ(preview.PageCount(), 3);
  TfmDataPreview window(preview);
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("打印预览"));
  EXPECT_GE(window.minimumWidth(), 610);
  EXPECT_EQ(window.StatusBar()->currentMessage(), QStringLiteral("页: 1 of 3"));
  // First and Prior are disabled on page 1, Next and Last on the last page; the status bar shows
  // the page of the count.
  EXPECT_FALSE(window.FirstAction()->isEnabled());
  EXPECT_TRUE(window.LastAction()->isEnabled());
  window.NextAction()->trigger();
  EXPECT_EQ(window.StatusBar()->currentMessage(), QStringLiteral("页: 2 of 3"));
  EXPECT_TRUE(window.PriorAction()->isEnabled());
  window.LastAction()->trigger();
  EXPECT_FALSE(window.NextAction()->isEnabled());
  // Navigation moves the page number of the preview the window was given.
  EXPECT_EQ(preview.PageNumber(), 3);
  window.ZoomInAction()->trigger();
  // Zooming in leaves fit-to-window mode.
  EXPECT_FALSE(window.FitAction()->isChecked());
  bool printed = false;
  // The hook checks that the window is already hidden when it runs; the dialog then ends Accepted.
  window.OnPrint = [&] {
    printed = true;
    EXPECT_FALSE(window.isVisible());
  };
  window.PrintAction()->trigger();
  EXPECT_TRUE(printed);
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

// The dialog's own member table: the data window's range and order, read
// again for every report.
TEST(ReportDialog, MemberTableRecords) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("club.sqlite"));
  // Creates the data file with the group table, a member table whose extra columns are Name and
  // Memo, and the member index.
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement(QStringLiteral("[Name] VARCHAR(20), [Memo] MEMO")));
    c.ExecuteSql(kCreateMemberIndex);
  });
  DataConnection connection(QStringLiteral("report-test"));
  connection.Open(path);
  const qint64 g1 = connection.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("A")}});
  const qint64 g2 = connection.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("B")}});
  const struct {
    qint64 group;
    const char* name;
    bool checked;
  } members[] = {{g1, "Cho", true}, {g2, "Ahn", false}, {g1, "Bae", false}, {g2, "Kim", true}};
  for (const auto& m : members)
    connection.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), m.group},
                                        {QStringLiteral("Name"), QString::fromUtf8(m.name)},
                                        {QStringLiteral("Checked"), m.checked},
                                        {QStringLiteral("Memo"), QStringLiteral("x\r\ny")}});
  const struct {
    int range;
    qint64 group;
    const char* order;
    QStringList names;
  } rows[] = {
      {3, 0, "Name", {"Ahn", "Bae", "Cho", "Kim"}},
      {1, 0, "Name", {"Cho", "Kim"}},
      {2, g2, "Name", {"Ahn", "Kim"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.range);
    TMemberTableRecords records(connection, row.range, static_cast<int>(row.group), QString::fromUtf8(row.order));
    // The offered fields leave out the fixed member columns and keep Name and Memo in table order.
    EXPECT_EQ(OfferedReportFields(records.FieldNames()), (QStringList{QStringLiteral("Name"), QStringLiteral("Memo")}));
    const int name = static_cast<int>(records.FieldNames().indexOf(QStringLiteral("Name")));
    QStringList seen;
    // Records are walked with First, Eof and Next, and fields are read by column index.
    for (records.First(); !records.Eof(); records.Next()) seen << records.FieldText(name);
    EXPECT_EQ(seen, row.names);
    EXPECT_EQ(records.RecordCount(), row.names.size());
  }
  // A record added after the dialog opened is in the next report.
  TMemberTableRecords all(connection, 3, 0, QStringLiteral("Name"));
  connection.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), g1}, {QStringLiteral("Name"), QStringLiteral("Lee")}});
  TdzPreview preview;
  TReportTemplate report;
  report.Columns = {NewColumn(QStringLiteral("Name")), NewColumn(QStringLiteral("Memo"))};
  const TReportBuildResult result = BuildReport(preview, report, all, false, nullptr, QuarterOfPoints);
  EXPECT_EQ(result.Records, 5);
  bool memo = false;
  for (const auto& o : preview.Page(1).Objects)
    if (const auto* t = dynamic_cast<const TdzTextBoxObject*>(o.get())) memo |= t->Text == QStringLiteral("x y");
  EXPECT_TRUE(memo);
}

// The catalogue built with the program lists the shipped templates, and the
// staged template folder holds their files and sample pages.
TEST(ReportDialog, CatalogueTemplates) {
  // ORNIS_BINARY_DIR comes from the build; the catalogue and its Template folder are staged under
  // it.
  const QString home = QStringLiteral(ORNIS_BINARY_DIR "/src/share/ornisflex/");
  DataConnection catalogue(QStringLiteral("report-catalogue"));
  catalogue.Open(home + QStringLiteral("Pavorin.sqlite"), true);
  // Three templates are expected; the first entry's name and the third entry's file are checked.
  const std::vector<TReportTemplateEntry> entries = ReadReportTemplates(&catalogue);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name, QStringLiteral("地址列表"));
  EXPECT_EQ(entries[2].File, QStringLiteral("report-member-list.dgp"));
  ScriptedPrompts prompts;
  ScopedPrompts installed(&prompts);
  TReportRowTable records = People(3);
  TfmPrintDataRange dialog(records, 3);
  // Each entry must find its picture, description and template file in this folder, so every row
  // applies with no error prompt.
  dialog.SetTemplates(&catalogue, home + QStringLiteral("Template/"));
  dialog.show();
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    dialog.TemplateList()->setCurrentRow(row);
    EXPECT_TRUE(dialog.ApplyButton()->isEnabled());
    EXPECT_FALSE(dialog.TemplatePicture()->pixmap().isNull());
    EXPECT_FALSE(dialog.TemplateDescription()->text().isEmpty());
    Click(dialog.ApplyButton());
    EXPECT_FALSE(dialog.Report().Columns.empty());
  }
  EXPECT_TRUE(prompts.messages.empty());
  // Without a catalogue the list is empty.
  EXPECT_TRUE(ReadReportTemplates(nullptr).empty());
}
