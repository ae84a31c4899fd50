// The interface in English: under the English translation every window and
// dialog of the program shows no Chinese, Korean or Japanese text in its
// titles, labels, buttons, menus, tabs, tool tips, combo items and header
// labels (data shown in grids is the user's and excluded), and every
// translation the program ships is complete.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QTranslator>
#include <functional>
#include <memory>

#include "core/AppSettings.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "designer/Designer.h"
#include "designer/PreviewPreparation.h"
#include "print/TdzPreview.h"
#include "sheets/CatalogCopy.h"
#include "sheets/DefaultProduct.h"
#include "support/TestSupport.h"
#include "ui/ConfigDialog.h"
#include "ui/LabelInfoDialog.h"
#include "ui/MainWindow.h"
#include "ui/PrintProgress.h"
#include "ui/Translations.h"
#include "ui/about/About.h"
#include "ui/database/CreateDB.h"
#include "ui/database/ModifyDB.h"
#include "ui/database/ModifyFieldName.h"
#include "ui/datawindow/AddGroup.h"
#include "ui/datawindow/DataRange.h"
#include "ui/datawindow/FindSelect.h"
#include "ui/datawindow/GroupMerge.h"
#include "ui/datawindow/InputData.h"
#include "ui/datawindow/SelectProgress.h"
#include "ui/dialogs/BarcodeInfoDialog.h"
#include "ui/dialogs/BarcodeZipDialog.h"
#include "ui/dialogs/DataFieldDialog.h"
#include "ui/dialogs/FontColourDialog.h"
#include "ui/dialogs/FxLabelDialog.h"
#include "ui/dialogs/GradRectInfoDialog.h"
#include "ui/dialogs/ImageInfoDialog.h"
#include "ui/dialogs/ShapeInfoDialog.h"
#include "ui/dialogs/WordArtInfoDialog.h"
#include "ui/fieldpos/ApplyGubun.h"
#include "ui/image/LeadGetValue.h"
#include "ui/maze/MazeMaker.h"
#include "ui/position/PositionWindow.h"
#include "ui/postal/ZipCodeWindow.h"
#include "ui/preview/PreviewDialog.h"
#include "ui/print/PrintRange.h"
#include "ui/print/SetMargin.h"
#include "ui/report/DataPrintProg.h"
#include "ui/sheets/ModifyLists.h"
#include "ui/sheets/SelectSheet.h"
#include "ui/start/SelectWork.h"
#include "ui/wizard/LabelWizard.h"

using namespace ornis;

namespace {

const QString kTranslations = QStringLiteral(ORNIS_BINARY_DIR "/src/share/ornisflex/translations");

// Hangul (syllables and jamo), Han (with extension A and compatibility
// ideographs), kana, and the CJK punctuation and full-width forms that only
// appear beside them.
bool HasCjk(const QString& text) {
  // A single character class that is compiled once and shared by every call, so one matching code
  // point anywhere in the text is enough to flag it.
  static const QRegularExpression cjk(QStringLiteral(
      "[\\x{1100}-\\x{11FF}\\x{3000}-\\x{30FF}\\x{3130}-\\x{318F}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}"
      "\\x{AC00}-\\x{D7AF}\\x{F900}-\\x{FAFF}\\x{FF00}-\\x{FFEF}]"));
  // The match is unanchored: "File(&F)" passes, while the same caption with a single ideograph
  // anywhere in it is reported. An empty text never matches.
  return cjk.match(text).hasMatch();
}

// Han ideographs and kana: text of another language on a Korean screen.
bool HasHanOrKana(const QString& text) {
  // Hangul, the CJK punctuation block below kana and the full-width forms are left out, so Korean
  // captions and their punctuation pass on the Korean screen. Only ideographs and kana are
  // reported there.
  static const QRegularExpression han(
      QStringLiteral("[\\x{3040}-\\x{30FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{F900}-\\x{FAFF}]"));
  return han.match(text).hasMatch();
}

// Collects every text a user reads in a window, with where it was seen.
class TextWalk {
 public:
  // The texts reported: by default any CJK text (an English screen).
  explicit TextWalk(bool (*foreign)(const QString&) = HasCjk) : foreign_(foreign) {}
  // Widgets whose items are data, or language names written in their own
  // language: their items are not looked at.
  void SkipItemsOf(const QWidget* w) { skipItems_.insert(w); }
  // Widgets that show a value the user stores (a printer slot's name).
  void SkipTextOf(const QWidget* w) { skipText_.insert(w); }

