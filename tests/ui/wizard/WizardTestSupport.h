#pragma once
// A main window over a copy of the built catalogue, whose template folder is
// the staged one (with the wizard's sample designs), and scripted prompts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "data/DataModule.h"
#include "designer/Designer.h"
#include "sheets/CatalogCopy.h"
#include "sheets/DefaultProduct.h"
#include "ui/MainWindow.h"

namespace ornis::test {

inline QString StagedTemplateFolder() { return StagedFolder() + QStringLiteral("Template"); }

struct MainWindowWithSamples : ::testing::Test {
  QTemporaryDir home;
  CatalogCopy catalogue;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  std::unique_ptr<TfmMain> w;
  int saves = 0;
  bool saveSucceeds = true;

  // Rows added to the catalogue copy before the main window reads it.
  virtual void AddCatalogueRows() {}

  void SetUp() override {
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    ASSERT_TRUE(QFile::link(StagedTemplateFolder(), home.filePath(QStringLiteral("Template"))));
    AddCatalogueRows();
    scope = std::make_unique<ScopedPrompts>(&prompts);
    w = std::make_unique<TfmMain>(QString(), home.path());
    w->AttachCatalogue(&catalogue.conn);
    w->DataModule().connPavorin.Open(catalogue.dir.filePath(QStringLiteral("Pavorin.sqlite")), true);
    w->SaveDesign = [this](TdzDesigner& d, const QString&) {
      ++saves;
      if (saveSucceeds) d.SetModified(false);
      return saveSucceeds;
    };
  }
  void TearDown() override { w.reset(); }

  // The main design: the default product with one rectangle, saved under a name.
  void OpenMainDesign(bool modified) {
    TdzDesigner& d = *w->Designer();
    d.ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
    TDZGraphic* r = d.CreateObject(otRect);
    r->SetObjectBounds(2, 3, 20, 10);
    r->SetVisible(true);
    w->CurrentFileName = home.filePath(QStringLiteral("current.dgn"));
    d.SetModified(modified);
  }
};

}  // namespace ornis::test
