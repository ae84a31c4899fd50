// Temporary: pictures of the rulers and the position window for a look (removed again).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "sheets/DefaultProduct.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"
#include "ui/position/PositionInstall.h"
#include "ui/position/PositionWindow.h"

using namespace ornis;

// The DISABLED_ prefix keeps gtest from running this unless disabled tests are asked for. The
// pictures go into the folder named by the SHOTS environment variable.
TEST(RulerShots, DISABLED_Grab) {
  const QString out = qEnvironmentVariable("SHOTS");
  QTemporaryDir home;
  QFile::remove(SettingsFilePath());
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  TfmMain w(QString(), home.path());
  w.resize(1100, 800);
  w.move(0, 0);
  w.show();
  // Each wait lets the window show and repaint before the next step acts on it or grabs it.
  QTest::qWait(300);
  TdzDesigner* d = w.Designer();
  d->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
  TDZGraphic* r = d->CreateObject(otRect);
  r->SetObjectBounds(10, 10, 30, 15);
  r->SetVisible(true);
  TDZGraphic* e = d->CreateObject(otEllipse);
  e->SetObjectBounds(50, 5, 20, 20);
  e->SetVisible(true);
  d->Select(r);
  for (int zoom : {100, 200}) {
    w.SetZoomEntry(zoom);
    QTest::qWait(300);
    // Pointing at the surface point (40, 25), converted by d->px for the current zoom, puts both
    // ruler markers at a known place in each picture.
    QTest::mouseMove(w.DesignerView()->viewport(), QPoint(d->px(40), d->px(25)));
    QTest::qWait(300);
    // grabWindow(0) takes the whole screen, so the window was moved to the screen's corner to be
    // inside it.
    w.screen()->grabWindow(0).save(out + QStringLiteral("/rulers-%1.png").arg(zoom));
  }
  // Marks the design as unmodified before the window is destroyed at the end of the scope.
  d->SetModified(false);
}
