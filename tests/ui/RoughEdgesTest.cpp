// What a new user meets first, with real widgets: the text colour in the font
// dialogs, one language on screen, the first start's sample data, file
// dialog filters and names, the barcode dialog's Enter key, recent-file
// menus, where dialogs open, auto size kept through a save, status panes
// that fit, and commands that are only enabled when they can act.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "core/ByteStream.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "data/Catalogue.h"
#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "data/DataModule.h"
#include "data/DataTexts.h"
#include "designer/Designer.h"
#include "objects/DataField.h"
#include "objects/Label.h"
#include "sheets/CatalogCopy.h"
#include "sheets/DefaultProduct.h"
#include "ui/ConfigDialog.h"
#include "ui/DesignerView.h"
#include "ui/DialogPlacement.h"
#include "ui/ElidedLabel.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"
#include "ui/StatusLine.h"
#include "ui/Translations.h"
#include "ui/commands/CommandTexts.h"
#include "ui/dialogs/BarcodeInfoDialog.h"
#include "ui/dialogs/DataFieldDialog.h"
#include "ui/dialogs/FontColourDialog.h"
#include "ui/dialogs/ShapeInfoDialog.h"
#include "ui/sheets/PvSheetView.h"
#include "ui/sheets/SelectSheet.h"

using namespace ornis;
using namespace ornis::cmdtext;

namespace {

struct RoughEdges : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  std::unique_ptr<TfmMain> w;
  void SetUp() override {
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    scope = std::make_unique<ScopedPrompts>(&prompts);
    w = Make();
  }
  void TearDown() override {
    w.reset();
    QFile::remove(RecentFilesFilePath());
  }
  std::unique_ptr<TfmMain> Make() {
    auto m = std::make_unique<TfmMain>(QString(), home.path());
    m->LinkDataWindow = [] {
      DataWindowOutcome o;
      o.linkToDesign = true;
      o.printRange = 3;
      return o;
    };
    return m;
  }
  static void OpenDesign(TfmMain& m) {
    m.Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
    m.CurrentFileName = m.ProgramFolders().DesignFolder + kNewDesignName + QStringLiteral(".dgn");
    m.UpdateCommands();
  }
  QString MakeDataFile() {
    const QString path = home.filePath(QStringLiteral("people.sqlite"));
    CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
      c.ExecuteSql(kCreateGroupTable);
      c.ExecuteSql(MemberTableStatement(QStringLiteral("[Name] VARCHAR(40)")));
      c.ExecuteSql(kCreateMemberIndex);
      const qint64 g = c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("All")}});
      for (const char* n : {"Alder", "Birch"})
        c.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), g}, {QStringLiteral("Name"), QString::fromLatin1(n)}});
    });
    return path;
  }
  // Runs action while handle(dialog) drives the modal dialog of type D that
  // it opens; false when no such dialog came up.
  template <typename D>
  static bool WithModal(const std::function<void()>& action, const std::function<void(D&)>& handle) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
        seen = true;
        handle(*d);
      } else if (QWidget* other = QApplication::activeModalWidget()) {
        other->close();
      }
    });
    action();
    return seen;
  }
};

