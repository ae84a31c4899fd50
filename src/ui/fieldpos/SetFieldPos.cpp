/*
 * Places data fields on a label in one step. PlaceableFields filters the member table's columns
 * into the list. Each add creates a data object on the dialog's own TdzDesigner below the lowest
 * object and removes that name from the list; each removal puts names back. Change Sheet and OK
 * both pass through ApplyChoice, which asks once whether to use the current design or to make a
 * new one. OK then copies every placed object through the clipboard stream shared with the main
 * designer and pastes it there.
 */
#include "ui/fieldpos/SetFieldPos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "designer/Designer.h"
#include "objects/DataField.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"
#include "ui/fieldpos/ApplyGubun.h"
#include "ui/sheets/SelectSheet.h"
#include "ui/wizard/SheetCopy.h"

namespace ornis {

namespace {

// The gap below the lowest field before the next one, millimetres.
constexpr double kFieldGap = 1;

// Every arrow button gets at least 32 by 26 pixels, whatever its caption.
QToolButton* ArrowButton(const QString& text, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setMinimumSize(32, 26);
  return b;
}

}  // namespace

QStringList PlaceableFields(const QStringList& fields, const QString& dataKind) {
  QStringList result;
  // Address-book data keeps only columns starting with the prefix literal, plus the one named
  // column. Other kinds drop three bookkeeping columns, so {"Checked", "Name", "Member_No"} gives
  // {"Name"}.
  const bool addressBook = dataKind == QStringLiteral("DM_ADDRESS");
  for (const QString& f : fields) {
    if (addressBook) {
      if (f.startsWith(QStringLiteral("발송")) || f == QStringLiteral("존칭")) result << f;
    } else if (f != QStringLiteral("Checked") && f != QStringLiteral("Group_No") && f != QStringLiteral("Member_No")) {
      result << f;
    }
  }
  return result;
}

TfmSetFieldPos::TfmSetFieldPos(TfmMain& main, const QStringList& fields, const QString& dataKind, bool sheetChosenNow,
                               QWidget* parent)
    : QDialog(parent ? parent : &main), main_(main), sheetChosenNow_(sheetChosenNow) {
  setWindowTitle(tr("字段属性"));
  setModal(true);
  // Single-draw mode with the sheet shown. Sharing the main designer's clipboard stream is what
  // lets Ok paste, into the main design, what CopyAll writes here.
  designer_ = new TdzDesigner(this);
  designer_->SetShowRuler(false);
  designer_->SetShowSheet(true);
  designer_->SetSingleDrawMode(true);
  designer_->SetClipboardStream(main.Designer()->ClipboardStream());
  view_ = new TdzDesignerView(designer_, this);
  view_->setObjectName(QStringLiteral("FieldDesigner"));
  // Gives the local designer the main design's sheet, so NextFieldPosition has a label size to
  // check against.
  CopySheetFromMain();

  fields_ = new QListWidget(this);
  fields_->setObjectName(QStringLiteral("lbAllField"));
  fields_->addItems(PlaceableFields(fields, dataKind));
  add_ = ArrowButton(QStringLiteral(">"), this);
  addAll_ = ArrowButton(QStringLiteral(">>"), this);
  remove_ = ArrowButton(QStringLiteral("<"), this);
  removeAll_ = ArrowButton(QStringLiteral("<<"), this);
  changeSheet_ = new QPushButton(tr("更改纸张..."), this);
  ok_ = new QPushButton(tr("确定"), this);
  cancel_ = new QPushButton(tr("取消"), this);
  ok_->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("字段"), this), 0, 0);
  grid->addWidget(fields_, 1, 0);
  auto* arrows = new QVBoxLayout;
  arrows->addStretch();
  for (QToolButton* b : {add_, addAll_, remove_, removeAll_}) arrows->addWidget(b);
  arrows->addStretch();
  grid->addLayout(arrows, 1, 1);
  grid->addWidget(new QLabel(tr("字段设计"), this), 0, 2);
  grid->addWidget(view_, 1, 2);
  grid->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(changeSheet_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);
  resize(640, 420);

  // Default hooks that tests can replace. ChooseSheet gives false when the main window has no
  // selector or the selector was cancelled. Otherwise it applies the chosen sheet to the main
  // designer and marks that design modified.
  ExecApplyGubun = [](TfmApplyGubun& dialog) { return dialog.exec(); };
  ChooseSheet = [this] {
    TfmSelectSheet* selector = main_.SheetSelector();
    if (!selector || !selector->Execute()) return false;
    selector->ApplyToDesigner(*main_.Designer());
    main_.Designer()->SetModified(true);
    main_.UpdateCaption();
    main_.UpdateCommands();
    return true;
  };

  connect(fields_, &QListWidget::itemSelectionChanged, this, &TfmSetFieldPos::UpdateButtons);
  connect(fields_, &QListWidget::itemDoubleClicked, this, [this] { AddSelectedField(); });
  connect(designer_, &TdzDesigner::AfterSelectedChange, this, &TfmSetFieldPos::UpdateButtons);
  connect(designer_, &TdzDesigner::GeometryChanged, this, &TfmSetFieldPos::UpdateButtons);
  connect(add_, &QToolButton::clicked, this, [this] { AddSelectedField(); });
  connect(addAll_, &QToolButton::clicked, this, [this] { AddAllFields(); });
  connect(remove_, &QToolButton::clicked, this, [this] { RemoveSelected(); });
  connect(removeAll_, &QToolButton::clicked, this, [this] { RemoveAll(); });
  connect(changeSheet_, &QPushButton::clicked, this, [this] { ChangeSheet(); });
  connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
  UpdateButtons();
}

