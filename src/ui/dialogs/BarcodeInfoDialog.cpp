/*
 * Builds the barcode properties dialog from three parts: a qint64 spin box for serial numbers, a
 * preview that paints the dialog's engine, and TfmBarCode itself. Every control writes to the one
 * engine_ at once. The engine's Changed signal resizes and repaints the preview and refreshes the
 * error label. Callers load state with PushEngine, SetUp, SetSerial and SetTemplate, and read it
 * back with EngineValues, GetSerial, Source, ChosenField and Template. The checked source decides
 * which inputs are enabled and which text the engine previews; saving sends the engine's picture
 * to a file or to the clipboard.
 */
#include "ui/dialogs/BarcodeInfoDialog.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

#include "core/Fonts.h"
#include "core/Prompts.h"
#include "core/Rounding.h"
#include "objects/Barcode.h"
#include "objects/BarcodeTemplate.h"
#include "ui/dialogs/ColourList.h"
#include "ui/dialogs/FontColourDialog.h"

namespace ornis {

namespace {

// Upper bound for the start, step and end numbers. SetSerial also clamps incoming Extended values
// to it.
constexpr qint64 kSerialMax = 1000000000000000000LL;  // 10^18

const QString kBitmapFilter = QStringLiteral("Bitmap Files(*.bmp)");
const QString kMetafileFilter = QStringLiteral("Windows Meta Files(*.wmf)");

// The file name with all double quotes removed and its extension replaced.
QString WithExtension(QString name, const QString& extension) {
  name.remove(QLatin1Char('"'));
  const QFileInfo info(name);
  const QString suffix = info.suffix();
  // A name that starts with a dot counts as having no extension. "a.wmf" with ".bmp" gives
  // "a.bmp", but ".wmf" with ".bmp" gives ".wmf.bmp". Only the last path component is examined.
  if (!suffix.isEmpty() && !info.fileName().startsWith(QLatin1Char('.')))
    name.chop(suffix.size() + 1);
  return name + extension;
}

}  // namespace

// ---------------------------------------------------------------- spin box

TInt64SpinBox::TInt64SpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
  // Typing updates value_ as soon as the text parses within range. When editing finishes, the text
  // is rewritten from value_, which drops a partial or out-of-range entry.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { TakeText(); });
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] { SetValue(value_); });
  lineEdit()->setText(QString::number(value_));
}

void TInt64SpinBox::SetRange(qint64 minimum, qint64 maximum) {
  min_ = minimum;
  // A maximum below the minimum collapses the range to the single value minimum. SetValue then
  // clamps the current value into the new range.
  max_ = std::max(minimum, maximum);
  SetValue(value_);
}

void TInt64SpinBox::SetValue(qint64 value) {
  value = std::clamp(value, min_, max_);
  // ValueChanged is emitted only when the clamped value differs, but the text is rewritten every
  // time.
  const bool changed = value != value_;
  value_ = value;
  lineEdit()->setText(QString::number(value_));
  if (changed) emit ValueChanged(value_);
}

void TInt64SpinBox::stepBy(int steps) {
  qint64 v = value_;
  // The limit is tested before adding, so value_ + steps is never formed past the bounds. With max
  // 10^18, value 10^18-1 and steps 5, the result is max_.
  if (steps > 0) v = value_ > max_ - steps ? max_ : value_ + steps;
  if (steps < 0) v = value_ < min_ - steps ? min_ : value_ + steps;
  SetValue(v);
}

void TInt64SpinBox::TakeText() {
  bool ok = false;
  const qint64 v = lineEdit()->text().trimmed().toLongLong(&ok);
  // Text that does not parse, is out of range or equals value_ changes nothing and emits nothing.
  if (!ok || v < min_ || v > max_ || v == value_) return;
  value_ = v;
  emit ValueChanged(value_);
}

QValidator::State TInt64SpinBox::validate(QString& input, int&) const {
  const QString t = input.trimmed();
  // Empty text or a lone sign counts as Intermediate, so the user can go on typing toward a
  // number.
  if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+")) return QValidator::Intermediate;
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (!ok) return QValidator::Invalid;
  // A parsed number outside the range is Intermediate rather than Invalid, which leaves it to
  // fixup to clamp.
  return v >= min_ && v <= max_ ? QValidator::Acceptable : QValidator::Intermediate;
}

