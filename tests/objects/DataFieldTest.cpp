// Data fields: binding to the surface's data table by name, the captions of
// an unbound field, following the current record, the field dialog, design
// files, and data runs whose every label shows its own record.
#include <QFile>
#include <QTemporaryDir>

#include "DataFieldTestSupport.h"
#include "core/CodePage.h"
#include "designer/DesignFile.h"
#include "designfile/DesignCodec.h"
#include "objects/Label.h"
#include "support/TestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

struct DataFieldObject : DataSurface {
  PeopleTable table{FivePeople()};
  TCursorDataSource source{&table.cursor};
  TCursorPrintDataSet printData{&table.cursor};
  void SetUp() override {
    DataSurface::SetUp();
    AttachDataSource(&d, &source);
    d.PrintSettings.DataSet = &printData;
  }
};

QByteArray FixtureBytes(const QString& name) {
  QFile f(SharedFixture(QStringLiteral("dgn/files/") + name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

const DesignFile::Ask kYes = [](const QString&) { return true; };

}  // namespace

// The captions of the three binding states, and the moves between them.
TEST_F(DataFieldObject, CaptionShowsTheFieldOrWhyItIsUnbound) {
  TDZData* name = MakeField(QStringLiteral("姓名"));
  TDZData* missing = MakeField(QStringLiteral("Phone"));
  EXPECT_TRUE(name->FieldBound());
  EXPECT_EQ(name->Caption(), QStringLiteral("Alder"));
  EXPECT_FALSE(missing->FieldBound());
  EXPECT_EQ(missing->Caption(), QStringLiteral("[Phone] ERROR !!"));

  table.cursor.Close();
  EXPECT_FALSE(name->FieldBound());
  EXPECT_EQ(name->Caption(), QStringLiteral("[姓名]"));
  EXPECT_EQ(missing->Caption(), QStringLiteral("[Phone]"));

  table.cursor.Open();
  EXPECT_EQ(name->Caption(), QStringLiteral("Alder"));
  EXPECT_EQ(missing->Caption(), QStringLiteral("[Phone] ERROR !!"));

  // No data source at all is a closed table; attaching one binds.
  AttachDataSource(&d, nullptr);
  EXPECT_EQ(name->Caption(), QStringLiteral("[姓名]"));
  TDZData* city = MakeField(QStringLiteral("City"));
  EXPECT_EQ(city->Caption(), QStringLiteral("[City]"));
  AttachDataSource(&d, &source);
  EXPECT_EQ(city->Caption(), QStringLiteral("Oslo"));
  // Renaming the field binds again.
  city->SetDataField(QStringLiteral("姓名"));
  EXPECT_EQ(city->Caption(), QStringLiteral("Alder"));
}

// The surface shows the current record's values; an auto-sized field takes
// the size of each value; moving through the data is no edit of the design.
TEST_F(DataFieldObject, FollowsTheCurrentRecordWithoutMarkingTheDesign) {
  TDZData* name = MakeField(QStringLiteral("姓名"));
  name->SetAutoSize(true);
  d.Select(name);
  d.SetModified(false);
  const Extended alderWidth = name->WidthMM();
  table.cursor.Next();
  EXPECT_EQ(name->Caption(), QStringLiteral("Birch"));
  table.cursor.Next();
  table.cursor.Next();
  EXPECT_EQ(name->Caption(), QStringLiteral("Dogwood"));
  EXPECT_GT(name->WidthMM(), alderWidth);
  // The grab handles follow the new size.
  ASSERT_EQ(d.Handles().size(), 1u);
  EXPECT_EQ(d.Handles()[0].bounds, name->GetBoundsRect());
  table.cursor.Last();
  EXPECT_EQ(name->Caption(), QStringLiteral("Elm"));
  EXPECT_LT(name->WidthMM(), alderWidth);
  EXPECT_FALSE(d.Modified());

  // A value edited in the current record shows at once.
  table.cursor.Edit();
  table.cursor.FieldByName(QStringLiteral("姓名")).SetValue(QStringLiteral("Elder"));
  table.cursor.Post();
  EXPECT_EQ(name->Caption(), QStringLiteral("Elder"));

  // A field without auto size keeps its box.
  TDZData* fixed = MakeField(QStringLiteral("City"));
  fixed->SetAutoSize(false);
  fixed->SetObjectBounds(5, 10, 30, 3.5L);
  table.cursor.First();
  EXPECT_EQ(fixed->Caption(), QStringLiteral("Oslo"));
  EXPECT_EQ(fixed->WidthMM(), 30.0L);
}

TEST(DataFieldDialog, ChoicesLeaveOutTheBookkeepingFields) {
  const QStringList table{"Checked", "Member_No", "Group_No", "姓名", "City", "member_no"};
  EXPECT_EQ(FieldDialogChoices(table), QStringList({"姓名", "City", "member_no"}));
  const struct {
    QStringList choices;
    QString field;
    int index;
  } rows[] = {
      {{"姓名", "City"}, "City", 1},     // the current field
      {{"姓名", "City"}, "", 0},         // a new field object: the first
      {{"姓名", "City"}, "Phone", 0},    // a field the table lacks: the first
      {{}, "City", -1},                  // nothing to choose
  };
  for (const auto& r : rows) EXPECT_EQ(FieldDialogStartIndex(r.choices, r.field), r.index) << r.field;
}

// The field tool needs an open table: without one Edit refuses and a drawn
// field is discarded.
TEST_F(DataFieldObject, WithoutAnOpenTableTheFieldToolMakesNothing) {
  table.cursor.Close();
  const int before = d.ObjectCount();
  EXPECT_EQ(d.CreateObjectInRect(otData, QRect(10, 10, 100, 20)), nullptr);
  EXPECT_EQ(d.ObjectCount(), before);
  EXPECT_TRUE(dialogs.fieldGiven.empty());
  AttachDataSource(&d, nullptr);
  EXPECT_EQ(d.CreateObjectInRect(otData, QRect(10, 10, 100, 20)), nullptr);
  EXPECT_TRUE(dialogs.fieldGiven.empty());
}

// A new field: the dialog starts without a field; OK applies the choice.
// A property edit starts on the current field; Cancel keeps everything but
// still counts as done.
TEST_F(DataFieldObject, DialogChoosesFieldAndTextProperties) {
  table.cursor.Next();
  dialogs.onField = [](TFieldDialogValues& v) {
    v.DataField = QStringLiteral("City");
    v.Alignment = 2;
    v.Transparent = false;
    v.Color = 0x00C0FFC0;
    v.AutoSize = false;
    v.Font.Size = 14;
  };
  d.SetModified(false);
  auto* f = dynamic_cast<TDZData*>(d.CreateObjectInRect(otData, QRect(10, 10, 100, 20)));
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(dialogs.fieldGiven.size(), 1u);
  const TFieldDialogValues& given = dialogs.fieldGiven[0];
  EXPECT_TRUE(given.DataField.isEmpty());
  EXPECT_EQ(FieldDialogChoices(given.FieldNames), QStringList({"姓名", "City"}));
  EXPECT_TRUE(given.Transparent);
  // A drawn rectangle keeps its size: the dialog shows auto size off, and
  // what it gives back is kept.
  EXPECT_FALSE(given.AutoSize);
  EXPECT_FALSE(f->AutoSize());
  EXPECT_TRUE(f->WordWrap());
  EXPECT_EQ(f->DataField(), QStringLiteral("City"));
  EXPECT_EQ(f->Caption(), QStringLiteral("Bergen"));
  EXPECT_EQ(f->Alignment(), taRightJustify);
  EXPECT_FALSE(f->Transparent());
  EXPECT_EQ(f->Color(), 0x00C0FFC0u);
  EXPECT_EQ(f->Font().Size, 14);
  EXPECT_TRUE(d.Modified());

  // Property edit: the current field and values go in; auto size turns
  // word wrap off.
  dialogs.onField = [](TFieldDialogValues& v) {
    v.DataField = QStringLiteral("姓名");
    v.AutoSize = true;
  };
  EXPECT_TRUE(f->Edit(2));
  EXPECT_EQ(dialogs.fieldGiven.back().DataField, QStringLiteral("City"));
  EXPECT_EQ(dialogs.fieldGiven.back().Alignment, 2);
  EXPECT_EQ(dialogs.fieldGiven.back().Color, 0x00C0FFC0u);
  EXPECT_EQ(f->Caption(), QStringLiteral("Birch"));
  EXPECT_TRUE(f->AutoSize());
  EXPECT_FALSE(f->WordWrap());

  dialogs.ok = false;
  d.SetModified(false);
  EXPECT_TRUE(f->Edit(2));
  EXPECT_EQ(f->DataField(), QStringLiteral("姓名"));
  EXPECT_FALSE(d.Modified());
}

// Designs with data fields: the caption is not stored, the field binds
// when it is read onto a surface with an open table, and writing gives the
// bytes that were read.
TEST_F(DataFieldObject, DesignFilesReadBindAndWriteTheSameBytes) {
  // A design of a data field and a label in UTF-8: written back byte for byte.
  {
    TdzDesigner e;
    const QByteArray bytes = FixtureBytes(QStringLiteral("mixed-utf8.dgn"));
    const LoadResult r = DesignFile::LoadFromBytes(e, bytes, kYes);
    ASSERT_EQ(r.status, LoadStatus::Loaded) << r.message;
    auto* f = dynamic_cast<TDZData*>(e.Objects()[0].get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DataField(), QStringLiteral("이름"));
    EXPECT_EQ(f->Caption(), QStringLiteral("[이름]"));
    EXPECT_EQ(f->WidthMM(), 40.0L);  // the stored box survives auto size
    EXPECT_EQ(DesignFile::ToBytes(e, r.link), bytes);
  }
  // The all-kinds design: the field's record as stored, bound here.
  const QByteArray bytes = FixtureBytes(QStringLiteral("all-kinds-v150.dgn"));
  const ReadOutcome stored = ReadDesignBytes(bytes, CodePage(), nullptr, nullptr);
  const LoadResult r = DesignFile::LoadFromBytes(d, bytes, kYes);
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.message;
  TDZData* f = nullptr;
  size_t at = 0;
  for (; at < d.Objects().size(); ++at)
    if ((f = dynamic_cast<TDZData*>(d.Objects()[at].get()))) break;
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->FieldBound());
  EXPECT_EQ(f->Caption(), QStringLiteral("Alder"));
  EXPECT_FALSE(f->Transparent());
  EXPECT_EQ(f->Color(), 14737632u);
  EXPECT_EQ(f->Font().Name, QStringLiteral("宋体"));
  EXPECT_EQ(f->Font().Style, 2);
  EXPECT_EQ(f->WidthMM(), 35.0L);
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(DesignFile::RecordOf(*f), stored.design.Stream.Objects.at(at));
}

// A data run over five records: each label prints its own record in label
// order, the field with the value current when the label is printed, and
// the record current before the run is current again afterwards.
TEST_F(DataFieldObject, DataRunPrintsEachRecordOnItsOwnLabel) {
  TDZData* name = MakeField(QStringLiteral("姓名"), 5, 3);
  MakeField(QStringLiteral("City"), 5, 12);
  MakeFx(QStringLiteral("No.{SERIALNO}"), 1, 2, 5, 20);
  name->SetTransparent(false);
  name->SetColor(0x00C0FFFF);
  table.cursor.SetRecNo(3);
  d.PrintSettings.PrintKind = pkDataRecords;
  d.PrintSettings.PrintAllData = true;

  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  ASSERT_EQ(d.PrintToPreview(preview, false, false, false).LabelsPrinted, 5);
  EXPECT_EQ(TextsOnPage(preview, 1),
            QStringList({"Alder", "Oslo", "No.1", "Birch", "Bergen", "No.3", "Cedar", "Tromso", "No.5", "Dogwood",
                         "Narvik", "No.7", "Elm", "Molde", "No.9"}));
  // The field's background prints as the surface shows it.
  const auto boxes = TextBoxesOnPage(preview, 1);
  EXPECT_EQ(boxes[0]->Brush.Style, bsSolid);
  EXPECT_EQ(boxes[0]->Brush.Color, 0x00C0FFFFu);
  EXPECT_EQ(boxes[1]->Brush.Style, bsClear);
  // Placed at the object's box on each label (0.01 mm).
  EXPECT_EQ(boxes[0]->Left, 1000);   // 5 + 5
  EXPECT_EQ(boxes[0]->Top, 1700);    // 14 + 3
  EXPECT_EQ(boxes[3]->Left, 11125);  // 5 + 98.75 + 2.5 + 5
  EXPECT_EQ(boxes[6]->Top, 5112);    // 14 + 34.125 + 3, to 0.01 mm
  EXPECT_EQ(table.cursor.RecNo(), 3);
  EXPECT_EQ(name->Caption(), QStringLiteral("Cedar"));

  // Read back from a PDF: each record's name and city on its own label.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("merge.pdf"));
  ASSERT_TRUE(preview.PrintToPdf(pdf));
  const std::vector<PdfTextWord> words = PdfWordsOfFirstPage(pdf);
  ASSERT_FALSE(words.empty());
  const auto labelOf = [](const PdfTextWord& w) {
    const int column = w.xMin < 5 + 98.75 + 1.25 ? 0 : 1;
    const int row = static_cast<int>((w.yMin - 14) / 34.125);
    return row * 2 + column;
  };
  const QStringList names{"Alder", "Birch", "Cedar", "Dogwood", "Elm"};
  const QStringList cities{"Oslo", "Bergen", "Tromso", "Narvik", "Molde"};
  int found = 0;
  for (const PdfTextWord& w : words) {
    int k = static_cast<int>(names.indexOf(w.text));
    if (k < 0) k = static_cast<int>(cities.indexOf(w.text));
    if (k < 0 && w.text.startsWith(QStringLiteral("No.")))
      k = (w.text.mid(3).toInt() - 1) / 2;  // 1, 3, 5, 7, 9
    if (k < 0) continue;
    ++found;
    EXPECT_EQ(labelOf(w), k) << w.text.toStdString();
  }
  EXPECT_EQ(found, 15);
}

// A record's value prints exactly as it is, even when it looks like a page
// token; the design's own texts and the footer still have their tokens
// resolved.
struct TokenRecords : DataSurface {
  PeopleTable table{{{QStringLiteral("{PAGE}"), QStringLiteral("{NUMPAGES}")},
                     {QStringLiteral("Elm"), QStringLiteral("{DATE}{TIME}")}}};
  TCursorDataSource source{&table.cursor};
  TCursorPrintDataSet printData{&table.cursor};
  void SetUp() override {
    DataSurface::SetUp();
    AttachDataSource(&d, &source);
    d.PrintSettings.DataSet = &printData;
  }
};

TEST_F(TokenRecords, RecordValuesPrintAsTheyAre) {
  MakeField(QStringLiteral("姓名"), 5, 3);
  MakeField(QStringLiteral("City"), 5, 12);
  auto* label = dynamic_cast<TDZLabel*>(d.CreateObject(otLabel));
  ASSERT_NE(label, nullptr);
  label->SetCaption(QStringLiteral("P{PAGE}"));
  label->SetObjectBounds(5, 20, 30, 5);
  label->SetVisible(true);
  d.PrintSettings.PrintKind = pkDataRecords;
  d.PrintSettings.PrintAllData = true;

  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetCaption(QStringLiteral("Page {PAGE} of {NUMPAGES}"));
  ASSERT_EQ(d.PrintToPreview(preview, false, false, false).LabelsPrinted, 2);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("tokens.pdf"));
  ASSERT_TRUE(preview.PrintToPdf(pdf));
  QStringList texts;
  for (const PdfTextWord& w : PdfWordsOfFirstPage(pdf)) texts << w.text;
  texts.sort();
  QStringList expected{"{PAGE}", "{NUMPAGES}", "Elm", "{DATE}{TIME}", "P1", "P1", "Page", "1", "of", "1"};
  expected.sort();
  EXPECT_EQ(texts, expected);
}