TfmSetFieldPos::~TfmSetFieldPos() = default;

void TfmSetFieldPos::CopySheetFromMain() { CopySheetOf(*main_.Designer(), *designer_); }

// Add needs a selected list row and Add All a non-empty list. Remove needs a selection on the
// surface. Remove All and OK need at least one placed object.
void TfmSetFieldPos::UpdateButtons() {
  const bool hasObjects = designer_->ObjectCount() > 0;
  add_->setEnabled(!fields_->selectedItems().isEmpty());
  addAll_->setEnabled(fields_->count() > 0);
  remove_->setEnabled(designer_->SelectionCount() > 0);
  removeAll_->setEnabled(hasObjects);
  ok_->setEnabled(hasObjects);
}

// The first field goes at (1, 1) mm. Each later one goes at the lowest object's left edge,
// kFieldHeight + kFieldGap below its top, so a lowest top of 1 gives 1 + 3.5 + 1 = 5.5. Gives none
// when no design is open.
std::optional<QPointF> TfmSetFieldPos::NextFieldPosition() const {
  if (!designer_->DesignOpen()) return std::nullopt;
  double left = 1, top = 1;
  const TDZGraphic* lowest = nullptr;
  // The strict > keeps the earliest of several objects with equal tops.
  for (const auto& o : designer_->Objects())
    if (!lowest || o->TopMM() > lowest->TopMM()) lowest = o.get();
  if (lowest) {
    left = double(lowest->LeftMM());
    top = double(lowest->TopMM()) + kFieldHeight + kFieldGap;
  }
  // A position on the label's edge still counts as inside.
  if (left > double(designer_->Sheet().WidthMM()) || top > double(designer_->Sheet().HeightMM())) return std::nullopt;
  return QPointF(left, top);
}

// Changes nothing when the row does not exist, no room is left or the created object is not a
// TDZData. On success it records the insert, marks the local design modified and drops the row.
bool TfmSetFieldPos::AddField(int row) {
  QListWidgetItem* item = fields_->item(row);
  if (!item) return false;
  const std::optional<QPointF> at = NextFieldPosition();
  if (!at) return false;
  auto* field = dynamic_cast<TDZData*>(designer_->CreateObject(otData));
  if (!field) return false;
  field->SetAutoSize(false);
  field->SetWordWrap(false);
  field->SetDataField(item->text());
  field->SetObjectBounds(at->x(), at->y(), kFieldWidth, kFieldHeight);
  field->SetVisible(true);
  designer_->RecordInsert({field->Id()});
  designer_->SetModified(true);
  // takeItem detaches the item from the list, so it must be deleted here.
  delete fields_->takeItem(row);
  UpdateButtons();
  return true;
}