void TInt64SpinBox::fixup(QString& input) const {
  bool ok = false;
  const qint64 v = input.trimmed().toLongLong(&ok);
  // With range 1..10^18, "0" becomes "1". Text that does not parse goes back to the current value.
  input = QString::number(ok ? std::clamp(v, min_, max_) : value_);
}

QAbstractSpinBox::StepEnabled TInt64SpinBox::stepEnabled() const {
  StepEnabled e = StepNone;
  // The step arrows switch off at each end of the range.
  if (value_ < max_) e |= StepUpEnabled;
  if (value_ > min_) e |= StepDownEnabled;
  return e;
}

// ---------------------------------------------------------------- preview

TBarcodePreview::TBarcodePreview(TEan& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
  // The widget takes exactly the engine's drawing size and follows it on every Changed signal.
  setFixedSize(engine_.Size());
  connect(&engine_, &TCustomEAN::Changed, this, [this] {
    setFixedSize(engine_.Size());
    update();
  });
}

void TBarcodePreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  // The window colour is filled first, so a transparent barcode shows over the dialog's
  // background.
  engine_.PaintTo(p, QRect(QPoint(0, 0), engine_.Size()));
}

// ---------------------------------------------------------------- dialog

QStringList TfmBarCode::HiddenFields() {
  // These columns are never offered in the field list; SetUp compares them without regard to case.
  return {QStringLiteral("Checked"), QStringLiteral("Group_No"), QStringLiteral("Member_No")};
}