// 1. The font dialog carries the text colour: chosen in the main window's
// font command it reaches the object and the saved file; the barcode
// dialog's colour lists act on its engine.
TEST_F(RoughEdges, TheFontDialogsColourReachesTheObjectAndTheFile) {
  w->show();
  OpenDesign(*w);
  TdzDesigner& d = *w->Designer();
  auto* label = dynamic_cast<TDZCustomLabel*>(d.CreateObject(otLabel));
  ASSERT_NE(label, nullptr);
  label->SetObjectBounds(5, 5, 40, 8);
  d.Select(label);
  ASSERT_TRUE(w->Action(QStringLiteral("FontCmd"))->isEnabled());
  const bool seen = WithModal<TFontColourDialog>([&] { w->Action(QStringLiteral("FontCmd"))->trigger(); },
                                                 [](TFontColourDialog& dialog) {
                                                   EXPECT_TRUE(dialog.ColourList()->isVisible());
                                                   dialog.ChooseColor = [](const QColor&) { return QColor(0, 128, 0); };
                                                   QTest::mouseClick(dialog.ColourPanel(), Qt::LeftButton);
                                                   QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
                                                 });
  ASSERT_TRUE(seen);
  EXPECT_EQ(label->Font().Color, 0x00008000u);
  const QString path = home.filePath(QStringLiteral("coloured.dgn"));
  ASSERT_TRUE(w->SaveDesign(d, path));
  auto again = Make();
  ASSERT_TRUE(again->OpenDesignFile(path));
  ASSERT_EQ(again->Designer()->ObjectCount(), 1);
  auto* read = dynamic_cast<TDZCustomLabel*>(again->Designer()->Objects().front().get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Font().Color, 0x00008000u);

  // A colour from the dialog's list, on a font of its own.
  TFontColourDialog dialog;
  TFont font;
  font.Name = QStringLiteral("Arial");
  font.Size = 14;
  font.Style = fsBold;
  dialog.SetFont(font);
  const int red = dialog.ColourList()->findData(0x0000FFu);
  ASSERT_GE(red, 0);
  dialog.ColourList()->setCurrentIndex(red);
  emit dialog.ColourList()->activated(red);
  EXPECT_EQ(dialog.Font().Color, 0x000000FFu);
  EXPECT_EQ(dialog.Font().Size, 14);
  EXPECT_EQ(dialog.Font().Style, fsBold);

  TfmBarCode barcode;
  ASSERT_TRUE(barcode.BackgroundList()->isEnabled());
  ASSERT_TRUE(barcode.LinesList()->isEnabled());
  const int blue = barcode.LinesList()->findData(0x00FF0000u);
  barcode.LinesList()->setCurrentIndex(blue);
  emit barcode.LinesList()->activated(blue);
  const int yellow = barcode.BackgroundList()->findData(0x0000FFFFu);
  barcode.BackgroundList()->setCurrentIndex(yellow);
  emit barcode.BackgroundList()->activated(yellow);
  EXPECT_EQ(barcode.EngineValues().LinesColor, 0x00FF0000u);
  EXPECT_EQ(barcode.EngineValues().BackgroundColor, 0x0000FFFFu);
}

// 2. Qt's own texts are in the language of the program's texts, and the
// program's messages that were English are too.
TEST_F(RoughEdges, OneLanguageOnScreen) {
  QTemporaryDir translations;
  EXPECT_EQ(InterfaceLanguage(translations.path(), QLocale(QStringLiteral("de_DE"))), QStringLiteral("zh_CN"));
  EXPECT_EQ(InterfaceLanguage(translations.path(), QLocale(QStringLiteral("zh_CN"))), QStringLiteral("zh_CN"));
  QFile ko(translations.filePath(QStringLiteral("ornisflex_ko.qm")));
  ASSERT_TRUE(ko.open(QIODevice::WriteOnly));
  ko.close();
  EXPECT_EQ(InterfaceLanguage(translations.path(), QLocale(QStringLiteral("ko_KR"))), QStringLiteral("ko"));

  ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QStringLiteral("zh_CN"), translations.path()));
  QMessageBox box(QMessageBox::Question, kTitleAsk, QStringLiteral("是否保存此设计?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  const QStringList english = {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel"),
                               QStringLiteral("Yes"), QStringLiteral("No")};
  for (QAbstractButton* b : box.buttons()) {
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_FALSE(english.contains(b->text()));
  }
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
  const std::unique_ptr<QFileDialog> files =
      QtPrompts::MakeOpenDialog(nullptr, QStringLiteral("设计文件打开"), kDesignFilter, home.path());
  files->setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_NE(files->labelText(QFileDialog::FileType), QStringLiteral("Files of type:"));
  EXPECT_NE(files->labelText(QFileDialog::Reject), QStringLiteral("Cancel"));

  // The reader's detail of a damaged design reads in the same language.
  const QByteArray bytes("ab");
  ByteReader reader(bytes);
  try {
    reader.Skip(10);
    FAIL() << "no error";
  } catch (const FormatError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("数据意外结束: 还需要 10 个字节, 只剩 2 个 (位于第 0 字节)"));
  }
  // A damaged design: the message, then the reason in parentheses.
  const QString damaged = home.filePath(QStringLiteral("damaged.dgn"));
  {
    OpenDesign(*w);
    w->Designer()->CreateObject(otLabel)->SetObjectBounds(5, 5, 30, 8);
    ASSERT_TRUE(w->SaveDesign(*w->Designer(), damaged));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() - 10);
  }
  prompts.Clear();
  EXPECT_FALSE(w->OpenDesignFile(damaged));
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_TRUE(prompts.messages.back().text.startsWith(QStringLiteral("设计文件已损坏, 无法读取. (")))
      << prompts.messages.back().text.toStdString();
}