void TfmSetFieldPos::AddSelectedField() {
  const QList<QListWidgetItem*> chosen = fields_->selectedItems();
  if (!chosen.isEmpty()) AddField(fields_->row(chosen.front()));
}

// Always row 0, because a successful AddField removes that row. The first failure, such as a full
// label, ends the loop; without the break the same row would be tried forever.
void TfmSetFieldPos::AddAllFields() {
  while (fields_->count() > 0)
    if (!AddField(0)) break;
}

void TfmSetFieldPos::RemoveSelected() {
  // Every removed data field gives its field back to the list.
  for (TDZGraphic* o : designer_->ExpandSelection())
    if (auto* field = dynamic_cast<TDZData*>(o)) fields_->addItem(field->DataField());
  // Runs after the names were read, while the objects still exist.
  designer_->DeleteSelection();
  UpdateButtons();
}

// Selecting everything first makes RemoveSelected return every field name to the list.
void TfmSetFieldPos::RemoveAll() {
  designer_->SelectAll();
  RemoveSelected();
}

// Stops, keeping the main design, when ConfirmDiscard refuses. Otherwise it closes the main
// design, clears its undo and file name, and gives it this dialog's sheet, left unmodified.
bool TfmSetFieldPos::MakeNewDesign() {
  // The main design goes only once it is saved or given up.
  if (!main_.ConfirmDiscard(tr("对设计文件的修改尚未保存.\r\n是否先将其保存?"))) return false;
  TdzDesigner& main = *main_.Designer();
  main.CloseDesign();
  main.ClearUndo();
  main_.CurrentFileName.clear();
  main_.UpdateCaption();
  CopySheetOf(*designer_, main);
  main.SetModified(false);
  main_.UpdateCommands();
  return true;
}

// Asks at most once per dialog. choiceMade_ is set only after an accepted answer, so a cancelled
// question is asked again on the next Change Sheet or OK. sheetChosenNow_ preselects the current
// design.
bool TfmSetFieldPos::ApplyChoice() {
  if (choiceMade_) return true;
  TfmApplyGubun question(this);
  question.SetChoice(sheetChosenNow_ ? TfmApplyGubun::agCurrentDesign : TfmApplyGubun::agNewDesign);
  if (ExecApplyGubun(question) != QDialog::Accepted) return false;
  if (question.Choice() == TfmApplyGubun::agNewDesign && !MakeNewDesign()) return false;
  choiceMade_ = true;
  return true;
}

// The choice comes first, so a new design already exists before the selector changes the main
// designer's sheet. The chosen sheet is then copied back here.
void TfmSetFieldPos::ChangeSheet() {
  if (!ApplyChoice()) return;
  if (ChooseSheet && ChooseSheet()) {
    CopySheetFromMain();
    UpdateButtons();
  }
}

// Does nothing and leaves the dialog open when nothing is placed or the question was cancelled.
// Otherwise every local object goes through the shared clipboard stream into the main design.
void TfmSetFieldPos::Ok() {
  if (designer_->ObjectCount() == 0 || !ApplyChoice()) return;
  TdzDesigner& main = *main_.Designer();
  designer_->CopyAll();
  main.PasteObjects(false);
  main_.UpdateCaption();
  main_.UpdateCommands();
  accept();
}

// Refreshes the main window only while a design is open there, since ApplyChoice may already have
// closed it and made a new one.
void TfmSetFieldPos::reject() {
  if (main_.Designer()->DesignOpen()) {
    main_.UpdateCaption();
    main_.UpdateCommands();
  }
  QDialog::reject();
}

// The dialog's own result is not returned; the outcome is what was pasted into the main designer.
void RunFieldPlacement(TfmMain& main, const QStringList& fields, bool sheetChosenNow, QWidget* parent,
                       const std::function<int(QDialog&)>& exec) {
  TfmSetFieldPos dialog(main, fields, main.ActiveDataKind, sheetChosenNow, parent);
  if (exec)
    exec(dialog);
  else
    dialog.exec();
}

}  // namespace ornis