TfmBarCode::TfmBarCode(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("条形码属性"));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  // The engine as the dialog defines it.
  engine_.SetSize(QSize(264, 125));
  // PushEngine later replaces the type, labels, transparency, colours, font and symbol options. It
  // keeps the other settings made here, such as StartStopLines, Security, AutoCheckDigit and the
  // empty captions.
  TBarcodeStyle style = engine_.Style();
  style.TypBarCode = bcEan13;
  style.ShowLabels = true;
  style.Transparent = false;
  style.StartStopLines = true;
  style.Ean13AddUp = true;
  style.AutoCheckDigit = true;
  style.Security = true;
  style.FontAutoSize = false;
  style.BackgroundColor = clWhite;
  style.LinesColor = clBlack;
  QFont font(QStringLiteral("Arial"));
  // The size is set in pixels. EngineValues converts a pixel size back to points with the 72/96
  // ratio.
  font.setPixelSize(21);
  style.Font = font;
  style.FontColor = clBlack;
  style.Caption.Text.clear();
  style.CaptionBottom.Text.clear();
  style.HorzLines.LinesCount = 0;
  style.Angle = 0;
  engine_.SetStyle(style);
  engine_.SetBarCode(TDZBarcode::NewBarcodeText());

  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  root->addLayout(top);
  tabs_ = new QTabWidget(this);
  top->addWidget(tabs_, 1);

  // Tab "常规".
  auto* general = new QWidget;
  auto* g = new QVBoxLayout(general);
  auto* typeRow = new QFormLayout;
  type_ = new QComboBox;
  // Each combo index equals its TTypBarCode value. The activated handler and ShowEngine convert
  // between the two by casting.
  for (int t = 0; t < kBarcodeTypeCount; ++t) type_->addItem(BarcodeDisplayName(static_cast<TTypBarCode>(t)));
  typeRow->addRow(tr("条形码类型:"), type_);
  g->addLayout(typeRow);

  source_ = new QButtonGroup(this);
  fixed_ = new QRadioButton(tr("直接输入"));
  field_ = new QRadioButton(tr("字段连接"));
  serial_ = new QRadioButton(tr("序列号"));
  // Button ids are the TdzDataGubun values, so Source can cast checkedId directly. The template
  // button is added later with the id dgTemplate.
  source_->addButton(fixed_, dgFixed);
  source_->addButton(field_, dgField);
  source_->addButton(serial_, dgSerial);
  fixed_->setChecked(true);

  g->addWidget(fixed_);
  auto* fixedForm = new QFormLayout;
  content_ = new QLineEdit;
  fixedForm->addRow(tr("内容:"), content_);
  g->addLayout(fixedForm);

  g->addWidget(field_);
  auto* fieldForm = new QFormLayout;
  fieldList_ = new QComboBox;
  fieldForm->addRow(tr("字段:"), fieldList_);
  g->addLayout(fieldForm);

  g->addWidget(serial_);
  auto* serialForm = new QFormLayout;
  prefix_ = new QLineEdit;
  start_ = new TInt64SpinBox;
  // Start and step must be at least 1, while end may be 0.
  start_->SetRange(1, kSerialMax);
  step_ = new TInt64SpinBox;
  step_->SetRange(1, kSerialMax);
  suffix_ = new QLineEdit;
  zeroFill_ = new QCheckBox(tr("用 '0' 填补数字前面的空白"));
  width_ = new QSpinBox;
  width_->setRange(TDZBarcode::kMinNumberWidth, TDZBarcode::kMaxNumberWidth);
  // end_ is never put into a layout and stays hidden. It carries the end number from SetSerial to
  // GetSerial, and BuildSerialPreview raises it to at least the start.
  end_ = new TInt64SpinBox(general);
  end_->SetRange(0, kSerialMax);
  end_->setVisible(false);
  serialForm->addRow(tr("页眉:"), prefix_);
  serialForm->addRow(tr("初值:"), start_);
  serialForm->addRow(tr("增加值:"), step_);
  serialForm->addRow(tr("页脚:"), suffix_);
  serialForm->addRow(zeroFill_);
  serialForm->addRow(tr("系列号位数:"), width_);
  g->addLayout(serialForm);

  // A template of literal text and fields: several fields in one symbol.
  template_ = new QRadioButton(tr("模板"));
  source_->addButton(template_, dgTemplate);
  g->addWidget(template_);
  templateEdit_ = new QPlainTextEdit;
  templateEdit_->setPlaceholderText(tr("BEGIN:VCARD\nN:{이름}\nTEL:{전화번호}\nEND:VCARD"));
  templateEdit_->setToolTip(tr("Field names in braces are filled from each record; \\n is a line break."));
  templateEdit_->setFixedHeight(72);
  g->addWidget(templateEdit_);
  g->addStretch();
  tabs_->addTab(general, tr("常规"));

  // Tab of the matrix kinds' options and the rotation of every kind.
  auto* symbolTab = new QWidget;
  auto* sf = new QFormLayout(symbolTab);
  rotation_ = new QComboBox;
  // Each item's data is the angle in degrees. EngineValues reads it, and PushEngine looks it up.
  for (int a : {0, 90, 180, 270}) rotation_->addItem(tr("%1°").arg(a), a);
  sf->addRow(tr("旋转:"), rotation_);
  ecc_ = new QComboBox;
  sf->addRow(tr("纠错级别:"), ecc_);
  size_ = new QComboBox;
  sf->addRow(tr("尺寸:"), size_);
  shape_ = new QComboBox;
  shape_->addItem(tr("正方形"));
  shape_->addItem(tr("长方形"));
  sf->addRow(tr("形状:"), shape_);
  gs1_ = new QCheckBox(tr("GS1 数据"));
  sf->addRow(gs1_);
  eci_ = new QCheckBox(tr("UTF-8 (ECI)"));
  eci_->setChecked(true);
  sf->addRow(eci_);
  quiet_ = new QSpinBox;
  // At -1 the box shows the special text instead of a number. The value is passed to the engine as
  // it is.
  quiet_->setRange(-1, kMaxQuietZone);
  quiet_->setSpecialValueText(tr("标准"));
  quiet_->setValue(-1);
  sf->addRow(tr("静区 (模块):"), quiet_);
  tabs_->addTab(symbolTab, tr("二维码"));

  // Tab "字体/颜色".
  auto* looks = new QWidget;
  auto* l = new QVBoxLayout(looks);
  auto* fontGroup = new QGroupBox(tr("字体"));
  auto* fontLayout = new QHBoxLayout(fontGroup);
  font_ = new QPushButton(tr("字体"));
  fontLayout->addWidget(font_);
  fontLayout->addStretch();
  l->addWidget(fontGroup);
  auto* colourGroup = new QGroupBox(tr("颜色"));
  auto* colourForm = new QFormLayout(colourGroup);
  background_ = MakeColourList();
  lines_ = MakeColourList();
  colourForm->addRow(tr("背景:"), background_);
  colourForm->addRow(tr("条形码:"), lines_);
  l->addWidget(colourGroup);
  auto* otherGroup = new QGroupBox(tr("其它"));
  auto* otherLayout = new QVBoxLayout(otherGroup);
  showLabels_ = new QCheckBox(tr("显示内容"));
  transparent_ = new QCheckBox(tr("透明"));
  otherLayout->addWidget(showLabels_);
  otherLayout->addWidget(transparent_);
  l->addWidget(otherGroup);
  l->addStretch();
  tabs_->addTab(looks, tr("字体/颜色"));

  // The preview and the save group.
  auto* side = new QVBoxLayout;
  top->addLayout(side);
  preview_ = new TBarcodePreview(engine_);
  side->addWidget(preview_);
  error_ = new QLabel;
  error_->setWordWrap(true);
  error_->setStyleSheet(QStringLiteral("color: #c00000"));
  error_->setMaximumWidth(264);
  side->addWidget(error_);
  auto* saveGroup = new QGroupBox(tr("保存"));
  auto* s = new QVBoxLayout(saveGroup);
  auto* typeGroup = new QGroupBox(tr("图像类型"));
  auto* typeLayout = new QHBoxLayout(typeGroup);
  bitmap_ = new QRadioButton(QStringLiteral("Bitmap(*.bmp)"));
  metafile_ = new QRadioButton(QStringLiteral("MetaFile(*.wmf)"));
  // Metafile and clipboard are checked at first, and the default file name already ends in ".wmf"
  // to match.
  metafile_->setChecked(true);
  typeLayout->addWidget(bitmap_);
  typeLayout->addWidget(metafile_);
  s->addWidget(typeGroup);
  auto* targetGroup = new QGroupBox(tr("目标"));
  auto* targetLayout = new QHBoxLayout(targetGroup);
  toFile_ = new QRadioButton(tr("到文件"));
  toClipboard_ = new QRadioButton(tr("到剪贴板"));
  toClipboard_->setChecked(true);
  targetLayout->addWidget(toFile_);
  targetLayout->addWidget(toClipboard_);
  s->addWidget(targetGroup);
  auto* fileRow = new QHBoxLayout;
  // The documents folder stands in for the root of drive C.
  fileName_ = new QLineEdit(QDir(QDir::homePath()).filePath(QStringLiteral("barcode.wmf")));
  browse_ = new QPushButton(QStringLiteral("..."));
  fileRow->addWidget(fileName_, 1);
  fileRow->addWidget(browse_);
  s->addLayout(fileRow);
  save_ = new QPushButton(tr("保存"));
  s->addWidget(save_);
  side->addWidget(saveGroup);
  side->addStretch();
  // Called once here, so the file name and browse button start disabled while the clipboard is the
  // target.
  TargetChanged();

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  root->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Every control acts on the engine at once.
  connect(type_, &QComboBox::activated, this, [this](int index) {
    // The index is cast straight to the type. The content box is then reloaded from the engine,
    // and the symbol options and source rule are rebuilt for the new type.
    engine_.SetTypBarCode(static_cast<TTypBarCode>(index));
    // Blocking content_ stops its textChanged handler from writing the same text back to the
    // engine.
    const QSignalBlocker block(content_);
    content_->setText(engine_.BarCode());
    FillSymbolOptions();
    ApplySourceRule();
  });
  for (QComboBox* box : {ecc_, size_, shape_})
    connect(box, &QComboBox::activated, this, [this] { ApplySymbolOptions(); });
  for (QCheckBox* box : {gs1_, eci_}) connect(box, &QCheckBox::toggled, this, [this] { ApplySymbolOptions(); });
  connect(quiet_, &QSpinBox::valueChanged, this, [this] { ApplySymbolOptions(); });
  connect(templateEdit_, &QPlainTextEdit::textChanged, this, [this] { ApplyTemplatePreview(); });
  // Every engine change runs the check again, so the error label always describes the current
  // drawing.
  connect(&engine_, &TCustomEAN::Changed, this, [this] { ShowError(); });
  connect(content_, &QLineEdit::textChanged, this, [this](const QString& text) { engine_.SetBarCode(text); });
  connect(source_, &QButtonGroup::idClicked, this, [this] { ApplySourceRule(); });
  // Step changes are not connected: the preview shows only the first number, which uses the start
  // value.
  connect(start_, &TInt64SpinBox::ValueChanged, this, [this] { BuildSerialPreview(); });
  connect(prefix_, &QLineEdit::textChanged, this, [this] { BuildSerialPreview(); });
  connect(suffix_, &QLineEdit::textChanged, this, [this] { BuildSerialPreview(); });
  connect(width_, &QSpinBox::valueChanged, this, [this] { BuildSerialPreview(); });
  // clicked fires only on user clicks, so SetSerial's programmatic setChecked does not rebuild the
  // preview.
  connect(zeroFill_, &QCheckBox::clicked, this, [this] { ApplyZeroFill(); });
  connect(font_, &QPushButton::clicked, this, [this] {
    // The caption's font with its colour.
    QFont f = engine_.Font();
    TColor colour = engine_.FontColor();
    // Cancelling the dialog leaves both the font and the colour unchanged.
    if (!AskFontAndColour(this, f, colour)) return;
    ChooseFont(f);
    engine_.SetFontColor(colour);
  });
  connect(background_, &QComboBox::activated, this, [this](int index) {
    // The item data holds the TColor as an unsigned number.
    engine_.SetBackgroundColor(static_cast<TColor>(background_->itemData(index).toUInt()));
  });
  connect(lines_, &QComboBox::activated, this, [this](int index) {
    engine_.SetLinesColor(static_cast<TColor>(lines_->itemData(index).toUInt()));
  });
  connect(showLabels_, &QCheckBox::toggled, this, [this](bool on) { engine_.SetShowLabels(on); });
  connect(transparent_, &QCheckBox::toggled, this, [this](bool on) { engine_.SetTransparent(on); });
  connect(bitmap_, &QRadioButton::toggled, this, [this] { ImageTypeChanged(); });
  connect(toFile_, &QRadioButton::toggled, this, [this] { TargetChanged(); });
  connect(browse_, &QPushButton::clicked, this, [this] {
    // The filter for the image type that is checked comes first, so the file dialog starts with
    // it.
    const QString filter = (bitmap_->isChecked() ? kBitmapFilter : kMetafileFilter) + QStringLiteral(";;") +
                           (bitmap_->isChecked() ? kMetafileFilter : kBitmapFilter);
    const QString name = QFileDialog::getSaveFileName(this, tr("保存到图像文件"), fileName_->text(), filter);
    if (!name.isEmpty())
      fileName_->setText(QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".wmf") : name);
  });
  connect(save_, &QPushButton::clicked, this, [this] { SaveDrawing(); });

  // The controls are filled from the engine first. ApplySourceRule then enables the inputs for the
  // fixed source checked above and sends its text to the engine.
  ShowEngine();
  ApplySourceRule();
}

