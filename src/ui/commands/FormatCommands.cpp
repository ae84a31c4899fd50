// The arranging commands of the main window: order, groups, lock and the
// object alignments (tags 11-14 and 21-24). The surface records each step.
#include <QAction>

#include "designer/Designer.h"
#include "ui/MainWindow.h"

namespace ornis {

namespace {

// The tag is passed to AlignSelection and kept as the action's data; the text is marked for
// translation and translated in CreateFormatActions.
struct AlignEntry {
  const char* action;
  int tag;
  const char* text;
};
// The tens digit gives the direction (1 horizontal, 2 vertical), and a units digit of 4 marks the
// even-spread entry.
const AlignEntry kObjectAlignments[] = {
    {"AlignObjHorzLeft", 11, QT_TRANSLATE_NOOP("ornis::TfmMain", "水平左对齐(&S)")},
    {"AlignObjHorzCenter", 12, QT_TRANSLATE_NOOP("ornis::TfmMain", "水平居中(&T)")},
    {"AlignObjHorzRight", 13, QT_TRANSLATE_NOOP("ornis::TfmMain", "水平右对齐(&U)")},
    {"AlignObjHorzEqual", 14, QT_TRANSLATE_NOOP("ornis::TfmMain", "水平两端对齐(&V)")},
    {"AlignObjVertTop", 21, QT_TRANSLATE_NOOP("ornis::TfmMain", "垂直上对齐(&W)")},
    {"AlignObjVertCenter", 22, QT_TRANSLATE_NOOP("ornis::TfmMain", "垂直居中(&X)")},
    {"AlignObjVertBottom", 23, QT_TRANSLATE_NOOP("ornis::TfmMain", "垂直下对齐(&Y)")},
    {"AlignObjVertEqual", 24, QT_TRANSLATE_NOOP("ornis::TfmMain", "垂直两端对齐(&Z)")},
};

}  // namespace

// The font actions are registered first; the lock action made here is the one
// FillFormattingControls checks.
void TfmMain::CreateFormatActions() {
  CreateFontActions();
  AddAction(QStringLiteral("BringToFrontCmd"), tr("置前(&T)"), [this] { designer_->BringSelectionToFront(); },
            QKeySequence(), TRule::HasSelection);
  AddAction(QStringLiteral("SendToBackCmd"), tr("置后(&U)"), [this] { designer_->SendSelectionToBack(); },
            QKeySequence(), TRule::HasSelection);
  AddAction(QStringLiteral("BindGroupCmd"), tr("绑定组(&V)"), [this] { designer_->BindGroup(); },
            QKeySequence(), TRule::TwoOrMore);
  AddAction(QStringLiteral("ReleaseGroupCmd"), tr("释放组(&W)"), [this] { designer_->ReleaseGroup(); },
            QKeySequence(), TRule::OneGroup);
  // triggered passes the new checked state, which becomes the lock state of the selection.
  QAction* lock = AddAction(QStringLiteral("LockCmd"), tr("固定个体(&Z)"), nullptr, QKeySequence(),
                            TRule::HasSelection);
  lock->setCheckable(true);
  connect(lock, &QAction::triggered, this, [this](bool on) { designer_->LockSelection(on); });
  // Tags 14 and 24, the two even-spread entries, get the ThreeOrMore rule; every other alignment
  // gets TwoOrMore.
  for (const AlignEntry& e : kObjectAlignments) {
    // Two items align, three or more also spread evenly.
    QAction* a = AddAction(QString::fromLatin1(e.action), tr(e.text),
                           [this, tag = e.tag] { designer_->AlignSelection(tag); }, QKeySequence(),
                           e.tag % 10 == 4 ? TRule::ThreeOrMore : TRule::TwoOrMore);
    // The tag is kept in the action's data alongside the one captured in the handler.
    a->setData(e.tag);
  }
  // Both label commands act on any non-empty selection.
  AddAction(QStringLiteral("FitToLabelCmd"), tr("与标签大小对齐"), [this] { designer_->FitSelectionToLabel(); },
            QKeySequence(), TRule::HasSelection);
  AddAction(QStringLiteral("CenterOnLabelCmd"), tr("与标签中心对齐"),
            [this] { designer_->CenterSelectionOnLabel(); }, QKeySequence(), TRule::HasSelection);
}

}  // namespace ornis