  // findChildren searches recursively, so every descendant of the root is visited, including menus
  // and header views. The root is visited first, and seenWidgets_ keeps a widget reached twice
  // from being reported twice.
  void Walk(QWidget* root) {
    Widget(root);
    for (QWidget* w : root->findChildren<QWidget*>()) Widget(w);
  }
  // An action placed in several menus or toolbars is checked only once, under the first path it is
  // reached by. Null entries are skipped.
  void Actions(const QString& where, const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (!a || seenActions_.contains(a)) continue;
      seenActions_.insert(a);
      // Paths read like "TfmMain > FileNewCmd text", so a failure names both the window and the
      // action.
      const QString at = where + QStringLiteral(" > ") + a->objectName();
      Check(at + QStringLiteral(" text"), a->text());
      Check(at + QStringLiteral(" toolTip"), a->toolTip());
      Check(at + QStringLiteral(" statusTip"), a->statusTip());
      // Submenus are entered through their owning action. seenActions_ stops an action that leads
      // back into a menu already walked.
      if (QMenu* m = a->menu()) Menu(at, m);
    }
  }
  // The menu's title goes into the path of its actions, so a foreign title can show up again in
  // their paths.
  void Menu(const QString& where, QMenu* menu) {
    Check(where + QStringLiteral(" menu title"), menu->title());
    Actions(where + QStringLiteral(" ") + menu->title(), menu->actions());
  }
  // An empty list means the screen passed. Each entry is a path followed by the quoted text.
  const QStringList& Found() const { return found_; }

 private:
  // The language predicate alone decides what is reported, so the same walk serves the English and
  // the Korean screen.
  void Check(const QString& where, const QString& text) {
    if (foreign_(text)) found_ << where + QStringLiteral(": \"") + text + QStringLiteral("\"");
  }
  void Widget(QWidget* w) {
    // Walk's descendant loop can reach widgets that an earlier visit already covered. The guard
    // keeps each widget's texts to one report.
    if (seenWidgets_.contains(w)) return;
    seenWidgets_.insert(w);
    // The location is the class name and object name, as in "QLabel#someName". Unnamed widgets end
    // in a bare "#".
    const QString at = QString::fromLatin1(w->metaObject()->className()) + QStringLiteral("#") + w->objectName();
    // A window title is only seen on windows, dock widgets and toolbars, so other widgets' titles
    // are not read.
    if (w->isWindow() || qobject_cast<QDockWidget*>(w) || qobject_cast<QToolBar*>(w))
      Check(at + QStringLiteral(" title"), w->windowTitle());
    Check(at + QStringLiteral(" toolTip"), w->toolTip());
    Check(at + QStringLiteral(" statusTip"), w->statusTip());
    if (auto* l = qobject_cast<QLabel*>(w)) Check(at + QStringLiteral(" text"), l->text());
    // Skipped printer slots still have their tool and status tips checked above. Only the button
    // text, which the user names, is left out.
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !skipText_.contains(w))
      Check(at + QStringLiteral(" text"), b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) Check(at + QStringLiteral(" title"), g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) Check(at + QStringLiteral(" placeholder"), e->placeholderText());
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) Check(at + QStringLiteral(" special"), s->specialValueText());
    // Prefix and suffix are joined into one check, so a foreign character in either one is
    // reported.
    if (auto* s = qobject_cast<QSpinBox*>(w)) Check(at + QStringLiteral(" suffix"), s->prefix() + s->suffix());
    if (auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i) {
        Check(at + QStringLiteral(" tab"), t->tabText(i));
        Check(at + QStringLiteral(" tab toolTip"), t->tabToolTip(i));
      }
    // Font combos list the installed font families, which are not program text. Registered combos,
    // such as the language list, are skipped as well.
    if (auto* c = qobject_cast<QComboBox*>(w); c && !qobject_cast<QFontComboBox*>(w) && !skipItems_.contains(w))
      for (int i = 0; i < c->count(); ++i) Check(at + QStringLiteral(" item"), c->itemText(i));
    // Skipping goes by the header's parent. The test registers the item view, and its headers are
    // children of that view. A header with no model has nothing to read.
    if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model() && !skipItems_.contains(h->parentWidget()))
      for (int i = 0; i < h->count(); ++i)
        Check(at + QStringLiteral(" header"), h->model()->headerData(i, h->orientation()).toString());
    // Menus go through Menu for their title and actions. Any other widget has its own action list
    // checked.
    if (auto* m = qobject_cast<QMenu*>(w)) Menu(at, m);
    else Actions(at, w->actions());
  }

  // This predicate comes from the test's Language parameter: HasCjk for English, HasHanOrKana for
  // Korean.
  bool (*foreign_)(const QString&);
  QSet<const QWidget*> skipItems_;
  QSet<const QWidget*> skipText_;
  // The seen sets are kept for the walker's whole life, so one walker must not be reused across
  // windows that are meant to be checked separately.
  QSet<QWidget*> seenWidgets_;
  QSet<QAction*> seenActions_;
  QStringList found_;
};