void TfmBarCode::PushEngine(const TBarcodeEngineValues& v) {
  TBarcodeStyle style = engine_.Style();
  // A stored type that is not valid falls back to EAN-13.
  style.TypBarCode = IsValidBarcodeType(v.TypBarCode) ? v.TypBarCode : bcEan13;
  style.ShowLabels = v.ShowLabels;
  style.Transparent = v.Transparent;
  style.BackgroundColor = v.BackgroundColor;
  style.LinesColor = v.LinesColor;
  style.Font = MakeFont(v.Font.Name, v.Font.Size, v.Font.Style);
  style.FontColor = v.Font.Color;
  style.Symbol = v.Symbol;
  engine_.SetStyle(style);
  engine_.SetBarCode(v.BarCode);
  // The rotation is kept only in the combo, not in the engine style. An angle that QuarterTurn
  // maps to none of the four items selects 0°.
  const QSignalBlocker block(rotation_);
  rotation_->setCurrentIndex(std::max(0, rotation_->findData(QuarterTurn(v.Angle))));
}

TBarcodeEngineValues TfmBarCode::EngineValues() const {
  TBarcodeEngineValues v;
  v.TypBarCode = engine_.TypBarCode();
  v.BarCode = engine_.BarCode();
  v.ShowLabels = engine_.ShowLabels();
  v.Transparent = engine_.Transparent();
  v.BackgroundColor = engine_.BackgroundColor();
  v.LinesColor = engine_.LinesColor();
  const QFont& f = engine_.Font();
  v.Font.Name = f.family();
  // A pixel size is converted to points with the 72/96 ratio. Otherwise the point size is rounded
  // by RoundHalfEven.
  v.Font.Size = f.pixelSize() > 0 ? MulDiv(f.pixelSize(), 72, 96) : RoundHalfEven(f.pointSizeF());
  v.Font.Color = engine_.FontColor();
  // Each font attribute sets its own flag, and the flags are combined with OR.
  v.Font.Style = (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0) |
                 (f.strikeOut() ? fsStrikeOut : 0);
  v.Angle = rotation_->currentData().toInt();
  v.Symbol = engine_.SymbolOptions();
  return v;
}

