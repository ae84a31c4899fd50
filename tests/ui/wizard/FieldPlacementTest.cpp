// The field placement: which fields are offered, one data field per chosen
// field below the lowest one (1 mm from the top, then 3.5 + 1 mm further,
// a top on the label's edge still inside), OK pasting them into the main
// design through the shared copy buffer, and a new design made only once
// the old one is saved or given up.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "WizardTestSupport.h"
#include "objects/DataField.h"
#include "ui/fieldpos/ApplyGubun.h"
#include "ui/datawindow/InputData.h"
#include "ui/fieldpos/SetFieldPos.h"

using namespace ornis;
using namespace ornis::test;

namespace {

const QStringList kAddressFields = {QStringLiteral("이름"),       QStringLiteral("발송이름"), QStringLiteral("발송주소"),
                                    QStringLiteral("발송우편번호"), QStringLiteral("존칭"),     QStringLiteral("Group_No")};

// For the DM_ADDRESS table the first column and Group_No are dropped and the order is kept. For
// DM_DATA, Member_No, Checked and Group_No are dropped, leaving only Code and Price.
TEST(PlaceableFields, AddressBooksOfferTheMailingColumnsOtherFilesAllButTheKeys) {
  EXPECT_EQ(PlaceableFields(kAddressFields, QStringLiteral("DM_ADDRESS")),
            (QStringList{QStringLiteral("발송이름"), QStringLiteral("발송주소"), QStringLiteral("발송우편번호"),
                         QStringLiteral("존칭")}));
  EXPECT_EQ(PlaceableFields({QStringLiteral("Member_No"), QStringLiteral("Code"), QStringLiteral("Checked"),
                             QStringLiteral("Group_No"), QStringLiteral("Price")},
                            QStringLiteral("DM_DATA")),
            (QStringList{QStringLiteral("Code"), QStringLiteral("Price")}));
}

// Each dialog built by Dialog() answers its apply question from the front of choices. questions
// counts every time that question was raised, including the rejected ones.
struct FieldPlacement : MainWindowWithSamples {
  std::vector<TfmApplyGubun::TChoice> choices;  // answers of the apply question, in order
  int questions = 0;