// The program's translation into one language, and what counts as text of
// another language on its screen.
struct Language {
  // The code picks "ornisflex_<code>" and "qt_<code>" and becomes the suffix of each test's name.
  const char* code;
  bool (*foreign)(const QString&);
};

// Qt's own texts as written (in English), over any translation of them that
// was installed before.
struct QtSourceTexts : QTranslator {
  // Only contexts starting with 'Q', which are Qt's own classes, get their source text back. Every
  // other context returns an empty string, so the program's own translator, installed earlier,
  // supplies those texts.
  QString translate(const char* context, const char* source, const char*, int) const override {
    return context && context[0] == 'Q' ? QString::fromUtf8(source) : QString();
  }
  // No file is ever loaded into this translator. The override reports it as holding texts all the
  // same.
  bool isEmpty() const override { return false; }
};

struct TranslatedScreens : ::testing::TestWithParam<Language> {
  QTranslator own, qt;
  QtSourceTexts qtSource;
  // The scripted prompts take any message the windows raise during the test, so none waits for a
  // user.
  ScriptedPrompts prompts;
  // The scope is declared after the prompts it installs, so it is destroyed first and uninstalls
  // them before they go away.
  ScopedPrompts scope{&prompts};
  // A fresh folder per test serves as the main window's home and holds the copied address book and
  // the settings file.
  QTemporaryDir home;

  void SetUp() override {
    // Settings and recent files left by earlier runs would change what the windows show, so both
    // are removed before each test.
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    const QString code = QString::fromLatin1(GetParam().code);
    // A missing .qm fails the test at once, and the folder searched is printed.
    ASSERT_TRUE(own.load(QStringLiteral("ornisflex_") + code, kTranslations)) << kTranslations.toStdString();
    QCoreApplication::installTranslator(&own);
    // Qt's own buttons and dialogs in that language over any translation installed before.
    // Qt's English file is nearly empty: its texts are written in English.
    if (code == QLatin1String("en"))
      QCoreApplication::installTranslator(&qtSource);
    else if (qt.load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qt);
  }
  // Removal runs in reverse order of installation. Removing a translator that was never installed
  // (qtSource on Korean, or qt when its load failed) is harmless.
  void TearDown() override {
    QCoreApplication::removeTranslator(&qtSource);
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&own);
  }
  // Findings are joined one per line so a failure lists every offending text.
  static QString Report(const QStringList& found) { return found.join(QLatin1Char('\n')); }
};

