/*
 * Implements the printer margin dialog and its test page. The dialog offers two printer slots,
 * each a caption, a name and a left and top margin correction in millimetres; only the chosen
 * slot's fields are enabled. OK first writes all seven values to the settings store and, only when
 * that succeeds, copies them into the application settings and the chosen slot's margins into the
 * designer. The test page records instruction text and two measuring lines into a separate A4
 * preview, using the chosen slot's unsaved margins, and prints it on the shared printer through
 * PrintPreviewOn.
 */
#include "ui/print/SetMargin.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/AppSettings.h"
#include "core/PenBrush.h"
#include "core/Prompts.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "print/TdzPreview.h"
#include "ui/print/CurrentPrinter.h"

namespace ornis {

// Each offset is in millimetres below the first text line; the larger steps to 63 and 133 set the
// paragraphs apart. "<TIP>" is not marked for translation, so translate hands it back as it
// stands.
const TMarginTestLine kMarginTestLines[16] = {
    {0, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "设置打印机页边距.")},
    {8, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "在左页边和上页边各打印一条 30mm 长的线.")},
    {16, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "用标尺测量左边距及上边距.")},
    {24, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "在'页边距修改'字段中输入差值.")},
    {32, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "例如, 如果打印输出的实际页边距是左边距为 28mm 且上边距为 31.5mm ")},
    {40, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "在左边距中插入 2,   (30.0 - 28.0 =  2.0)")},
    {48, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "并在上边距中插入 -1.5.  (30.0 - 31.5 = -1.5)")},
    {63, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "打印测试文件, 重新确认输入内容.")},
    {78, "<TIP>"},
    {86, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "利用'标签'轮廓打印功能在 A4 纸上打印,")},
    {94, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "可以节省标签纸.")},
    {102, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "要使用'标签'轮廓打印功能, 先选中'打印标签轮廓', ")},
    {110, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "而后转到'文件'->'设置打印范围'对话框进行打印.")},
    {118, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "或者按 '预览' 窗口上'打印'按钮左边的切割线印刷按钮进行打印.")},
    {133, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "Print1, Print2 : 通过对 2 个单独的打印机进行优化,")},
    {141, QT_TRANSLATE_NOOP("ornis::TfmSetMargin", "可以避免每次都要更改设定值的繁琐工作，可根据需要选择其中一个.")},
};

void RecordMarginTestPage(TdzPreview& preview, Extended left, Extended top, Extended outlineWidth) {
  TdzCanvas& canvas = preview.Canvas();
  TdzFont font = canvas.Font;
  font.Name = QStringLiteral("宋体");
  font.Size = 10;
  font.Style |= fsBold;
  canvas.Font = font;
  // The text starts 40 mm right of and below the margin origin; only its top is passed through
  // RoundHalfEven.
  const Extended x = left + 40;
  const Extended y0 = RoundHalfEven(top + 40);
  for (const TMarginTestLine& line : kMarginTestLines)
    canvas.TextOut(QCoreApplication::translate("ornis::TfmSetMargin", line.Text), ucMillimetres, x,
                   y0 + line.Offset);
  // A clear brush fills nothing; the lines take the design's label outline width as pen width.
  canvas.Brush.Style = bsClear;
  canvas.PenWidthMM = outlineWidth;
  // Both measuring lines start 30 mm from the margin origin, the distance the instructions have
  // the user measure; with a left correction of 2 the vertical line lies at 32 mm.
  canvas.Line(ucMillimetres, left + 30, top + 30, left + 190, top + 30);
  canvas.Line(ucMillimetres, left + 30, top + 30, left + 30, top + 200);
}

