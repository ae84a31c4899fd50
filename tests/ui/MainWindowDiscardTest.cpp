// A modified design is never replaced without asking: close, open, a recent
// file, new and exit ask to save it; Cancel (or a save that fails) keeps it
// exactly as it was, No discards it, Yes saves it first. Save As writes any
// name, "新设计" included, and declining to replace a file asks again.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "support/TestSupport.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "sheets/CatalogCopy.h"
#include "sheets/DefaultProduct.h"
#include "ui/MainWindow.h"
#include "ui/sheets/SelectSheet.h"

using namespace ornis;
using ornis::test::CatalogCopy;

namespace {

// Name indexes a string table by this enum's value, so the enumerators and that table must stay in
// the same order.
enum class Cmd { Close, Open, Recent, New, Exit };

struct Discard : ::testing::Test {
  QTemporaryDir home;
  CatalogCopy catalogue;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  std::unique_ptr<TfmMain> w;
  QString other;  // a saved design with two objects
  // saves counts every call through the wrapped SaveDesign; with saveSucceeds false, each of those
  // calls fails without writing a file.
  int saves = 0;
  bool saveSucceeds = true;

  void SetUp() override {
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    scope = std::make_unique<ScopedPrompts>(&prompts);
    w = std::make_unique<TfmMain>(QString(), home.path());
    w->AttachCatalogue(&catalogue.conn);
    w->show();
    // The other design, written by the real writer.
    OpenDesign();
    w->Designer()->CreateObject(otRect);
    w->Designer()->CreateObject(otEllipse);
    other = home.filePath(QStringLiteral("other.dgn"));
    // This save runs before the counting wrapper below is installed, so it is not counted in
    // saves.
    ASSERT_TRUE(w->SaveDesign(*w->Designer(), other));
    w->Designer()->CloseDesign();
    // The current design: one object, modified, with a name.
    OpenDesign();
    w->Designer()->CreateObject(otLabel);
    // Setting the name and refreshing the caption makes the title end in [current.dgn*] once the
    // design is marked modified.
    w->CurrentFileName = home.filePath(QStringLiteral("current.dgn"));
    w->UpdateCaption();
    w->Designer()->SetModified(true);
    // The real writer is copied out by value before SaveDesign is replaced, so the wrapper calls
    // it and not itself. With saveSucceeds false, && stops before the writer runs, so the call
    // fails and writes nothing.
    const auto realSave = w->SaveDesign;
    w->SaveDesign = [this, realSave](TdzDesigner& d, const QString& name) {
      ++saves;
      return saveSucceeds && realSave(d, name);
    };
  }
  void TearDown() override { w.reset(); }

  void OpenDesign() {
    w->Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
  }

  // Runs a command; New answers the sheet selector with a product first.
  bool Run(Cmd c) {
    // Every case returns true except Exit, which returns close()'s result: true only if the window
    // accepted closing.
    switch (c) {
      case Cmd::Close: w->Action(QStringLiteral("FileCloseCmd"))->trigger(); return true;
      case Cmd::Open:
        prompts.fileAnswers.push_back(other);
        w->Action(QStringLiteral("FileOpenCmd"))->trigger();
        return true;
      case Cmd::Recent: {
        // Emitting aboutToShow makes the menu build its actions from the recent list without being
        // opened; the first action is taken to be the file just added.
        w->Recent().designFiles.Add(other);
        auto* menu = w->findChild<QMenu*>(QStringLiteral("RecentDesignsMenu"));
        emit menu->aboutToShow();
        menu->actions().first()->trigger();
        return true;
      }
      case Cmd::New:
        // The selector's answer is queued on a zero-delay timer before FileNew is called, so it
        // runs only once events are next processed, while FileNew is under way.
        QTimer::singleShot(0, w.get(), [this] {
          TfmSelectSheet* s = w->SheetSelector();
          EXPECT_TRUE(s->LocateProduct(QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"),
                                       QStringLiteral("A4 3 x 7")));
          s->btnOK()->click();
        });
        w->FileNew();
        return true;
      case Cmd::Exit: return w->close();
    }
    return false;
  }
};

const char* Name(Cmd c) {
  static const char* names[] = {"close", "open", "recent", "new", "exit"};
  return names[static_cast<int>(c)];
}

}  // namespace

TEST_F(Discard, EveryReplacingCommandAsksAndCancelOrAFailedSaveKeepsTheDesign) {
  for (Cmd c : {Cmd::Close, Cmd::Open, Cmd::Recent, Cmd::New, Cmd::Exit}) {
    for (bool failedSave : {false, true}) {
      // Each command is run twice: once answered Cancel, and once answered Yes with the save made
      // to fail.
      SCOPED_TRACE(std::string(Name(c)) + (failedSave ? " / Yes, save fails" : " / Cancel"));
      // State from the previous pass is reset. A single answer is queued, so only one
      // yes/no/cancel question can be answered.
      prompts.Clear();
      saves = 0;
      saveSucceeds = !failedSave;
      prompts.yesNoCancelAnswers = {failedSave ? YesNoCancel::Yes : YesNoCancel::Cancel};
      const bool closed = Run(c);
      EXPECT_FALSE(c == Cmd::Exit && closed);
      ASSERT_FALSE(prompts.messages.empty());
      // The New command's question differs from the others only in its question mark.
      const QString asked = c == Cmd::New ? QStringLiteral("是否保存此设计？") : QStringLiteral("是否保存此设计?");
      bool found = false;
      for (const auto& m : prompts.messages) found = found || m.text == asked;
      EXPECT_TRUE(found) << prompts.Texts().join(u'\n').toStdString();
      // Cancel makes no save attempt; Yes with a failing save makes exactly one.
      EXPECT_EQ(saves, failedSave ? 1 : 0);
      // Either answer must leave the setup intact: one object, still modified, the same name and
      // the caption's asterisk.
      ASSERT_TRUE(w->Designer()->DesignOpen());
      EXPECT_EQ(w->Designer()->ObjectCount(), 1);
      EXPECT_TRUE(w->Designer()->Modified());
      EXPECT_EQ(w->CurrentFileName, home.filePath(QStringLiteral("current.dgn")));
      EXPECT_EQ(test::ShownTitle(w.get()), QStringLiteral("Pavorin Ornis Flex 6 [current.dgn*]"));
      // Drops any name Open queued that no dialog consumed, so it cannot answer a later command.
      prompts.fileAnswers.clear();
    }
  }
}