TEST_P(TranslatedScreens, TheMainWindowMenusAndToolbarsShowNoOtherLanguage) {
  test::CatalogCopy catalogue;
  TfmMain w(QString(), home.path());
  w.AttachCatalogue(&catalogue.conn);
  // A product is applied so a design is open and the window is walked in its design state, not
  // only its empty one.
  w.Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
  w.show();
  // Pending events run before the walk, so the shown window's deferred work is done when it is
  // read.
  QApplication::processEvents();
  TextWalk walk(GetParam().foreign);
  walk.Walk(&w);
  // Actions that sit on no widget are only reached through this direct search. Actions the walk
  // already checked are skipped.
  walk.Actions(QStringLiteral("TfmMain"), w.findChildren<QAction*>());
  // Popup menus that are not attached to a visible menu are walked here as well.
  for (QMenu* m : w.findChildren<QMenu*>()) walk.Menu(QStringLiteral("TfmMain"), m);
  EXPECT_TRUE(walk.Found().isEmpty()) << Report(walk.Found()).toStdString();
}

TEST_P(TranslatedScreens, EveryDialogShowsNoOtherLanguage) {
  test::CatalogCopy catalogue;
  TfmMain main(QString(), home.path());
  main.AttachCatalogue(&catalogue.conn);
  main.Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
  TdzDesigner& designer = *main.Designer();

  // The sample address book of a fresh installation, for the data window.
  const QString book = home.filePath(QStringLiteral("book.sqlite"));
  // The staged sample is copied, so the test never changes the staged file.
  ASSERT_TRUE(QFile::copy(test::StagedFolder() + QStringLiteral("samples/Sample Address Book.sqlite"), book));
  // The copy is made readable and writable by its owner, whatever permissions the staged file has.
  QFile(book).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  // The connection gets its own name, separate from the catalogue's connection.
  DataConnection data(QStringLiteral("connLanguageWalk"));
  data.Open(book);

  AppSettings settings;
  SettingsStore store(home.filePath(QStringLiteral("settings.ini")));
  QPrinter printer(QPrinter::HighResolution);
  TdzPreview preview;
  // The preview is filled from the open design before TfmPreview is built from it below.
  PreparePreview(designer, preview, settings, false, QStringLiteral("labels.dgn"));
  // TfmSelectWork receives this by pointer. The test never reads it back.
  int wizardType = -1;

  // Each row builds its dialog through a factory, so the dialog exists only while its own trace is
  // active.
  struct Row {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
  };
  // The lambdas capture locals by reference. All of them outlive the loop that calls the
  // factories.
  const Row rows[] = {
      {"TfmConfig", [&] { return std::make_unique<TfmConfig>(settings, QString(), QString(), QString()); }},
      {"TfmLabelInfo", [] { return std::make_unique<TfmLabelInfo>(); }},
      {"TfmGroupMerge", [] { return std::make_unique<TfmGroupMerge>(); }},
      {"TfmSelectProgress", [] { return std::make_unique<TfmSelectProgress>(); }},
      {"TfmDataRange", [] { return std::make_unique<TfmDataRange>(0); }},
      {"TfmAddGroup", [] { return std::make_unique<TfmAddGroup>(); }},
      {"TFormMazeMaker", [] { return std::make_unique<TFormMazeMaker>(); }},
      {"TfmPrintProg", [] { return std::make_unique<TfmPrintProg>(); }},
      {"TfmDataPrintProg", [] { return std::make_unique<TfmDataPrintProg>(); }},
      {"TfmLeadGetValue", [] { return std::make_unique<TfmLeadGetValue>(); }},
      {"TfmZipBarCode", [] { return std::make_unique<TfmZipBarCode>(); }},
      {"TfmGradRectInfo", [] { return std::make_unique<TfmGradRectInfo>(); }},
      {"TfmFxLabelInfo", [] { return std::make_unique<TfmFxLabelInfo>(); }},
      {"TfmWordArtInfo", [] { return std::make_unique<TfmWordArtInfo>(); }},
      {"TfmShapeInfo", [] { return std::make_unique<TfmShapeInfo>(); }},
      {"TfmImageInfo", [] { return std::make_unique<TfmImageInfo>(); }},
      {"TfmBarCode", [] { return std::make_unique<TfmBarCode>(); }},
      {"TFontColourDialog", [] { return std::make_unique<TFontColourDialog>(); }},
      {"TfmFieldInfo", [] { return std::make_unique<TfmFieldInfo>(); }},
      {"TfmApplyGubun", [] { return std::make_unique<TfmApplyGubun>(); }},
      {"TfmZipCode", [] { return std::make_unique<TfmZipCode>(); }},
      {"TfmPrintRange", [] { return std::make_unique<TfmPrintRange>(); }},
      {"TfmAbout", [] { return std::make_unique<TfmAbout>(); }},
      {"TfmModifyFieldName", [] { return std::make_unique<TfmModifyFieldName>(QStringLiteral("Name")); }},
      {"TfmModifyDB", [] { return std::make_unique<TfmModifyDB>(QStringList{QStringLiteral("Name")}); }},
      {"TfmFindSelect", [] { return std::make_unique<TfmFindSelect>(QStringList{QStringLiteral("Name")}); }},
      {"TfmCreateDB", [&] { return std::make_unique<TfmCreateDB>(catalogue.conn, -1); }},
      {"TfmSelectSheet",
       [&] { return std::make_unique<TfmSelectSheet>(&catalogue.conn, test::StagedImageFolder(), &designer); }},
      {"TfmModifyTA110", [&] { return std::make_unique<TfmModifyTA110>(&catalogue.conn, QStringLiteral("Halvik")); }},
      {"TfmLabelWizard", [&] { return std::make_unique<TfmLabelWizard>(main, -1); }},
      {"TfmSelectWork",
       [&] { return std::make_unique<TfmSelectWork>(&catalogue.conn, QString(), &wizardType, nullptr); }},
      {"TfmInputData", [&] { return std::make_unique<TfmInputData>(data, kDataKindAddress); }},
      {"TfmPosition", [&] { return std::make_unique<TfmPosition>(&designer, nullptr); }},
      {"TfmPreview", [&] { return std::make_unique<TfmPreview>(preview, printer); }},
      {"TfmSetMargin", [&] { return std::make_unique<TfmSetMargin>(settings, store, designer, printer); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The dialog is destroyed at the end of its iteration, before the next one is built.
    std::unique_ptr<QWidget> w = row.make();
    // A fresh walker per dialog keeps one dialog's seen sets and findings out of the next.
    TextWalk walk(GetParam().foreign);
    // The options dialog's language list shows each language's name in that language, so its items
    // would be reported on both screens.
    if (auto* config = qobject_cast<TfmConfig*>(w.get())) walk.SkipItemsOf(config->LanguageCombo());
    // The data window's grids show the address book's own field names.
    if (qobject_cast<TfmInputData*>(w.get()))
      for (QAbstractItemView* grid : w->findChildren<QAbstractItemView*>()) walk.SkipItemsOf(grid);
    // The printer slots are named by the user; their names are settings.
    for (const char* slot : {"rbPrinter1", "rbPrinter2"})
      if (QWidget* b = w->findChild<QWidget*>(QString::fromLatin1(slot))) walk.SkipTextOf(b);
    walk.Walk(w.get());
    EXPECT_TRUE(walk.Found().isEmpty()) << Report(walk.Found()).toStdString();
  }
  // The address book is closed before the connection and the temporary folder go out of scope.
  data.Close();
}

// English flags any CJK text. Korean flags only ideographs and kana, so Hangul passes.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreens,
                         ::testing::Values(Language{"en", HasCjk}, Language{"ko", HasHanOrKana}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           // The suffix gives test names such as ".../en" and ".../ko".
                           return std::string(info.param.code);
                         });

// lrelease over every shipped .ts: each entry has its translation.
TEST(Translations, EveryTranslationIsComplete) {
  // lrelease is looked up beside Qt's own tools.
  const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
  // Without the tool the test is skipped, not failed.
  if (!QFileInfo(lrelease).isExecutable()) GTEST_SKIP() << "lrelease is missing (qt6-l10n-tools)";
  const QFileInfoList files =
      QDir(QStringLiteral(ORNIS_SOURCE_DIR "/translations")).entryInfoList({QStringLiteral("*.ts")}, QDir::Files);
  // An empty translations folder fails the test, so it cannot pass vacuously.
  ASSERT_FALSE(files.isEmpty());
  // Output goes to a temporary folder, so the built .qm files used by the screen tests are left
  // untouched.
  QTemporaryDir out;
  // This parses lrelease's summary, for example "(412 finished and 0 unfinished)", into its two
  // counts.
  static const QRegularExpression summary(QStringLiteral("\\((\\d+) finished and (\\d+) unfinished\\)"));
  for (const QFileInfo& ts : files) {
    SCOPED_TRACE(ts.fileName().toStdString());
    QProcess p;
    // The output name comes from the source name, for example "ornisflex_ko.ts" becomes
    // "ornisflex_ko.qm".
    p.start(lrelease, {ts.filePath(), QStringLiteral("-qm"), out.filePath(ts.completeBaseName() + QStringLiteral(".qm"))});
    // lrelease gets at most 30 seconds per file.
    ASSERT_TRUE(p.waitForFinished(30000));
    // Both streams are read, so the summary is found whichever one carries it.
    const QString output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 0) << output.toStdString();
    const QRegularExpressionMatch m = summary.match(output);
    ASSERT_TRUE(m.hasMatch()) << output.toStdString();
    // At least one finished entry is required, so a file with no entries fails.
    EXPECT_GT(m.captured(1).toInt(), 0);
    EXPECT_EQ(m.captured(2).toInt(), 0) << output.toStdString();
    // Besides zero unfinished entries, any mention of untranslated text in the output fails the
    // file.
    EXPECT_FALSE(output.contains(QStringLiteral("untranslated"))) << output.toStdString();
  }
}