TfmSetMargin::TfmSetMargin(AppSettings& settings, SettingsStore& store, TdzDesigner& designer, QPrinter& printer,
                           QWidget* parent)
    : QDialog(parent), settings_(settings), store_(store), designer_(designer), printer_(printer) {
  setObjectName(QStringLiteral("fmSetMargin"));
  setWindowTitle(tr("调整打印机页边距"));
  setFixedSize(427, 283);

  auto* group = new QGroupBox(tr("调整页边距(mm)"), this);
  auto* slotRow = new QHBoxLayout(group);
  slotRow->setContentsMargins(8, 6, 8, 8);
  auto* slot1 = new QWidget(group);
  auto* slot2 = new QWidget(group);
  BuildSlot(1, slot1, rbPrinter1_, edName1_, margins1_, seLeft1_, seTop1_);
  BuildSlot(2, slot2, rbPrinter2_, edName2_, margins2_, seLeft2_, seTop2_);
  slotRow->addWidget(slot1);
  slotRow->addWidget(slot2);
  auto* choice = new QButtonGroup(this);  // the two slots exclude each other
  choice->addButton(rbPrinter1_);
  choice->addButton(rbPrinter2_);

  test_ = new QPushButton(tr("打印测试页"), this);
  test_->setObjectName(QStringLiteral("btnTestPage"));
  // Not auto-default, so Enter triggers OK and never prints a test page.
  test_->setAutoDefault(false);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("btnOK"));
  ok_->setDefault(true);
  cancel_ = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  cancel_->setObjectName(QStringLiteral("btnCancel"));
  // OK goes to this class's accept, which may keep the dialog open; Cancel goes straight to
  // QDialog::reject.
  connect(buttons, &QDialogButtonBox::accepted, this, &TfmSetMargin::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(test_, &QPushButton::clicked, this, [this] { PrintTestPage(); });

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(test_);
  bottom->addStretch(1);
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group, 1);
  layout->addLayout(bottom);

  // Showing: the slot in use, the names (each slot's caption follows its
  // name) and the four margins.
  (settings_.activePrinter != QLatin1String("Printer1") ? rbPrinter2_ : rbPrinter1_)->setChecked(true);
  // Any active printer other than exactly "Printer1", an empty one included, has selected slot 2.
  // The names are set after BuildSlot connected textChanged, so each radio's caption becomes its
  // name.
  UpdateSlots();
  edName1_->setText(settings_.printer1Name);
  edName2_->setText(settings_.printer2Name);
  seLeft1_->setValue(static_cast<double>(settings_.printer1LeftMargin));
  seTop1_->setValue(static_cast<double>(settings_.printer1TopMargin));
  seLeft2_->setValue(static_cast<double>(settings_.printer2LeftMargin));
  seTop2_->setValue(static_cast<double>(settings_.printer2TopMargin));
}

// The widgets come back through the reference arguments, so one body builds both slots.
void TfmSetMargin::BuildSlot(int slot, QWidget* parent, QRadioButton*& radio, QLineEdit*& name,
                             QGroupBox*& margins, QDoubleSpinBox*& left, QDoubleSpinBox*& top) {
  const QString n = QString::number(slot);
  radio = new QRadioButton(slot == 1 ? tr("打印机 1") : tr("打印机 2"), parent);
  radio->setObjectName(QStringLiteral("rbPrinter") + n);
  auto* nameLabel = new QLabel(tr("说明 :"), parent);
  name = new QLineEdit(slot == 1 ? QStringLiteral("Printer 1") : QStringLiteral("Printer 2"), parent);
  name->setObjectName(QStringLiteral("edPrinter") + n);
  margins = new QGroupBox(tr("调整页边距"), parent);
  auto makeSpin = [margins](const QString& objectName) {
    auto* spin = new QDoubleSpinBox(margins);
    spin->setObjectName(objectName);
    spin->setDecimals(1);
    spin->setSingleStep(0.1);
    // Corrections may be negative: one decimal, 0.1 steps, from -500 to 500 mm.
    spin->setRange(-500, 500);
    return spin;
  };
  left = makeSpin(QStringLiteral("seLeft") + n);
  top = makeSpin(QStringLiteral("seTop") + n);
  auto* grid = new QGridLayout(margins);
  grid->addWidget(new QLabel(tr("左边距:"), margins), 0, 0);
  grid->addWidget(left, 0, 1);
  grid->addWidget(new QLabel(tr("上边距:"), margins), 1, 0);
  grid->addWidget(top, 1, 1);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(nameLabel);
  nameRow->addWidget(name, 1);
  auto* column = new QVBoxLayout(parent);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(radio);
  column->addLayout(nameRow);
  column->addWidget(margins);
  column->addStretch(1);

  connect(radio, &QRadioButton::clicked, this, &TfmSetMargin::UpdateSlots);
  // The radio's caption follows the name as it is typed.
  connect(name, &QLineEdit::textChanged, radio, &QRadioButton::setText);
}

// Slot 1 unless slot 2 is checked, so with neither checked slot 1 counts.
int TfmSetMargin::ChosenSlot() const { return rbPrinter2_->isChecked() ? 2 : 1; }