// 3. The first start copies the sample data files into the user's data
// folder; the options dialog shows real folders and the real extension.
TEST_F(RoughEdges, TheFirstStartCopiesTheSamplesAndTheOptionsShowRealFolders) {
  w.reset();
  QFile::remove(SettingsFilePath());
  ASSERT_TRUE(QDir(home.path()).mkpath(kSamplesFolderName));
  QFile sample(home.filePath(kSamplesFolderName + QStringLiteral("/Sample Address Book.sqlite")));
  ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
  sample.write("sample");
  sample.close();
  w = Make();
  const QString copied = w->ProgramFolders().DataFolder + QStringLiteral("Sample Address Book.sqlite");
  EXPECT_TRUE(QFileInfo::exists(copied)) << copied.toStdString();
  // A later start leaves the user's folder alone (a deleted sample stays deleted).
  QFile::remove(copied);
  w = Make();
  EXPECT_FALSE(QFileInfo::exists(copied));

  TfmConfig dialog(w->Settings(), QString(), QString(), QString());
  dialog.SetPersonalFolder(w->ProgramFolders().PersonalFolder);
  const QString design = QDir::toNativeSeparators(w->ProgramFolders().PersonalFolder + QStringLiteral("Pavorin/Design"));
  EXPECT_EQ(dialog.DesignPathEdit()->text(), design);
  EXPECT_FALSE(dialog.DataPathEdit()->text().contains(QStringLiteral("我的文档")));
  QStringList labels;
  for (QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("一般数据文件 (*.sqlite):")));
  EXPECT_FALSE(labels.join(u' ').contains(QStringLiteral(".mdb")));
  // Folders left as shown keep their stored form; a typed folder is stored as typed.
  EXPECT_EQ(dialog.Values().defaultDesignPath, kDefaultDesignPath);
  dialog.DataPathEdit()->setText(home.filePath(QStringLiteral("mine")));
  EXPECT_EQ(dialog.Values().defaultDataPath, home.filePath(QStringLiteral("mine")));
  dialog.DefaultPathsButton()->click();
  EXPECT_EQ(dialog.Values().defaultDataPath, kDefaultDataPath);
}