// The interface language: the one chosen in the options, else the
// desktop's; Chinese is the language the texts are written in.
TEST(Translations, TheChosenLanguageBeforeTheDesktops) {
  // The empty .qm files are enough for these cases: only English and Korean files exist, and any
  // other locale falls back.
  QTemporaryDir folder;
  for (const char* name : {"ornisflex_en.qm", "ornisflex_ko.qm"}) {
    QFile f(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Case {
    const char* locale;
    const char* choice;
    const char* expected;
  } cases[] = {
      {"ko_KR", "", "ko"},   {"en_GB", "", "en"},      {"de_DE", "", "zh_CN"},   {"zh_TW", "", "zh_CN"},
      {"ko_KR", "en", "en"}, {"en_US", "zh_CN", "zh_CN"}, {"zh_CN", "ko", "ko"}, {"de_DE", "en", "en"},
  };
  // In the first row, ko_KR with no choice gives "ko" because ornisflex_ko.qm exists. In the
  // third, de_DE has no file and falls back to "zh_CN". When a choice is given it wins over the
  // locale: ko_KR with "en" gives "en".
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " / " + c.choice);
    EXPECT_EQ(InterfaceLanguage(folder.path(), QLocale(QString::fromLatin1(c.locale)), QString::fromLatin1(c.choice)),
              QString::fromLatin1(c.expected));
  }

  // The options dialog offers the desktop's language first and stores the
  // code; anything else stored counts as no choice.
  SettingsStore store(folder.filePath(QStringLiteral("settings.ini")));
  AppSettings settings;
  // A dialog built with nothing stored shows the no-choice state.
  TfmConfig dialog(settings, QString(), QString(), QString());
  // The list has four entries, and the first is the automatic one.
  ASSERT_EQ(dialog.LanguageCombo()->count(), 4);
  EXPECT_EQ(dialog.LanguageCombo()->itemText(0), QStringLiteral("自动"));
  // An empty code stands for no choice.
  EXPECT_EQ(dialog.Language(), QString());
  // Setting a code selects the entry shown in that language's own script.
  dialog.SetLanguage(QStringLiteral("ko"));
  EXPECT_EQ(dialog.LanguageCombo()->currentText(), QStringLiteral("한국어"));
  // Storing and reading back gives the same code.
  StoreLanguageChoice(store, dialog.Language());
  EXPECT_EQ(StoredLanguageChoice(store), QStringLiteral("ko"));
  // A stored value that is not a language code, even a path-like one, reads back as no choice.
  StoreLanguageChoice(store, QStringLiteral("../../etc"));
  EXPECT_EQ(StoredLanguageChoice(store), QString());
}

}  // namespace
