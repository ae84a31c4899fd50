// Temporary: pictures of the data window and its forms for a look (removed again).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "ui/datawindow/AddMember.h"
#include "ui/datawindow/AddMember2.h"
#include "ui/datawindow/InputData.h"
#include "ui/datawindow/DataWindowTestSupport.h"

using namespace ornis;

// Disabled by its prefix, so it runs only when disabled tests are asked for. Each picture is saved
// into the directory named by the SHOTS environment variable.
TEST(DataWindowShots, DISABLED_Grab) {
  const QString out = qEnvironmentVariable("SHOTS");
  QTemporaryDir dir;
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  DataConnection conn(QStringLiteral("c"));
  // The group-1 rows mix Hangul, accented Latin and an apostrophe, so one picture shows how the
  // grid draws each of them.
  conn.Open(test::MakeAddressBook(dir.filePath(QStringLiteral("b.sqlite")),
                                  {{1, "김민수", "서울시 종로구 세종대로 1", true}, {1, "Ärztin Öz", "Berlin", false},
                                   {1, "O'Brien", "Dublin", true}, {2, "박지영", "부산시", true}}));
  TfmInputData w(conn, kDataKindAddress);
  w.OpenedForLinking = false;
  w.resize(1000, 500);
  w.show();
  // Each wait lets the event loop lay out and paint the widget before grab() copies it.
  QTest::qWait(200);
  w.grab().save(out + QStringLiteral("/datawindow.png"));
  TfmAddMember f(*w.tbMember(), false, nullptr);
  f.show();
  QTest::qWait(100);
  f.grab().save(out + QStringLiteral("/addmember.png"));
  // Index 3 is the form's fourth tab page, which is why its picture is named addmember4.png.
  f.PageControl()->setCurrentIndex(3);
  QTest::qWait(100);
  f.grab().save(out + QStringLiteral("/addmember4.png"));
  TfmAddMember2 g(*w.tbMember(), false);
  g.show();
  QTest::qWait(100);
  g.grab().save(out + QStringLiteral("/addmember2.png"));
}