// 4. Every filter of the program reaches Qt with its patterns; a new design
// is offered as 新设计.dgn; Enter confirms the barcode dialog.
TEST_F(RoughEdges, FiltersNamesAndTheEnterKey) {
  struct Row {
    QString filter;
    QStringList expected;
  };
  const Row rows[] = {
      {kDesignFilter, {"Pavorin Design File(*.dgn)", "Pavorin Design Template File(*.dgt)"}},
      {kClipFilter, {"Pavorin Design Clip File(*.clp)"}},
      {datatext::kDataFileFilter, {"Ornis Flex Data Files(*.sqlite)"}},
      {datatext::kCsvFilter, {"Text files (*.csv)", "All files (*.*)"}},
      {QStringLiteral("数据文件 (*.sqlite)"), {"数据文件 (*.sqlite)"}},
      {QStringLiteral("Bitmap Files(*.bmp)"), {"Bitmap Files(*.bmp)"}},
      {QStringLiteral("Bitmaps (*.bmp)|*.bmp|"), {"Bitmaps (*.bmp)"}},
      {QStringLiteral("Pictures|*.png;*.jpg"), {"Pictures (*.png *.jpg)"}},
      {QStringLiteral("TIFF (*.tif;*.tiff)|*.tif;*.tiff"), {"TIFF (*.tif *.tiff)"}},
      {QStringLiteral("All (*.a;*.b ...)|*.a;*.b;*.c"), {"All (*.a *.b *.c)"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.filter.toStdString());
    const std::unique_ptr<QFileDialog> dialog = QtPrompts::MakeOpenDialog(nullptr, QStringLiteral("t"), r.filter, home.path());
    EXPECT_EQ(dialog->nameFilters(), r.expected);
  }

  // Save As of a new design: the dialog opens in the design folder on 新设计.dgn.
  OpenDesign(*w);
  w->Designer()->SetModified(true);
  prompts.fileChoices.clear();
  w->Action(QStringLiteral("FileSaveAsCmd"))->trigger();
  ASSERT_EQ(prompts.fileChoices.size(), 1u);
  const QString preset = prompts.fileChoices[0].folder;
  EXPECT_EQ(QFileInfo(preset).fileName(), QStringLiteral("新设计.dgn"));
  const std::unique_ptr<QFileDialog> save =
      QtPrompts::MakeSaveDialog(nullptr, QStringLiteral("设计文件保存"), kDesignFilter, preset, QStringLiteral("dgn"));
  ASSERT_EQ(save->selectedFiles().size(), 1);
  EXPECT_EQ(QFileInfo(save->selectedFiles().first()).fileName(), QStringLiteral("新设计.dgn"));
  EXPECT_EQ(QDir(save->directory()).absolutePath(), QFileInfo(preset).absolutePath());
  // The data open command's filter: the list of every kind reaches Qt with
  // every pattern, not the abridged one of its name.
  prompts.fileChoices.clear();
  w->Action(QStringLiteral("DataFileOpenCmd"))->trigger();
  ASSERT_EQ(prompts.fileChoices.size(), 1u);
  const QStringList dataFilters = QtPrompts::ToQtFilter(prompts.fileChoices[0].filter).split(QStringLiteral(";;"));
  ASSERT_FALSE(dataFilters.isEmpty());
  EXPECT_FALSE(dataFilters.first().contains(QStringLiteral("...")));
  for (const char* pattern : {"*.sqlite", "*.csv", "*.db", "*.dbf"})
    EXPECT_TRUE(dataFilters.first().contains(QString::fromLatin1(pattern))) << pattern;
  EXPECT_TRUE(dataFilters.contains(QStringLiteral("Ornis Flex Data Files(*.sqlite)")));

  // Enter in the text box confirms the barcode dialog.
  TfmBarCode barcode;
  barcode.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&barcode));
  barcode.ContentEdit()->setFocus();
  QTest::keyClick(barcode.ContentEdit(), Qt::Key_Return);
  EXPECT_EQ(barcode.result(), QDialog::Accepted);
  EXPECT_FALSE(barcode.isVisible());
}

// 5. The recent menus are enabled and filled by the first save or open.
TEST_F(RoughEdges, RecentMenusFollowTheFirstSaveAndOpen) {
  auto* designs = w->findChild<QMenu*>(QStringLiteral("RecentDesignsMenu"));
  auto* data = w->findChild<QMenu*>(QStringLiteral("RecentDataMenu"));
  ASSERT_NE(designs, nullptr);
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(designs->isEnabled());
  EXPECT_FALSE(data->isEnabled());
  OpenDesign(*w);
  prompts.fileAnswers.push_back(home.filePath(QStringLiteral("first.dgn")));
  ASSERT_TRUE(w->FileSaveAs());
  EXPECT_TRUE(designs->isEnabled());
  ASSERT_EQ(designs->actions().size(), 1);
  EXPECT_EQ(designs->actions().front()->text(), QStringLiteral("&1 first.dgn"));

  w->OpenDataFile(MakeDataFile());
  ASSERT_NE(w->ActiveMemberTable(), nullptr);
  EXPECT_TRUE(data->isEnabled());
  ASSERT_EQ(data->actions().size(), 1);
  EXPECT_EQ(data->actions().front()->text(), QStringLiteral("&1 people.sqlite"));
}