  // A main design on a label 10 mm high (and 60 wide).
  void OpenShortLabel(bool modified) {
    // One label with no margins or gaps on a 60 by 10 sheet, so the label is the whole sheet and
    // its height of 10 mm is the limit for placed fields.
    TdzSheetInfo p = DefaultSheetProduct();
    p.LabelRows = p.LabelCols = 1;
    p.LeftMargin = p.RightMargin = p.TopMargin = p.BottomMargin = 0;
    p.DistRows = p.DistCols = 0;
    p.SheetWidth = 60;
    p.SheetHeight = 10;
    p.LabelName = QStringLiteral("Short");
    OpenMainDesign(modified);
    w->Designer()->ApplyProduct(p, false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
    // The modified flag is set again after applying the product, so it ends as the caller asked
    // whatever ApplyProduct left it as.
    w->Designer()->SetModified(modified);
  }
  // The hook stands in for the modal apply question. Each call pops one queued choice and accepts;
  // with the queue empty it rejects, and a rejected question cancels OK. sheetChosenNow is passed
  // through and decides the question's preset.
  std::unique_ptr<TfmSetFieldPos> Dialog(bool sheetChosenNow = false) {
    auto dialog = std::make_unique<TfmSetFieldPos>(*w, kAddressFields, QStringLiteral("DM_ADDRESS"), sheetChosenNow);
    dialog->ExecApplyGubun = [this](TfmApplyGubun& q) {
      ++questions;
      if (choices.empty()) return int(QDialog::Rejected);
      q.SetChoice(choices.front());
      choices.erase(choices.begin());
      return int(QDialog::Accepted);
    };
    dialog->show();
    return dialog;
  }
};

// Fields are 3.5 mm high with 1 mm between them. Tops run 1, 1 + 3.5 + 1 = 5.5, then 10, which is
// on the 10 mm edge and still placed. 14.5 is past it, so the fourth field stays in the list.
TEST_F(FieldPlacement, OneDataFieldPerChosenFieldBelowTheLowestWhileItFitsTheLabel) {
  OpenShortLabel(false);
  ASSERT_EQ(w->Designer()->LabelHeight(), 10);
  auto dialog = Dialog();
  // All four mailing columns are offered, and OK stays off until at least one field is placed.
  ASSERT_EQ(dialog->lbAllField()->count(), 4);
  EXPECT_FALSE(dialog->btOK()->isEnabled());
  QTest::mouseClick(dialog->btAddAll(), Qt::LeftButton);

  // Tops 1, 5.5 and 10 (on the edge: inside); the fourth, at 14.5, is not added.
  const struct {
    const char* field;
    double top;
  } placed[] = {{"발송이름", 1}, {"발송주소", 5.5}, {"발송우편번호", 10}};
  // The dialog has its own designer, separate from the main window's designer m, which is checked
  // after OK.
  TdzDesigner& d = *dialog->Designer();
  ASSERT_EQ(d.ObjectCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto* f = dynamic_cast<const TDZData*>(d.Objects()[std::size_t(i)].get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DataField(), QString::fromUtf8(placed[i].field));
    EXPECT_DOUBLE_EQ(double(f->LeftMM()), 1);
    EXPECT_DOUBLE_EQ(double(f->TopMM()), placed[i].top);
    EXPECT_DOUBLE_EQ(double(f->WidthMM()), 30);
    EXPECT_DOUBLE_EQ(double(f->HeightMM()), 3.5);
    EXPECT_FALSE(f->WordWrap());
    EXPECT_TRUE(f->Visible());
  }
  // Only the field that did not fit remains offered.
  ASSERT_EQ(dialog->lbAllField()->count(), 1);
  EXPECT_EQ(dialog->lbAllField()->item(0)->text(), QStringLiteral("존칭"));
  EXPECT_TRUE(dialog->btOK()->isEnabled());

  // "<" gives a field back to the list.
  d.ClearSelection();
  // Selects the field at 5.5 mm. The remaining fields keep their places, as the top of 10 checked
  // after OK shows.
  d.Select(d.Objects()[1].get());
  QTest::mouseClick(dialog->btRemove(), Qt::LeftButton);
  EXPECT_EQ(d.ObjectCount(), 2);
  EXPECT_EQ(dialog->lbAllField()->count(), 2);

  // OK into the design being edited: the fields at the same places, beside the old object.
  choices = {TfmApplyGubun::agCurrentDesign};
  QTest::mouseClick(dialog->btOK(), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  TdzDesigner& m = *w->Designer();
  ASSERT_EQ(m.ObjectCount(), 3);
  // Index 0 is the object the main design already had, so the pasted fields follow it in their
  // order.
  const auto* first = dynamic_cast<const TDZData*>(m.Objects()[1].get());
  const auto* second = dynamic_cast<const TDZData*>(m.Objects()[2].get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->DataField(), QStringLiteral("발송이름"));
  EXPECT_EQ(second->DataField(), QStringLiteral("발송우편번호"));
  EXPECT_DOUBLE_EQ(double(second->TopMM()), 10);
  // Pasting into the current design leaves its sheet as it was.
  EXPECT_EQ(m.Sheet().LabelName, QStringLiteral("Short"));
}

// Four rows cover the answers to the unsaved-changes question. Only a successful save or a No lets
// the new design replace the main one and close the dialog.
TEST_F(FieldPlacement, ANewDesignReplacesTheMainOneOnlyOnceItIsSavedOrGivenUp) {
  struct Row {
    const char* name;
    YesNoCancel answer;
    bool saveSucceeds;
    bool replaced;
  };
  const Row rows[] = {
      {"cancel keeps the design and the dialog", YesNoCancel::Cancel, true, false},
      {"a failed save keeps the design and the dialog", YesNoCancel::Yes, false, false},
      {"a save makes the new design", YesNoCancel::Yes, true, true},
      {"no makes the new design without saving", YesNoCancel::No, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Closes whatever design the previous row left, then reopens the short label as modified so
    // that OK has to ask about saving.
    w->Designer()->CloseDesign();
    OpenShortLabel(true);
    saves = 0;
    saveSucceeds = r.saveSucceeds;
    prompts.Clear();
    prompts.yesNoCancelAnswers = {r.answer};
    choices = {TfmApplyGubun::agNewDesign};
    questions = 0;
    auto dialog = Dialog();
    // Places the first offered field.
    dialog->AddField(0);
    QTest::mouseClick(dialog->btOK(), Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("对设计文件的修改尚未保存.\r\n是否先将其保存?"));
    EXPECT_EQ(saves, r.answer == YesNoCancel::Yes ? 1 : 0);
    EXPECT_EQ(dialog->isVisible(), !r.replaced);
    TdzDesigner& m = *w->Designer();
    ASSERT_EQ(m.ObjectCount(), 1);  // the old rectangle, or the one new field
    EXPECT_EQ(m.Objects()[0]->ObjectType(), r.replaced ? otData : otRect);
    // The new design has no file name yet, while the kept one still has its own.
    EXPECT_EQ(w->CurrentFileName.isEmpty(), r.replaced);
    // After Cancel or a failed save the new-design choice is not kept. The next OK raises the
    // question again (questions reaches 2), and with the current design chosen it adds the field
    // beside the rectangle.
    if (!r.replaced) {
      // The choice was forgotten: the next OK asks again.
      EXPECT_TRUE(m.Modified());
      choices = {TfmApplyGubun::agCurrentDesign};
      QTest::mouseClick(dialog->btOK(), Qt::LeftButton);
      EXPECT_EQ(questions, 2);
      EXPECT_EQ(m.ObjectCount(), 2);
    }
  }
}

// Two rounds run on the same main design, each with a fresh dialog. A sheet chosen just before the
// dialog presets the current design; otherwise the preset is a new design.
TEST_F(FieldPlacement, TheApplyQuestionIsPresetToTheCurrentDesignAfterASheetWasJustChosen) {
  OpenShortLabel(false);
  for (const bool now : {false, true}) {
    SCOPED_TRACE(now);
    auto dialog = Dialog(now);
    TfmApplyGubun::TChoice preset{};
    // This replaces the fixture's queue hook. It records the preset and rejects, so nothing is
    // applied.
    dialog->ExecApplyGubun = [&](TfmApplyGubun& q) {
      preset = q.Choice();
      return int(QDialog::Rejected);
    };
    dialog->AddField(0);
    QTest::mouseClick(dialog->btOK(), Qt::LeftButton);
    EXPECT_EQ(preset, now ? TfmApplyGubun::agCurrentDesign : TfmApplyGubun::agNewDesign);
    EXPECT_TRUE(dialog->isVisible());  // cancelling the question cancels OK
  }
}

TEST_F(FieldPlacement, TheDataWindowClosingTowardsTheDesignPlacesFieldsOfItsMemberTable) {
  OpenMainDesign(false);
  const QString book = home.filePath(QStringLiteral("book.sqlite"));
  ASSERT_TRUE(QFile::copy(StagedFolder() + QStringLiteral("samples/Sample Address Book.sqlite"), book));
  // Makes the copy readable and writable by its owner before the data window opens it.
  QFile(book).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  QStringList offered;
  bool placementShown = false;
  // The runner replaces the data window's own run. Every other dialog it shows is accepted as it
  // stands. The placement dialog records its offered fields, applies the first one to the current
  // design and returns its own result.
  TfmInputData::SetRunner([&](TfmInputData& window) {
    window.ExecDialog = [&](QDialog& d) {
      auto* placement = qobject_cast<TfmSetFieldPos*>(&d);
      if (!placement) return int(QDialog::Accepted);  // the print range as it stands
      placementShown = true;
      for (int i = 0; i < placement->lbAllField()->count(); ++i) offered << placement->lbAllField()->item(i)->text();
      placement->ExecApplyGubun = [](TfmApplyGubun& q) {
        q.SetChoice(TfmApplyGubun::agCurrentDesign);
        return int(QDialog::Accepted);
      };
      placement->AddField(0);
      placement->Ok();
      return placement->result();
    };
    window.show();
    // Closing towards the design is what brings up the placement dialog.
    window.CloseToDesign();
  });
  w->OpenDataFile(book, true);
  // Clears the runner, whose lambda refers to locals of this test, so later openings do not use
  // it.
  TfmInputData::SetRunner(nullptr);
  ASSERT_TRUE(placementShown);
  ASSERT_FALSE(offered.isEmpty());
  // Only the mailing columns of the member table may be offered, by the same rule the first test
  // checks for DM_ADDRESS.
  for (const QString& f : offered) EXPECT_TRUE(f.startsWith(QStringLiteral("발송")) || f == QStringLiteral("존칭")) << f.toStdString();
  TdzDesigner& m = *w->Designer();
  // The main design's existing object plus the one placed field.
  ASSERT_EQ(m.ObjectCount(), 2);
  const auto* field = dynamic_cast<const TDZData*>(m.Objects()[1].get());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->DataField(), offered.front());
}

}  // namespace
