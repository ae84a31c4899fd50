#pragma once
// Shared parts of the data field and UDF text tests: a member file with a
// name and a city column, a design surface on the default product with
// scripted data dialogs, a fixed token clock, and the text boxes of a
// recorded page.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataFiles.h"
#include "designer/CursorDataSource.h"
#include "designer/Designer.h"
#include "designer/PrintDataCursor.h"
#include "objects/DataDialogs.h"
#include "objects/DataField.h"
#include "objects/FxLabel.h"
#include "objects/ObjectDialogs.h"
#include "objects/UdfTokens.h"
#include "print/PageObjects.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"

namespace ornis::test {

// Object dialogs whose data dialogs answer as a script says and record what
// they were given.
class ScriptedDataDialogs : public TObjectDialogs, public TDataDialogs {
 public:
  bool EditLabel(const QString&, TLabelDialogValues&) override { return false; }
  bool EditField(TFieldDialogValues& values) override {
    fieldGiven.push_back(values);
    if (!ok) return false;
    if (onField) onField(values);
    return true;
  }
  bool EditFxLabel(const QString& title, TFxLabelDialogValues& values) override {
    fxTitles.push_back(title);
    fxGiven.push_back(values);
    if (!ok) return false;
    if (onFx) onFx(values);
    return true;
  }
  bool ok = true;
  std::function<void(TFieldDialogValues&)> onField;
  std::function<void(TFxLabelDialogValues&)> onFx;
  std::vector<TFieldDialogValues> fieldGiven;
  std::vector<TFxLabelDialogValues> fxGiven;
  std::vector<QString> fxTitles;
};

// A member file with the data columns [姓名] and [City], one member per
// (name, city) pair, opened over TB_MEMBER in member order.
struct PeopleTable {
  explicit PeopleTable(const std::vector<std::pair<QString, QString>>& people) {
    path = dir.filePath(QStringLiteral("people.sqlite"));
    CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [&](DataConnection& c) {
      c.ExecuteSql(kCreateGroupTable);
      c.ExecuteSql(MemberTableStatement(QStringLiteral("[姓名] VARCHAR(40), [City] VARCHAR(40)")));
      c.ExecuteSql(kCreateMemberIndex);
    });
    connection.Open(path);
    const qint64 group = connection.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("All")}});
    for (const auto& [name, city] : people)
      connection.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), group},
                                          {QStringLiteral("姓名"), name},
                                          {QStringLiteral("City"), city}});
    cursor.SetTableName(kMemberTable);
    cursor.SetIndexFieldNames(QStringLiteral("Member_No"));
    cursor.Open();
  }
  QTemporaryDir dir;
  QString path;
  DataConnection connection{QStringLiteral("data-field-people")};
  DataCursor cursor{&connection};
};

inline std::vector<std::pair<QString, QString>> FivePeople() {
  return {{QStringLiteral("Alder"), QStringLiteral("Oslo")},
          {QStringLiteral("Birch"), QStringLiteral("Bergen")},
          {QStringLiteral("Cedar"), QStringLiteral("Tromso")},
          {QStringLiteral("Dogwood"), QStringLiteral("Narvik")},
          {QStringLiteral("Elm"), QStringLiteral("Molde")}};
}

// 2026-12-16 23:59:58, a Wednesday, in the Chinese locale.
inline TTokenClock FixedClock(QDateTime moment = QDateTime(QDate(2026, 12, 16), QTime(23, 59, 58)),
                              QLocale locale = QLocale(QLocale::Chinese, QLocale::China)) {
  return TTokenClock{[moment] { return moment; }, locale};
}

// A design surface on the default product with scripted data dialogs; its
// objects are made as if drawn with a rectangle (fixed box, word wrap).
struct DataSurface : ::testing::Test {
  TdzDesigner d;
  ScriptedDataDialogs dialogs;
  void SetUp() override {
    d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    d.SetObjectDialogs(&dialogs);
  }
  void TearDown() override {
    AttachDataSource(&d, nullptr);
    d.SetObjectDialogs(nullptr);
  }
  TDZData* MakeField(const QString& field, Extended l = 5, Extended t = 3) {
    auto* f = dynamic_cast<TDZData*>(d.CreateObject(otData));
    EXPECT_NE(f, nullptr);
    if (!f) return nullptr;
    f->SetAutoSize(false);  // as drawn with a rectangle: the box stays
    f->SetWordWrap(true);
    f->SetObjectBounds(l, t, 30, 3.5L);
    f->SetDataField(field);
    f->SetVisible(true);
    return f;
  }
  TDZFxLabel* MakeFx(const QString& tokens, int start = 1, int step = 1, Extended l = 5, Extended t = 10) {
    auto* f = dynamic_cast<TDZFxLabel*>(d.CreateObject(otFxLabel));
    EXPECT_NE(f, nullptr);
    if (!f) return nullptr;
    f->SetAutoSize(false);
    f->SetWordWrap(true);
    f->SetObjectBounds(l, t, 40, 3.5L);
    f->SetTokenStr(tokens);
    f->SetStartNo(start);
    f->SetStepNo(step);
    f->UpdateCaption();
    f->SetVisible(true);
    return f;
  }
};

// The text boxes of a preview page, in recording order.
inline std::vector<const TdzTextBoxObject*> TextBoxesOnPage(const TdzPreview& preview, int page) {
  std::vector<const TdzTextBoxObject*> out;
  for (const auto& o : preview.Page(page).Objects)
    if (const auto* t = dynamic_cast<const TdzTextBoxObject*>(o.get())) out.push_back(t);
  return out;
}
inline QStringList TextsOnPage(const TdzPreview& preview, int page) {
  QStringList out;
  for (const TdzTextBoxObject* t : TextBoxesOnPage(preview, page)) out << t->Text;
  return out;
}

// One word of a PDF page as pdftotext -bbox gives it, in millimetres.
struct PdfTextWord {
  QString text;
  double xMin = 0, yMin = 0;
};

// The words of page 1 of a PDF (empty when pdftotext fails).
inline std::vector<PdfTextWord> PdfWordsOfFirstPage(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
           QStringLiteral("1"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
  std::vector<PdfTextWord> out;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    constexpr double kMMPerPoint = 25.4 / 72;
    out.push_back({m.captured(3), m.captured(1).toDouble() * kMMPerPoint, m.captured(2).toDouble() * kMMPerPoint});
  }
  return out;
}

}  // namespace ornis::test