// 6. The object dialogs belong to the main window and open over it, and no
// dialog opens off the main window's screen.
TEST_F(RoughEdges, DialogsOpenOverTheMainWindow) {
  w->resize(700, 580);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  TDialogPlacement placement(w.get());
  OpenDesign(*w);
  TDZGraphic* rect = w->Designer()->CreateObject(otRect);
  rect->SetObjectBounds(5, 5, 20, 10);
  w->Designer()->Select(rect);
  QWidget* owner = nullptr;
  QPoint centre;
  const bool seen = WithModal<TfmShapeInfo>([&] { w->Action(QStringLiteral("EditPropertyCmd"))->trigger(); },
                                            [&](TfmShapeInfo& dialog) {
                                              owner = dialog.parentWidget();
                                              centre = dialog.frameGeometry().center();
                                              dialog.reject();
                                            });
  ASSERT_TRUE(seen);
  EXPECT_EQ(owner, w.get());
  const QPoint mainCentre = w->frameGeometry().center();
  EXPECT_LE((centre - mainCentre).manhattanLength(), 40)
      << centre.x() << "," << centre.y() << " main " << mainCentre.x() << "," << mainCentre.y() << " "
      << w->frameGeometry().width() << "x" << w->frameGeometry().height();

  // A dialog placed off the screen comes back on it.
  const QRect area = w->screen()->availableGeometry();
  EXPECT_EQ(KeepOnScreen(QRect(-300, -50, 200, 100), area).topLeft(), area.topLeft());
  EXPECT_EQ(KeepOnScreen(QRect(area.right() - 10, 10, 200, 100), area).right(), area.right());
  const QRect inside(area.left() + 20, area.top() + 30, 200, 100);
  EXPECT_EQ(KeepOnScreen(inside, area), inside);
  // Any other dialog of the window opens centred over it the first time.
  QDialog plain(w.get());
  plain.resize(240, 120);
  plain.show();
  EXPECT_LE((plain.frameGeometry().center() - w->frameGeometry().center()).manhattanLength(), 4);
  EXPECT_EQ(plain.size(), QSize(240, 120));
  plain.hide();
  QDialog lost(w.get());
  lost.resize(200, 100);
  lost.move(area.left() - 500, area.top() - 500);
  lost.setAttribute(Qt::WA_Moved);
  lost.show();
  EXPECT_TRUE(area.contains(lost.frameGeometry().topLeft())) << lost.pos().x() << "," << lost.pos().y();
  lost.hide();
}

// 7. The data field's auto size survives the dialog, a save and a reopen:
// a clicked field starts ticked, a dragged one unticked, and the user's
// choice in the dialog is what stays.
TEST_F(RoughEdges, TheDataFieldKeepsItsAutoSize) {
  w->show();
  OpenDesign(*w);
  w->OpenDataFile(MakeDataFile());
  ASSERT_NE(w->ActiveMemberTable(), nullptr);
  TdzDesigner& d = *w->Designer();
  struct Row {
    bool clicked;  // the size mode the drawing gives
    bool shown;    // "自动对齐" as the dialog opens
    bool chosen;   // what the user leaves there
  };
  const Row rows[] = {{true, true, true}, {false, false, true}, {true, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "clicked " << r.clicked << " chosen " << r.chosen);
    d.DeleteAllObjects();
    TDZGraphic* made = nullptr;
    bool shown = !r.shown;
    ASSERT_TRUE(WithModal<TfmFieldInfo>([&] { made = d.CreateObjectInRect(otData, QRect(20, 20, 100, 14), r.clicked); },
                                        [&](TfmFieldInfo& dialog) {
                                          shown = dialog.AutoSizeBox()->isChecked();
                                          dialog.AutoSizeBox()->setChecked(r.chosen);
                                          dialog.accept();
                                        }));
    auto* field = dynamic_cast<TDZData*>(made);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(shown, r.shown);
    EXPECT_EQ(field->AutoSize(), r.chosen);
    EXPECT_EQ(field->WordWrap(), !r.chosen);
    const QString path = home.filePath(QStringLiteral("field.dgn"));
    ASSERT_TRUE(w->SaveDesign(d, path));
    auto again = Make();
    again->show();
    ASSERT_TRUE(again->OpenDesignFile(path));
    ASSERT_EQ(again->Designer()->ObjectCount(), 1);
    auto* read = dynamic_cast<TDZData*>(again->Designer()->Objects().front().get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AutoSize(), r.chosen);
    again->Designer()->Select(read);
    bool reopened = !r.chosen;
    ASSERT_TRUE(WithModal<TfmFieldInfo>([&] { again->Action(QStringLiteral("EditPropertyCmd"))->trigger(); },
                                        [&](TfmFieldInfo& dialog) {
                                          reopened = dialog.AutoSizeBox()->isChecked();
                                          dialog.reject();
                                        }));
    EXPECT_EQ(reopened, r.chosen);
  }
}