void TfmBarCode::FillSymbolOptions() {
  const TTypBarCode t = engine_.TypBarCode();
  const TSymbolOptions o = engine_.SymbolOptions();
  // Blocking all six controls keeps the refill from calling ApplySymbolOptions and writing
  // half-built choices to the engine.
  const QSignalBlocker b1(ecc_), b2(size_), b3(shape_), b4(gs1_), b5(eci_), b6(quiet_);
  ecc_->clear();
  ecc_->addItem(tr("自动"), -1);
  const QStringList eccNames = SymbolEccNames(t);
  // Item data is the engine's level number. Names are numbered from 0, except Aztec's, which start
  // at 1, and "自动" carries -1.
  const int eccBase = t == bcAztec ? 1 : 0;  // Aztec counts its levels from 1
  for (int i = 0; i < eccNames.size(); ++i) ecc_->addItem(eccNames[i], i + eccBase);
  // A stored level or size that is not in the list falls back to the first item, "自动".
  ecc_->setCurrentIndex(std::max(0, ecc_->findData(o.EccLevel)));
  size_->clear();
  size_->addItem(tr("自动"), 0);
  const QStringList sizeNames = SymbolSizeNames(t);
  // Sizes are numbered from 1, and 0 means automatic.
  for (int i = 0; i < sizeNames.size(); ++i) size_->addItem(sizeNames[i], i + 1);
  size_->setCurrentIndex(std::max(0, size_->findData(o.SymbolSize)));
  shape_->setCurrentIndex(o.Shape == 1 ? 1 : 0);
  // GS1-128 is always shown with GS1 checked. ApplySymbolOptions still stores the flag as false
  // for that type.
  gs1_->setChecked(o.Gs1 || t == bcGS1_128);
  eci_->setChecked(o.Eci);
  quiet_->setValue(o.QuietZone);
  const bool symbol = IsSymbolType(t);
  ecc_->setEnabled(eccNames.size() > 0);
  size_->setEnabled(sizeNames.size() > 0);
  shape_->setEnabled(t == bcDataMatrix);
  gs1_->setEnabled(t == bcQRCode || t == bcDataMatrix || t == bcAztec);
  // ECI is offered for symbol types other than MicroQR and GS1-128; the quiet zone is offered for
  // every symbol type.
  eci_->setEnabled(symbol && t != bcMicroQR && t != bcGS1_128);
  quiet_->setEnabled(symbol);
}

