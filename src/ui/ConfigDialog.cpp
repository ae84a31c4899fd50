/*
 * A three-page options dialog that edits a copy of AppSettings. The constructor builds the pages,
 * fills them from that copy and connects the buttons; the caller then reads the result through
 * Values(). The interface language is handled separately, through SetLanguage() and Language().
 * SetPersonalFolder() switches the folder fields from stored settings to resolved, native paths.
 * Shown() and Stored() convert between the two forms, so that a path the user did not touch is
 * written back in its original stored form.
 */
#include "ui/ConfigDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Folders.h"
#include "core/Rounding.h"
#include "ui/Translations.h"

namespace ornis {

namespace {
// The style sheet paints the whole button in the colour's #rrggbb name. Since the button has no
// text, the minimum width keeps it wide enough to see.
void SetButtonColor(QPushButton* b, TColor c) {
  b->setStyleSheet(QStringLiteral("background-color: %1; min-width: 48px;").arg(ToQColor(c).name()));
}
}  // namespace

// comp, type and code describe the sheet currently in use, which the assign button copies into the
// settings. An empty comp means there is no sheet to assign.
TfmConfig::TfmConfig(const AppSettings& settings, const QString& comp, const QString& type,
                     const QString& code, QWidget* parent)
    : QDialog(parent), values_(settings), currentComp_(comp), currentType_(type), currentCode_(code) {
  setWindowTitle(tr("环境设置"));
  resize(421, 360);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  layout->addWidget(pages_);

  // Printing and preview.
  auto* print = new QWidget;
  auto* pl = new QVBoxLayout(print);
  // The two area boxes below only make sense with clipping on; UpdateClippingEnabled greys them
  // out otherwise.
  clipping_ = new QCheckBox(tr("对象剪辑(Clipping) "));
  auto* clipNote = new QLabel(tr(
      "如果对象[字符串,图形,图画] 超出了标签区域,此选项将决定是否在打印时排除超出部分."));
  clipNote->setWordWrap(true);
  inner_ = new QCheckBox(tr("中心领域"));
  outer_ = new QCheckBox(tr("边界领域"));
  auto* clipRow = new QHBoxLayout;
  clipRow->addSpacing(20);
  clipRow->addWidget(inner_);
  clipRow->addWidget(outer_);
  clipRow->addStretch();
  pl->addWidget(clipping_);
  pl->addWidget(clipNote);
  pl->addLayout(clipRow);
  auto* imageBox = new QGroupBox(tr("图像打印(Image)"));
  auto* il = new QVBoxLayout(imageBox);
  // Both radio buttons share the group box as parent, so Qt keeps them mutually exclusive without
  // a QButtonGroup.
  direct_ = new QRadioButton(tr("直接打印模式"));
  compatible_ = new QRadioButton(tr("兼容模式"));
  il->addWidget(direct_);
  il->addWidget(new QLabel(tr("速度更快,效果更好;图像打印正常时使用.")));
  il->addWidget(compatible_);
  il->addWidget(new QLabel(tr("直接打印模式下图像打印不正常时使用.")));
  pl->addWidget(imageBox);
  auto* cutBox = new QGroupBox(tr("切割线"));
  auto* cl = new QFormLayout(cutBox);
  outlineWidth_ = new QDoubleSpinBox;
  outlineWidth_->setDecimals(1);
  outlineWidth_->setSingleStep(0.1);
  // With one decimal and a 0.1 step, widths run from 0.0 to 10.0 mm; a stored value outside this
  // range is clamped when the field is filled.
  outlineWidth_->setRange(0, 10);
  outlineWidth_->setSuffix(QStringLiteral(" mm"));
  outlineColor_ = new QPushButton;
  cl->addRow(tr("线宽:"), outlineWidth_);
  cl->addRow(tr("线条颜色:"), outlineColor_);
  pl->addWidget(cutBox);
  pl->addStretch();
  pages_->addTab(print, tr("打印/预览"));

  // Editing.
  auto* edit = new QWidget;
  auto* el = new QVBoxLayout(edit);
  auto* undoBox = new QGroupBox(tr("最多[撤消]次数"));
  auto* ul = new QFormLayout(undoBox);
  undo_ = new QSpinBox;
  // A stored undo count outside 1..10000 (or 1..999 for images) is clamped by setValue, and the
  // clamped number is what Values() returns.
  undo_->setRange(1, 10000);
  imageUndo_ = new QSpinBox;
  imageUndo_->setRange(1, 999);
  ul->addRow(tr("设计编辑屏幕:"), undo_);
  ul->addRow(tr("图像编辑屏幕:"), imageUndo_);
  el->addWidget(undoBox);
  auto* sheetBox = new QGroupBox(tr("基本标签纸"));
  auto* sl = new QVBoxLayout(sheetBox);
  auto* sheetNote =
      new QLabel(tr("将常用标签纸指定为基本标签纸,这样每次运行程序时就不必再选择标签纸."));
  sheetNote->setWordWrap(true);
  sl->addWidget(sheetNote);
  auto* sheetRow = new QHBoxLayout;
  sheetRow->addWidget(new QLabel(tr("基本标签:")));
  defaultSheet_ = new QLabel;
  sheetRow->addWidget(defaultSheet_, 1);
  sl->addLayout(sheetRow);
  auto* sheetButtons = new QHBoxLayout;
  assignSheet_ = new QPushButton(tr("将当前标签指定为基本标签"));
  assignSheet_->setToolTip(tr("指定默认标签"));
  // Without a current sheet there is nothing to assign; clearing stays available at all times.
  assignSheet_->setEnabled(!comp.isEmpty());
  clearSheet_ = new QPushButton(tr("未指定"));
  sheetButtons->addWidget(assignSheet_);
  sheetButtons->addWidget(clearSheet_);
  sl->addLayout(sheetButtons);
  el->addWidget(sheetBox);
  auto* languageBox = new QGroupBox(tr("界面语言"));
  auto* ll = new QVBoxLayout(languageBox);
  language_ = new QComboBox;
  // The desktop's language, then each language by its own name.
  language_->addItem(tr("自动"), QString());
  for (const InterfaceLanguageChoice& c : InterfaceLanguageChoices()) language_->addItem(c.name, c.code);
  ll->addWidget(language_);
  auto* languageNote = new QLabel(tr("重新启动程序后,才会应用新的界面语言."));
  languageNote->setWordWrap(true);
  ll->addWidget(languageNote);
  el->addWidget(languageBox);
  el->addStretch();
  pages_->addTab(edit, tr("编辑"));

  // Document folders.
  auto* paths = new QWidget;
  auto* dl = new QVBoxLayout(paths);
  auto* pathBox = new QGroupBox(tr("指定基本路径"));
  auto* fl = new QFormLayout(pathBox);
  designPath_ = new QLineEdit;
  addressPath_ = new QLineEdit;
  dataPath_ = new QLineEdit;
  fl->addRow(tr("设计文件 (*.dgn):"), MakePathRow(designPath_));
  // The program's data files are of the kind it writes.
  fl->addRow(tr("地址簿文件 (*.sqlite):"), MakePathRow(addressPath_));
  fl->addRow(tr("一般数据文件 (*.sqlite):"), MakePathRow(dataPath_));
  defaultPaths_ = new QPushButton(tr("保存在\"我的文档\"文件夹中(基本)"));
  fl->addRow(defaultPaths_);
  dl->addWidget(pathBox);
  auto* pathNote = new QLabel(tr("指定程序中使用的文档文件的路径.重新启动程序后,才会应用新文档路径"));
  pathNote->setWordWrap(true);
  dl->addWidget(pathNote);
  dl->addStretch();
  pages_->addTab(paths, tr("文档路径"));

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Fill from the settings.
  clipping_->setChecked(values_.clippingEnabled);
  inner_->setChecked(values_.clippingInner);
  outer_->setChecked(values_.clippingOuter);
  // Any mode other than 0, for example 2, selects compatible mode, and Values() then writes it
  // back as 1.
  direct_->setChecked(values_.imagePrintMode == 0);
  compatible_->setChecked(values_.imagePrintMode != 0);
  outlineWidth_->setValue(static_cast<double>(values_.labelOutlineWidth));
  // The button only displays the colour, so the chosen value is kept here and read by Values().
  color_ = values_.labelOutlineColor;
  SetButtonColor(outlineColor_, color_);
  undo_->setValue(values_.maxUndoLevel);
  imageUndo_->setValue(values_.maxImageUndoLevel);
  designPath_->setText(values_.defaultDesignPath);
  addressPath_->setText(values_.defaultAddressPath);
  dataPath_->setText(values_.defaultDataPath);
  // Both are called once by hand because the connections are made only afterwards, so the initial
  // state would otherwise not match the settings.
  ShowDefaultSheet();
  UpdateClippingEnabled();

  connect(clipping_, &QCheckBox::toggled, this, &TfmConfig::UpdateClippingEnabled);
  connect(outlineColor_, &QPushButton::clicked, this, [this] {
    // An invalid colour means the user cancelled, and the previous colour stays.
    const QColor c = QColorDialog::getColor(ToQColor(color_), this);
    if (!c.isValid()) return;
    color_ = FromQColor(c);
    SetButtonColor(outlineColor_, color_);
  });
  // Assigning or clearing changes only the dialog's own copy; it reaches the program through
  // Values(), which starts from that copy.
  connect(assignSheet_, &QPushButton::clicked, this, [this] {
    values_.defaultSheetComp = currentComp_;
    values_.defaultSheetType = currentType_;
    values_.defaultSheetCode = currentCode_;
    ShowDefaultSheet();
  });
  connect(clearSheet_, &QPushButton::clicked, this, [this] {
    values_.defaultSheetComp.clear();
    values_.defaultSheetType.clear();
    values_.defaultSheetCode.clear();
    ShowDefaultSheet();
  });
  connect(defaultPaths_, &QPushButton::clicked, this, [this] {
    // The defaults are shown in resolved form, so Stored() recognises them and saves the default
    // setting rather than the expanded path.
    designPath_->setText(Shown(kDefaultDesignPath));
    addressPath_->setText(Shown(kDefaultAddressPath));
    dataPath_->setText(Shown(kDefaultDataPath));
  });
}

// Returns the line edit with a browse button beside it. A cancelled folder choice returns an empty
// string and leaves the text unchanged.
QWidget* TfmConfig::MakePathRow(QLineEdit* edit) {
  auto* row = new QWidget;
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(edit, 1);
  auto* browse = new QToolButton;
  browse->setText(QStringLiteral("..."));
  l->addWidget(browse);
  connect(browse, &QToolButton::clicked, this, [this, edit] {
    const QString dir = QFileDialog::getExistingDirectory(this, QString(), edit->text());
    if (!dir.isEmpty()) edit->setText(dir);
  });
  return row;
}

void TfmConfig::UpdateClippingEnabled() {
  inner_->setEnabled(clipping_->isChecked());
  outer_->setEnabled(clipping_->isChecked());
}

void TfmConfig::ShowDefaultSheet() {
  // Whether a default exists is decided by comp alone; it is shown as "type (code)".
  if (values_.defaultSheetComp.isEmpty())
    defaultSheet_->setText(tr("未指定"));
  else
    defaultSheet_->setText(values_.defaultSheetType + QStringLiteral(" (") + values_.defaultSheetCode +
                           QStringLiteral(")"));
}

void TfmConfig::SetLanguage(const QString& code) {
  // findData gives -1 for a code that has no item, for example a language that is no longer
  // offered, and index 0 (automatic) is chosen instead.
  const int at = language_->findData(code);
  language_->setCurrentIndex(at < 0 ? 0 : at);
}

QString TfmConfig::Language() const { return language_->currentData().toString(); }

// Starting from the copy carries over fields without their own widget, such as the default sheet
// set by the assign and clear buttons.
AppSettings TfmConfig::Values() const {
  AppSettings v = values_;
  v.clippingEnabled = clipping_->isChecked();
  v.clippingInner = inner_->isChecked();
  v.clippingOuter = outer_->isChecked();
  v.imagePrintMode = direct_->isChecked() ? 0 : 1;
  v.labelOutlineWidth = outlineWidth_->value();
  v.labelOutlineColor = color_;
  v.maxUndoLevel = RoundHalfEven(undo_->value());
  v.maxImageUndoLevel = RoundHalfEven(imageUndo_->value());
  // Stored() compares each field with the resolved original and the resolved default to decide
  // what to save.
  v.defaultDesignPath = Stored(designPath_->text(), values_.defaultDesignPath, kDefaultDesignPath);
  v.defaultAddressPath = Stored(addressPath_->text(), values_.defaultAddressPath, kDefaultAddressPath);
  v.defaultDataPath = Stored(dataPath_->text(), values_.defaultDataPath, kDefaultDataPath);
  return v;
}

// Overwrites the folder fields, so it belongs right after construction; calling it later would
// discard the user's edits to these fields.
void TfmConfig::SetPersonalFolder(const QString& personalFolder) {
  personal_ = personalFolder;
  designPath_->setText(Shown(values_.defaultDesignPath));
  addressPath_->setText(Shown(values_.defaultAddressPath));
  dataPath_->setText(Shown(values_.defaultDataPath));
}

// Without a personal folder, settings are shown raw. Otherwise trailing slashes are trimmed,
// except for a lone "/", so that "/home/u/Docs/" shows as "/home/u/Docs" with native separators.
QString TfmConfig::Shown(const QString& setting) const {
  if (personal_.isEmpty()) return setting;
  QString folder = ResolveDocumentFolder(setting, personal_);
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return QDir::toNativeSeparators(folder);
}

QString TfmConfig::Stored(const QString& shown, const QString& original, const QString& defaultSetting) const {
  // With no personal folder the text is saved as typed. With one, an unchanged field returns the
  // original setting, so a folder kept in its stored form is not replaced by its expanded path.
  if (personal_.isEmpty() || shown == Shown(original)) return personal_.isEmpty() ? shown : original;
  // A field showing the resolved default, for example after the default button, saves the default
  // setting itself.
  if (shown == Shown(defaultSetting)) return defaultSetting;
  // Any other text is saved as entered, native separators included.
  return shown;
}

}  // namespace ornis