// 8. The status panes fit their texts; the zoom is shown and its entry checked.
TEST_F(RoughEdges, StatusPanesFitAndTheZoomIsShown) {
  w->resize(800, 600);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  auto* pane3 = w->findChild<QLabel*>(QStringLiteral("StatusPane3"));
  ASSERT_NE(pane3, nullptr);
  pane3->setText(PointerStatusLine(199.6L, 289.1L));
  QApplication::processEvents();
  EXPECT_GE(pane3->width(), pane3->fontMetrics().horizontalAdvance(pane3->text()));
  auto* pane2 = w->findChild<QLabel*>(QStringLiteral("StatusPane2"));
  pane2->setText(RecordStatusLine(123456, 123456));
  w->statusBar()->layout()->activate();
  QApplication::processEvents();
  EXPECT_GE(pane2->width(), pane2->fontMetrics().horizontalAdvance(pane2->text()));

  auto* pane1 = qobject_cast<TElidedLabel*>(w->findChild<QLabel*>(QStringLiteral("StatusPane1")));
  ASSERT_NE(pane1, nullptr);
  const QString longText = QString(QStringLiteral("很长的标签纸说明 ")).repeated(20);
  pane1->setText(longText);
  pane1->grab();
  EXPECT_TRUE(pane1->Elided());
  EXPECT_EQ(pane1->toolTip(), longText);
  pane1->setText(QStringLiteral("short"));
  pane1->grab();
  EXPECT_FALSE(pane1->Elided());
  EXPECT_TRUE(pane1->toolTip().isEmpty());

  auto* zoom = w->findChild<QLabel*>(QStringLiteral("StatusZoom"));
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->text(), QStringLiteral("100%"));
  const auto checked = [&] {
    QStringList out;
    for (QAction* a : w->ZoomEntries()->actions())
      if (a->isChecked()) out << a->text();
    return out;
  };
  EXPECT_EQ(checked(), QStringList{QStringLiteral("100%")});
  OpenDesign(*w);
  w->ZoomIn();
  EXPECT_EQ(zoom->text(), QStringLiteral("130%"));
  EXPECT_TRUE(checked().isEmpty());
  w->SetZoomEntry(150);
  EXPECT_EQ(zoom->text(), QStringLiteral("150%"));
  EXPECT_EQ(checked(), QStringList{QStringLiteral("150%")});
}