void TfmBarCode::ApplySymbolOptions() {
  TSymbolOptions o = engine_.SymbolOptions();
  o.EccLevel = ecc_->currentData().toInt();
  o.SymbolSize = size_->currentData().toInt();
  o.Shape = shape_->currentIndex();
  // GS1-128 is GS1 by its type, so the flag is never stored for it.
  o.Gs1 = gs1_->isChecked() && engine_.TypBarCode() != bcGS1_128;
  o.Eci = eci_->isChecked();
  o.QuietZone = quiet_->value();
  engine_.SetSymbolOptions(o);
}

void TfmBarCode::ShowError() {
  QString why;
  const TBarcodeCheck check = engine_.Check();
  // erOK clears the label. If the engine gives no message, a generic one names the type and the
  // paint error.
  if (check.error != erOK)
    why = check.message.isEmpty() ? tr("The text cannot be drawn as %1 (%2).")
                                        .arg(BarcodeDisplayName(engine_.TypBarCode()).trimmed(),
                                             LastPaintErrorName(check.error))
                                  : check.message;
  error_->setText(why);
}

QString TfmBarCode::Template() const { return templateEdit_->toPlainText(); }

void TfmBarCode::SetTemplate(const QString& text) {
  const QSignalBlocker block(templateEdit_);
  templateEdit_->setPlainText(text);
}