void TfmSetMargin::UpdateSlots() {
  const QPalette standard = palette();
  // Colours come from the dialog's palette: Base when enabled, the button colour when disabled.
  auto paint = [&standard](QWidget* w, bool on) {
    w->setEnabled(on);
    QPalette pal = w->palette();
    pal.setColor(QPalette::All, QPalette::Base,
                 standard.color(QPalette::Active, on ? QPalette::Base : QPalette::Button));
    w->setPalette(pal);
  };
  for (int slot : {1, 2}) {
    const bool on = ChosenSlot() == slot;
    paint(edName(slot), on);
    paint(seLeft(slot), on);
    paint(seTop(slot), on);
    (slot == 1 ? margins1_ : margins2_)->setEnabled(on);
  }
}

bool TfmSetMargin::WriteSettings() {
  const QString active = ChosenSlot() == 1 ? QStringLiteral("Printer1") : QStringLiteral("Printer2");
  auto write = [this](const QString& active, const QString& name1, double left1, double top1, const QString& name2,
                      double left2, double top2) {
    store_.WriteString(QStringLiteral("ActivePrinter"), active);
    store_.WriteString(QStringLiteral("Printer1"), name1);
    store_.WriteFloat(QStringLiteral("Printer1_LeftMargin"), left1);
    store_.WriteFloat(QStringLiteral("Printer1_TopMargin"), top1);
    store_.WriteString(QStringLiteral("Printer2"), name2);
    store_.WriteFloat(QStringLiteral("Printer2_LeftMargin"), left2);
    store_.WriteFloat(QStringLiteral("Printer2_TopMargin"), top2);
    store_.Sync();
    // Success is judged by the store's status after Sync.
    return store_.Raw().status() == QSettings::NoError;
  };
  // A store that cannot be written is left alone and reported as a failure.
  if (!store_.IsWritable()) return false;
  if (write(active, edName1_->text(), seLeft1_->value(), seTop1_->value(), edName2_->text(), seLeft2_->value(),
            seTop2_->value()))
    return true;
  // Not written after all: the store keeps the values that are in force.
  write(settings_.activePrinter, settings_.printer1Name, static_cast<double>(settings_.printer1LeftMargin),
        static_cast<double>(settings_.printer1TopMargin), settings_.printer2Name,
        static_cast<double>(settings_.printer2LeftMargin), static_cast<double>(settings_.printer2TopMargin));
  return false;
}

void TfmSetMargin::accept() {
  if (!WriteSettings()) {
    // Nothing changes: the settings and the designer keep their margins,
    // and the dialog stays open.
    UserPrompts().ShowError(tr("无法保存打印机设置: ") + store_.Raw().fileName());
    return;
  }
  // Reached only after the store was written: the chosen slot's margins go to the designer, both
  // slots to the settings.
  const int slot = ChosenSlot();
  settings_.activePrinter = slot == 1 ? QStringLiteral("Printer1") : QStringLiteral("Printer2");
  designer_.PrinterLeftMargin = static_cast<Extended>(seLeft(slot)->value());
  designer_.PrinterTopMargin = static_cast<Extended>(seTop(slot)->value());
  settings_.printer1Name = edName1_->text();
  settings_.printer1LeftMargin = static_cast<Extended>(seLeft1_->value());
  settings_.printer1TopMargin = static_cast<Extended>(seTop1_->value());
  settings_.printer2Name = edName2_->text();
  settings_.printer2LeftMargin = static_cast<Extended>(seLeft2_->value());
  settings_.printer2TopMargin = static_cast<Extended>(seTop2_->value());
  QDialog::accept();
}

bool TfmSetMargin::PrintTestPage() {
  const int slot = ChosenSlot();
  // A preview of its own, so the designer's pages are untouched; the margins are the chosen slot's
  // current field values, so they can be tried before OK.
  TdzPreview preview;
  preview.SetPaperSize(TdzPaperSize::A4);
  preview.SetOrientation(dzPortrait);
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  preview.Title = windowTitle();
  RecordMarginTestPage(preview, static_cast<Extended>(seLeft(slot)->value()),
                       static_cast<Extended>(seTop(slot)->value()), designer_.LabelOutlineWidth);
  preview.UpdatePageView();
  // PrintPreviewOn warns by itself when there is no queue; the message below follows only a job
  // handed to the print service.
  if (!PrintPreviewOn(preview, printer_)) return false;
  UserPrompts().ShowInfo(tr("测试文档已打印. 参考已打印的文档调整页边距."));
  return true;
}

}  // namespace ornis