// 9. With no design, preview, print and the drawing tools are disabled in
// the menus and on the toolbars; without a data file the field tool is.
TEST_F(RoughEdges, NothingLooksEnabledThatDoesNothing) {
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  const auto buttonEnabled = [&](const char* name) {
    QAction* a = w->Action(QString::fromLatin1(name));
    for (QToolBar* bar : w->findChildren<QToolBar*>())
      if (QWidget* b = bar->widgetForAction(a)) return b->isEnabled();
    return a->isEnabled();
  };
  struct Row {
    const char* action;
    bool noDesign, design, designAndData;
  };
  const Row rows[] = {
      {"FilePreviewCmd", false, true, true}, {"FilePrintCmd", false, true, true},
      {"FilePrintRangeCmd", false, true, true}, {"DZLabelCmd", false, true, true},
      {"DZRectCmd", false, true, true}, {"DZBarcodeCmd", false, true, true},
      {"DZDataCmd", false, false, true}, {"DZNoSelectCmd", true, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    EXPECT_EQ(buttonEnabled(r.action), r.noDesign);
  }
  OpenDesign(*w);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    EXPECT_EQ(buttonEnabled(r.action), r.design);
  }
  w->OpenDataFile(MakeDataFile());
  ASSERT_NE(w->ActiveMemberTable(), nullptr);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    EXPECT_EQ(buttonEnabled(r.action), r.designAndData);
  }
}

}  // namespace

namespace {

QString HighlightedRow(QTableView* grid) {
  const QModelIndexList rows = grid->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? QString() : rows.first().data().toString();
}

// 7. The sheet selector: the highlighted type is the one OK applies, even
// after a drag over a grid that scrolled under the mouse; the landscape box
// turns the picture and shows in the summary.
TEST(RoughEdgesSelector, TheHighlightedRowIsTheAppliedProduct) {
  ornis::test::CatalogCopy c;
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
  TdzDesigner designer;
  TfmSelectSheet s(&c.conn, ornis::test::StagedImageFolder(), &designer);
  s.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  QTableView* types = s.dgTypeName();
  ASSERT_GE(types->model()->rowCount(), 3);
  // A grid that shows two rows and a half.
  types->setFixedHeight(types->horizontalHeader()->height() + types->verticalHeader()->defaultSectionSize() * 5 / 2 +
                        2 * types->frameWidth());
  QApplication::processEvents();
  const int rows = types->model()->rowCount();
  int cut = -1;
  for (int r = 0; r < rows && cut < 0; ++r) {
    const QRect v = types->visualRect(types->model()->index(r, 0));
    if (v.bottom() > types->viewport()->height()) cut = r;
  }
  ASSERT_GE(cut, 0);
  // Press on the visible part of the cut row, move a little, release.
  const QRect v = types->visualRect(types->model()->index(cut, 0));
  const QPoint at(v.center().x(), v.top() + 3);
  QTest::mousePress(types->viewport(), Qt::LeftButton, {}, at);
  QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(0, 2)), types->viewport()->mapToGlobal(QPointF(at + QPoint(0, 2))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(types->viewport(), &move);
  QTest::mouseRelease(types->viewport(), Qt::LeftButton, {}, at + QPoint(0, 2));
  QApplication::processEvents();
  s.ApplyToDesigner(designer);
  EXPECT_EQ(HighlightedRow(types), designer.Sheet().TypeName);

  // A selection that moves without the current row comes back to it.
  const QString applied = designer.Sheet().TypeName;
  const int other = cut == 0 ? 1 : 0;
  types->selectionModel()->select(types->model()->index(other, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QApplication::processEvents();
  EXPECT_EQ(HighlightedRow(types), applied);
  s.ApplyToDesigner(designer);
  EXPECT_EQ(designer.Sheet().TypeName, applied);

  // The landscape box: the picture turns, the summary says so.
  const QImage portrait = s.PreviewSheet()->grab().toImage();
  const QString summary = s.StatusBar()->currentMessage();
  s.cbLandScape()->setChecked(true);
  EXPECT_TRUE(s.PreviewSheet()->Landscape());
  EXPECT_EQ(s.StatusBar()->currentMessage(), summary + QStringLiteral("  [横向]"));
  EXPECT_NE(s.PreviewSheet()->grab().toImage(), portrait);
  s.cbLandScape()->setChecked(false);
  EXPECT_EQ(s.StatusBar()->currentMessage(), summary);
  EXPECT_EQ(s.PreviewSheet()->grab().toImage(), portrait);
}

}  // namespace