void TfmBarCode::ApplyTemplatePreview() {
  // Nothing is previewed unless the template source is checked.
  if (Source() != dgTemplate) return;
  // The preview shows the template with each field's name in its place.
  engine_.SetBarCode(ExpandBarcodeTemplate(templateEdit_->toPlainText(), [](const QString& name) { return name; }));
}

void TfmBarCode::ShowEngine() {
  // Blocking these controls keeps their handlers from writing back to the engine while they are
  // loaded from it.
  const QSignalBlocker b1(content_), b2(type_), b3(showLabels_), b4(transparent_);
  content_->setText(engine_.BarCode());
  type_->setCurrentIndex(engine_.TypBarCode());
  showLabels_->setChecked(engine_.ShowLabels());
  transparent_->setChecked(engine_.Transparent());
  SelectColour(background_, engine_.BackgroundColor());
  SelectColour(lines_, engine_.LinesColor());
  FillSymbolOptions();
  ShowError();
  tabs_->setCurrentIndex(0);
}

void TfmBarCode::showEvent(QShowEvent* event) {
  // Each time the dialog is shown, the controls are reloaded from the engine and the first tab is
  // selected.
  ShowEngine();
  QDialog::showEvent(event);
}

void TfmBarCode::SetUp(const TDialogDataSet& dataSet, const QString& fieldName, TdzDataGubun source) {
  fieldList_->clear();
  field_->setEnabled(true);
  // Remembered here for ApplySourceRule, which enables the field list only when the table is open.
  dataSetOpen_ = dataSet.Present && dataSet.Open;
  TdzDataGubun chosen = source;
  if (dataSet.Present && dataSet.Open) {
    const QStringList hidden = HiddenFields();
    for (const QString& name : dataSet.FieldNames)
      if (!hidden.contains(name, Qt::CaseInsensitive)) fieldList_->addItem(name);
    const int i = fieldList_->findText(fieldName);
    // A field name that is not in the list falls back to the first field shown.
    fieldList_->setCurrentIndex(i >= 0 ? i : 0);
  } else if (dataSet.Present && source == dgField) {
    // A closed table: the list holds only the field the barcode names.
    fieldList_->addItem(fieldName);
    fieldList_->setCurrentIndex(0);
  } else {
    // No table, or a closed one, cannot be chosen as the source; a serial
    // barcode keeps its source.
    field_->setEnabled(false);
    // A field source with no usable table falls back to direct input. Serial and template sources
    // keep their choice.
    if (source == dgField) chosen = dgFixed;
  }
  // Checking the button does not emit idClicked, so the source rule is applied explicitly.
  source_->button(chosen)->setChecked(true);
  ApplySourceRule();
}

void TfmBarCode::SetSerial(const TBarcodeDialogValues& v) {
  // Blocking these controls keeps the preview from being rebuilt partway through loading.
  const QSignalBlocker b1(prefix_), b2(suffix_), b3(start_), b4(step_), b5(end_), b6(zeroFill_), b7(width_);
  prefix_->setText(v.Prefix);
  suffix_->setText(v.Suffix);
  const auto whole = [](Extended x) {
    // Zero and negative values give 0, and anything at or above 10^18 gives 10^18. The spin boxes
    // then clamp again, so a start of 0 becomes 1.
    return x >= static_cast<Extended>(kSerialMax) ? kSerialMax : x <= 0 ? qint64(0) : static_cast<qint64>(RoundHalfEven(x));
  };
  start_->SetValue(whole(v.StartNo));
  step_->SetValue(whole(v.StepNo));
  end_->SetValue(whole(v.EndNo));
  zeroFill_->setChecked(v.ZeroFill);
  width_->setValue(v.NumberWidth);
}