TEST_F(Discard, NoDiscardsAndYesSavesFirst) {
  struct Row {
    Cmd cmd;
    YesNoCancel answer;
    int objectsAfter;  // -1: no design open
  };
  // Open and Recent load other, hence two objects; New with Yes starts an empty design, hence
  // zero; each Close ends with no design.
  const Row rows[] = {{Cmd::Close, YesNoCancel::No, -1},  {Cmd::Open, YesNoCancel::No, 2},
                      {Cmd::Recent, YesNoCancel::Yes, 2}, {Cmd::New, YesNoCancel::Yes, 0},
                      {Cmd::Close, YesNoCancel::Yes, -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(Name(r.cmd)) + (r.answer == YesNoCancel::Yes ? " / Yes" : " / No"));
    // Earlier rows changed the name or closed the design, so each row restores the name, reopens a
    // design if needed and marks it modified, giving every command a question to ask.
    w->CurrentFileName = home.filePath(QStringLiteral("current.dgn"));
    if (!w->Designer()->DesignOpen()) OpenDesign();
    w->Designer()->SetModified(true);
    saves = 0;
    prompts.Clear();
    prompts.yesNoCancelAnswers = {r.answer};
    Run(r.cmd);
    EXPECT_EQ(saves, r.answer == YesNoCancel::Yes ? 1 : 0);
    if (r.answer == YesNoCancel::Yes) EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("current.dgn"))));
    if (r.objectsAfter < 0) {
      EXPECT_FALSE(w->Designer()->DesignOpen());
    } else {
      ASSERT_TRUE(w->Designer()->DesignOpen());
      EXPECT_EQ(w->Designer()->ObjectCount(), r.objectsAfter);
      EXPECT_FALSE(w->Designer()->Modified());
    }
  }
  w->Designer()->SetModified(true);
  prompts.yesNoCancelAnswers = {YesNoCancel::No};
  EXPECT_TRUE(Run(Cmd::Exit));
}

TEST_F(Discard, AMissingRecentDesignIsReportedAndLeavesItsList) {
  const QString gone = home.filePath(QStringLiteral("gone.dgn"));
  w->Recent().designFiles.Add(gone);
  auto* menu = w->findChild<QMenu*>(QStringLiteral("RecentDesignsMenu"));
  emit menu->aboutToShow();
  prompts.Clear();
  menu->actions().first()->trigger();
  // A single information message means the modified design's save question was never asked.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, kTitleInfo);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("无法找到设计文件."));
  EXPECT_FALSE(w->Recent().designFiles.FileNames().contains(gone));
  EXPECT_EQ(w->Designer()->ObjectCount(), 1);  // nothing asked, nothing changed
}

TEST_F(Discard, SaveAsWritesAnyNameAndDecliningToReplaceAsksAgain) {
  // "新设计" is written; the next Save asks for a name again.
  const QString unnamed = home.filePath(QStringLiteral("新设计.dgn"));
  prompts.fileAnswers = {unnamed};
  // Save As accepts this name, writes the file, adopts the name and clears the modified mark.
  ASSERT_TRUE(w->FileSaveAs());
  EXPECT_TRUE(QFile::exists(unnamed));
  EXPECT_EQ(w->CurrentFileName, unnamed);
  EXPECT_FALSE(w->Designer()->Modified());
  w->Designer()->SetModified(true);
  prompts.Clear();
  prompts.fileAnswers = {QString()};  // the dialog is cancelled
  // With the dialog cancelled, FileSave returns false and records exactly one message, carrying
  // the save title.
  EXPECT_FALSE(w->FileSave());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("设计文件保存"));

  // An existing file: No opens the dialog again, Yes replaces.
  prompts.Clear();
  // Two file answers and two yes/no answers are queued because declining reopens the dialog, and
  // each pick of other raises its own overwrite question.
  prompts.fileAnswers = {other, other};
  prompts.yesNoAnswers = {false, true};
  saves = 0;
  ASSERT_TRUE(w->FileSaveAs());
  EXPECT_EQ(saves, 1);
  QStringList texts = prompts.Texts();
  // The overwrite question quotes the file name and must appear once per pick.
  EXPECT_EQ(texts.count(QLatin1Char('\'') + other + QStringLiteral("' 文件已存在. 是否覆盖此文件?")), 2);
  EXPECT_EQ(w->CurrentFileName, other);

  // A failed save keeps the name and the modified mark.
  w->Designer()->SetModified(true);
  saveSucceeds = false;
  prompts.fileAnswers = {home.filePath(QStringLiteral("third.dgn"))};
  EXPECT_FALSE(w->FileSaveAs());
  EXPECT_EQ(w->CurrentFileName, other);
  EXPECT_TRUE(w->Designer()->Modified());
}