void TfmBarCode::GetSerial(TBarcodeDialogValues& v) const {
  v.Prefix = prefix_->text();
  v.Suffix = suffix_->text();
  v.StartNo = static_cast<Extended>(start_->Value());
  v.StepNo = static_cast<Extended>(step_->Value());
  v.EndNo = static_cast<Extended>(end_->Value());
  v.ZeroFill = zeroFill_->isChecked();
  v.NumberWidth = width_->value();
}

// When no button is checked, the id -1 maps to 0.
TdzDataGubun TfmBarCode::Source() const { return static_cast<TdzDataGubun>(std::max(0, source_->checkedId())); }

QString TfmBarCode::ChosenField() const { return fieldList_->currentText(); }

void TfmBarCode::ApplySourceRule() {
  const TdzDataGubun s = Source();
  content_->setEnabled(s == dgFixed);
  // A closed table's list stays disabled: it holds the one field named.
  fieldList_->setEnabled(s == dgField && dataSetOpen_);
  // The width box is left out here because it also depends on zero fill.
  for (QWidget* w : {static_cast<QWidget*>(prefix_), static_cast<QWidget*>(suffix_), static_cast<QWidget*>(start_),
                     static_cast<QWidget*>(step_), static_cast<QWidget*>(zeroFill_)})
    w->setEnabled(s == dgSerial);
  width_->setEnabled(s == dgSerial && zeroFill_->isChecked());
  templateEdit_->setEnabled(s == dgTemplate);
  // Switching back to direct input sends the typed content again, since a serial or template
  // preview may have replaced the engine's text.
  if (s == dgFixed) engine_.SetBarCode(content_->text());
  if (s == dgSerial) BuildSerialPreview();
  if (s == dgTemplate) ApplyTemplatePreview();
}

void TfmBarCode::ApplyZeroFill() {
  width_->setEnabled(Source() == dgSerial && zeroFill_->isChecked());
  BuildSerialPreview();
}

void TfmBarCode::BuildSerialPreview() {
  if (Source() != dgSerial) return;
  // The end is raised to the start without emitting a signal, so it is never below the start when
  // GetSerial reads it.
  if (end_->Value() < start_->Value()) {
    const QSignalBlocker block(end_);
    end_->SetValue(start_->Value());
  }
  // The preview shows only the first barcode, built from the prefix, the start number and the
  // suffix.
  engine_.SetBarCode(prefix_->text() +
                     SerialText(static_cast<Extended>(start_->Value()), zeroFill_->isChecked(), width_->value()) +
                     suffix_->text());
}

void TfmBarCode::ChooseFont(const QFont& font) { engine_.SetFont(font); }

void TfmBarCode::ImageTypeChanged() {
  // Runs when bitmap is toggled either way and swaps the file's extension to match the checked
  // type.
  fileName_->setText(WithExtension(fileName_->text(), bitmap_->isChecked() ? QStringLiteral(".bmp") : QStringLiteral(".wmf")));
}

void TfmBarCode::TargetChanged() {
  fileName_->setEnabled(toFile_->isChecked());
  browse_->setEnabled(toFile_->isChecked());
}

bool TfmBarCode::SaveDrawing() {
  if (toFile_->isChecked()) {
    // The extension is forced to match the image type before the file is written.
    ImageTypeChanged();
    QString error;
    if (!engine_.SaveToFile(fileName_->text(), &error)) {
      // The engine's error text is shown and false is returned. The clipboard branch always
      // returns true.
      UserPrompts().ShowError(error);
      return false;
    }
    return true;
  }
  const TBarcodePicture picture = engine_.Picture();
  // setMimeData hands ownership of this object to the clipboard.
  auto* data = new QMimeData;
  if (bitmap_->isChecked()) {
    data->setImageData(picture.ToImage());
  } else {
    // The vector drawing: as SVG for the programs of this platform, and as
    // a placeable metafile for those that read one.
    data->setData(QStringLiteral("image/svg+xml"), picture.ToSvg());
    data->setData(QStringLiteral("image/x-wmf"), picture.ToWmf());
  }
  QGuiApplication::clipboard()->setMimeData(data);
  return true;
}

}  // namespace ornis
