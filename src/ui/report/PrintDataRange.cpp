/*
 * Implements the report dialog. It edits one TReportTemplate held in report_ and runs that
 * template over the member records. The templates page lists catalogue entries, and applying an
 * entry loads its file just as Open does. On the design page the controls mirror report_.
 * ShowReport and ShowColumn copy report_ into the controls with filling_ set, which suppresses the
 * change handlers that would write back; user edits go straight into report_. Preview records the
 * pages into a new TdzPreview under a progress window and hands them to ShowPreview. Printing from
 * that window records every page again and passes them to PrintPages. The path of the last
 * template opened or saved is kept in the settings store.
 */
#include "ui/report/PrintDataRange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "core/Fonts.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "print/TdzPreview.h"
#include "print/report/ReportCsv.h"
#include "ui/report/DataPreview.h"
#include "ui/report/DataPrintProg.h"

namespace ornis {

namespace {

const QString kTemplateFilter = QStringLiteral("Report Template(*.dgp)|*.dgp");
const QString kCsvFilter = QStringLiteral("CSV(*.csv)|*.csv");

// A length box with one decimal that steps by 0.5 over 0..max; callers raise the minimum or change
// the maximum where needed.
QDoubleSpinBox* LengthBox(QWidget* parent, double max) {
  auto* box = new QDoubleSpinBox(parent);
  box->setDecimals(1);
  box->setSingleStep(0.5);
  box->setRange(0, max);
  return box;
}

// The longer side of a paper (the widest a column may be).
double PaperLength(TdzPaperSize size) {
  std::int32_t w = 0, h = 0;
  PaperDimensions(size, w, h);
  // PaperDimensions reports hundredths of the unit the boxes use; for example 29700 and 21000 give
  // 297.
  return std::max(w, h) / 100.0;
}

}  // namespace

// RememberTemplate writes this key. The last-template button and UpdateButtons read it.
QString TfmPrintDataRange::LastTemplateSetting() { return QStringLiteral("Report/LastTemplate"); }

TfmPrintDataRange::TfmPrintDataRange(TReportRecords& records, int printRange, QWidget* owner)
    : QDialog(owner), records_(records) {
  setWindowTitle(tr("数据打印"));
  pages_ = new QTabWidget(this);
  pages_->addTab(BuildTemplatePage(), tr("报告模板"));
  pages_->addTab(BuildDesignPage(), tr("报告设计"));

  range_ = new QLabel(this);
  // Only this label depends on printRange here; the caller has already chosen the records. Values
  // 1 and 3 have their own texts, and any other value shows the current-group text.
  range_->setText(printRange == 1 ? tr("选定的成员") : printRange == 3 ? tr("全部组,全部成员") : tr("当前组成员"));
  firstPageOnly_ = new QCheckBox(tr("只预览首页"), this);
  firstPageOnly_->setChecked(true);
  open_ = new QPushButton(tr("打开..."), this);
  save_ = new QPushButton(tr("保存..."), this);
  csv_ = new QPushButton(tr("导出CSV..."), this);
  lastTemplate_ = new QPushButton(tr("上次的模板"), this);
  preview_ = new QPushButton(tr("预览"), this);
  preview_->setDefault(true);
  auto* close = new QPushButton(tr("关闭"), this);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(tr("打印范围:"), this));
  bottom->addWidget(range_);
  bottom->addStretch();
  bottom->addWidget(firstPageOnly_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open_);
  buttons->addWidget(save_);
  buttons->addWidget(lastTemplate_);
  buttons->addWidget(csv_);
  buttons->addStretch();
  buttons->addWidget(preview_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(bottom);
  layout->addLayout(buttons);

  // By default the preview window is modal over this dialog, and its print action calls
  // PrintReport on the same preview object, so printing records again into the pages being shown.
  ShowPreview = [this](TdzPreview& preview) {
    TfmDataPreview window(preview, this);
    window.OnPrint = [this, &preview] { PrintReport(preview); };
    window.exec();
  };
  // The default forwards Print's result; PrintReport does not use it.
  PrintPages = [](TdzPreview& preview) { return preview.Print(); };
  // Fields the font dialog does not set are kept from current. The style bits are 1 bold, 2
  // italic, 4 underline and 8 strikeout. pointSize can be -1, which std::max lifts to 1.
  ChooseFont = [this](const TdzFont& current) -> std::optional<TdzFont> {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, MakeFont(current.Name, current.Size, current.Style), this);
    if (!ok) return std::nullopt;
    TdzFont font = current;
    font.Name = chosen.family();
    font.Size = std::max(1, chosen.pointSize());
    font.Style = static_cast<std::uint8_t>((chosen.bold() ? 1 : 0) | (chosen.italic() ? 2 : 0) |
                                           (chosen.underline() ? 4 : 0) | (chosen.strikeOut() ? 8 : 0));
    return font;
  };

  connect(open_, &QPushButton::clicked, this, [this] {
    const QString path = UserPrompts().ChooseOpenFile(tr("打开"), kTemplateFilter, templateFolder_);
    if (!path.isEmpty()) OpenTemplate(path);
  });
  connect(save_, &QPushButton::clicked, this, [this] {
    // UpdateButtons already disables save and CSV without columns; this check also covers a direct
    // click.
    if (report_.Columns.empty()) return;
    const QString path = UserPrompts().ChooseSaveFile(tr("保存"), kTemplateFilter, templateFolder_,
                                                      QStringLiteral("dgp"));
    if (!path.isEmpty()) SaveTemplateAs(path);
  });
  connect(csv_, &QPushButton::clicked, this, [this] {
    if (report_.Columns.empty()) return;
    // The CSV prompt starts in no particular folder, unlike the template prompts.
    const QString path = UserPrompts().ChooseSaveFile(tr("导出CSV"), kCsvFilter, QString(), QStringLiteral("csv"));
    if (!path.isEmpty()) ExportCsv(path);
  });
  connect(lastTemplate_, &QPushButton::clicked, this, [this] {
    // The stored path may no longer load; OpenTemplate then shows the error and changes nothing.
    SettingsStore store;
    const QString path = store.Raw().value(LastTemplateSetting()).toString();
    if (!path.isEmpty()) OpenTemplate(path);
  });
  connect(preview_, &QPushButton::clicked, this, &TfmPrintDataRange::Preview);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  // Showing the dialog: the offered fields, the page defaults.
  FillAllFields();
  // Puts the page defaults into report_.Info before ShowReport copies them into the controls. The
  // template list stays empty until SetTemplates is called.
  ResetReport(report_.Info);
  ShowReport();
}

TfmPrintDataRange::~TfmPrintDataRange() = default;

// --- the templates page ---------------------------------------------------------

QWidget* TfmPrintDataRange::BuildTemplatePage() {
  auto* page = new QWidget(this);
  lbTemplates_ = new QListWidget(page);
  templateDesc_ = new QLabel(page);
  templateDesc_->setWordWrap(true);
  templateDesc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  templatePicture_ = new QLabel(page);
  templatePicture_->setMinimumSize(210, 297);
  templatePicture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  templatePicture_->setAlignment(Qt::AlignCenter);
  templatePicture_->setFrameShape(QFrame::StyledPanel);
  apply_ = new QPushButton(tr("应用"), page);
  apply_->setEnabled(false);
  auto* right = new QVBoxLayout;
  right->addWidget(templateDesc_);
  right->addWidget(templatePicture_, 1);
  right->addWidget(apply_, 0, Qt::AlignRight);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(lbTemplates_, 1);
  layout->addLayout(right, 2);
  // Row changes show the entry. FillTemplates blocks this while refilling and then calls
  // TemplateChanged once.
  connect(lbTemplates_, &QListWidget::currentRowChanged, this, &TfmPrintDataRange::TemplateChanged);
  connect(apply_, &QPushButton::clicked, this, &TfmPrintDataRange::ApplyTemplate);
  connect(lbTemplates_, &QListWidget::itemDoubleClicked, this, [this] {
    if (apply_->isEnabled()) ApplyTemplate();
  });
  return page;
}

// Any std::exception from reading the catalogue turns into an empty list rather than an error
// message.
void TfmPrintDataRange::SetTemplates(DataConnection* catalogue, const QString& templateFolder) {
  std::vector<TReportTemplateEntry> entries;
  try {
    entries = ReadReportTemplates(catalogue);
  } catch (const std::exception&) {
    // A catalogue without a readable template list offers none.
  }
  SetTemplates(std::move(entries), templateFolder);
}

void TfmPrintDataRange::SetTemplates(std::vector<TReportTemplateEntry> entries, const QString& templateFolder) {
  templates_ = std::move(entries);
  templateFolder_ = templateFolder;
  FillTemplates();
}

void TfmPrintDataRange::FillTemplates() {
  {
    // Blocked so that clearing and refilling do not call TemplateChanged on a half-built list. Row
    // 0 is chosen whenever there is at least one entry.
    const QSignalBlocker block(lbTemplates_);
    lbTemplates_->clear();
    for (const TReportTemplateEntry& e : templates_) lbTemplates_->addItem(e.Name);
    if (!templates_.empty()) lbTemplates_->setCurrentRow(0);
  }
  TemplateChanged();
}

// Everything is reset first, so an invalid row (for example -1 on an empty list) leaves no
// description, no picture and Apply off. Apply is enabled only when the entry's file resolves to
// an existing file; a missing picture only leaves the box blank.
void TfmPrintDataRange::TemplateChanged() {
  const int row = lbTemplates_->currentRow();
  templatePixmap_ = QPixmap();
  templatePicture_->clear();
  templateDesc_->clear();
  apply_->setEnabled(false);
  if (row < 0 || row >= static_cast<int>(templates_.size())) return;
  const TReportTemplateEntry& e = templates_[static_cast<std::size_t>(row)];
  templateDesc_->setText(e.Description);
  const QString file = TemplateFolderFile(templateFolder_, e.File);
  apply_->setEnabled(!file.isEmpty() && QFileInfo(file).isFile());
  const QString picture = TemplateFolderFile(templateFolder_, e.Picture);
  templatePixmap_ = QPixmap();
  if (!picture.isEmpty() && QFileInfo(picture).isFile()) templatePixmap_.load(picture);
  ShowTemplatePicture();
}

// The sample page as large as its box allows.
void TfmPrintDataRange::ShowTemplatePicture() {
  if (templatePixmap_.isNull()) {
    templatePicture_->clear();
    return;
  }
  // The picture is scaled to the box's contents less 4 pixels, but never below 16×16, so a box
  // that is not laid out yet still gets a picture. The aspect ratio is kept.
  const QSize room = templatePicture_->contentsRect().size() - QSize(4, 4);
  templatePicture_->setPixmap(templatePixmap_.scaled(room.expandedTo(QSize(16, 16)), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
}

// The box size follows the dialog, so the picture is scaled again on every resize and on show.
void TfmPrintDataRange::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ShowTemplatePicture();
}

void TfmPrintDataRange::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowTemplatePicture();
}

// The row is checked again because the list may have changed since Apply was enabled. If the file
// has since disappeared, OpenTemplate reports the failed load.
void TfmPrintDataRange::ApplyTemplate() {
  const int row = lbTemplates_->currentRow();
  if (row < 0 || row >= static_cast<int>(templates_.size())) return;
  const QString file = TemplateFolderFile(templateFolder_, templates_[static_cast<std::size_t>(row)].File);
  if (file.isEmpty()) return;
  OpenTemplate(file);
}

// --- the design page --------------------------------------------------------------

TfmPrintDataRange::CaptionControls TfmPrintDataRange::BuildCaptionBox(const QString& title,
                                                                      const QString& visibleText) {
  CaptionControls c;
  c.box = new QGroupBox(title, this);
  c.visible = new QCheckBox(visibleText, c.box);
  c.caption = new QLineEdit(c.box);
  c.caption->setMaxLength(kMaxTemplateValueLength);
  c.alignment = new QComboBox(c.box);
  c.alignment->addItems({tr("左对齐"), tr("右对齐"), tr("居中")});  // in the order of their values
  c.line = new QCheckBox(tr("分隔线"), c.box);
  c.font = new QPushButton(tr("字体..."), c.box);
  // The grid is set on the box itself; BuildDesignPage later gets it back from box->layout() to
  // add the header distance.
  auto* grid = new QGridLayout(c.box);
  grid->addWidget(c.visible, 0, 0, 1, 2);
  grid->addWidget(c.caption, 1, 0, 1, 2);
  grid->addWidget(c.alignment, 2, 0);
  grid->addWidget(c.line, 2, 1);
  grid->addWidget(c.font, 3, 1);
  return c;
}

QWidget* TfmPrintDataRange::BuildDesignPage() {
  auto* page = new QWidget(this);

  // Columns.
  lbAllField_ = new QListWidget(page);
  lbSelField_ = new QListWidget(page);
  add_ = new QPushButton(QStringLiteral(">"), page);
  remove_ = new QPushButton(QStringLiteral("<"), page);
  removeAll_ = new QPushButton(QStringLiteral("<<"), page);
  up_ = new QPushButton(tr("上移"), page);
  down_ = new QPushButton(tr("下移"), page);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  for (QPushButton* b : {add_, remove_, removeAll_, up_, down_}) moves->addWidget(b);
  moves->addStretch();
  auto* allBox = new QVBoxLayout;
  allBox->addWidget(new QLabel(tr("全部字段"), page));
  allBox->addWidget(lbAllField_);
  auto* selBox = new QVBoxLayout;
  selBox->addWidget(new QLabel(tr("选择字段"), page));
  selBox->addWidget(lbSelField_);
  auto* fields = new QHBoxLayout;
  fields->addLayout(allBox);
  fields->addLayout(moves);
  fields->addLayout(selBox);

  // Column properties.
  columnBox_ = new QGroupBox(tr("字段属性"), page);
  columnTitle_ = new QLineEdit(columnBox_);
  columnTitle_->setMaxLength(kMaxTemplateValueLength);
  // Width and gap are capped at A4's longer side until ShowReport or PaperChanged sets the cap for
  // the chosen paper.
  columnWidth_ = LengthBox(columnBox_, PaperLength(TdzPaperSize::A4));
  columnGap_ = LengthBox(columnBox_, PaperLength(TdzPaperSize::A4));
  alignLeft_ = new QRadioButton(tr("左对齐"), columnBox_);
  alignCentre_ = new QRadioButton(tr("居中"), columnBox_);
  alignRight_ = new QRadioButton(tr("右对齐"), columnBox_);
  columnFont_ = new QPushButton(tr("字段 字体..."), columnBox_);
  auto* columnGrid = new QGridLayout(columnBox_);
  columnGrid->addWidget(new QLabel(tr("字段题目"), columnBox_), 0, 0);
  columnGrid->addWidget(columnTitle_, 0, 1, 1, 3);
  columnGrid->addWidget(new QLabel(tr("字段宽度:"), columnBox_), 1, 0);
  columnGrid->addWidget(columnWidth_, 1, 1);
  columnGrid->addWidget(new QLabel(tr("字段间隔:"), columnBox_), 1, 2);
  columnGrid->addWidget(columnGap_, 1, 3);
  columnGrid->addWidget(alignLeft_, 2, 0);
  columnGrid->addWidget(alignCentre_, 2, 1);
  columnGrid->addWidget(alignRight_, 2, 2);
  columnGrid->addWidget(columnFont_, 2, 3);

  // Other settings.
  auto* other = new QGroupBox(tr("其它"), page);
  rowHeight_ = LengthBox(other, 100);
  // Row height starts at 0.5, so a template cannot have rows of zero height.
  rowHeight_->setMinimum(0.5);
  leftMargin_ = LengthBox(other, 100);
  topMargin_ = LengthBox(other, 100);
  bottomMargin_ = LengthBox(other, 100);
  rightMargin_ = LengthBox(other, 100);
  title_ = new QLineEdit(other);
  title_->setMaxLength(kMaxTemplateValueLength);
  shading_ = new QCheckBox(tr("隔一行表示阴影"), other);
  titleFont_ = new QPushButton(tr("字段 字体..."), other);
  paper_ = new QComboBox(other);
  // There is one item per TdzPaperSize value from 0 to Letter, so a combo index equals the enum
  // value; ShowReport and PaperChanged rely on this.
  for (int i = 0; i <= static_cast<int>(TdzPaperSize::Letter); ++i)
    paper_->addItem(PaperSizeName(static_cast<TdzPaperSize>(i)));
  portrait_ = new QRadioButton(tr("纵向"), other);
  landscape_ = new QRadioButton(tr("横向"), other);
  auto* otherGrid = new QGridLayout(other);
  otherGrid->addWidget(new QLabel(tr("行高度:"), other), 0, 0);
  otherGrid->addWidget(rowHeight_, 0, 1);
  otherGrid->addWidget(new QLabel(tr("题目:"), other), 0, 2);
  otherGrid->addWidget(title_, 0, 3);
  otherGrid->addWidget(new QLabel(tr("左边距:"), other), 1, 0);
  otherGrid->addWidget(leftMargin_, 1, 1);
  otherGrid->addWidget(new QLabel(tr("上边距:"), other), 1, 2);
  otherGrid->addWidget(topMargin_, 1, 3);
  otherGrid->addWidget(new QLabel(tr("下边距:"), other), 2, 0);
  otherGrid->addWidget(bottomMargin_, 2, 1);
  otherGrid->addWidget(new QLabel(tr("右边距:"), other), 2, 2);
  otherGrid->addWidget(rightMargin_, 2, 3);
  otherGrid->addWidget(shading_, 3, 0, 1, 2);
  otherGrid->addWidget(titleFont_, 3, 3);
  otherGrid->addWidget(paper_, 4, 0, 1, 2);
  otherGrid->addWidget(portrait_, 4, 2);
  otherGrid->addWidget(landscape_, 4, 3);

  // Header and footer.
  header_ = BuildCaptionBox(tr("页眉"), tr("打印页眉"));
  headerDistance_ = LengthBox(header_.box, 100);
  // The static_cast depends on BuildCaptionBox having set a QGridLayout. The label and the box go
  // under column 0, beneath the alignment combo.
  auto* headerGrid = static_cast<QGridLayout*>(header_.box->layout());
  headerGrid->addWidget(new QLabel(tr("与字段题目间距离:"), header_.box), 3, 0);
  headerGrid->addWidget(headerDistance_, 4, 0);
  footer_ = BuildCaptionBox(tr("页脚"), tr("打印页脚"));

  auto* settings = new QHBoxLayout;
  settings->addWidget(other);
  settings->addWidget(header_.box);
  settings->addWidget(footer_.box);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  top->addLayout(fields, 3);
  top->addWidget(columnBox_, 2);
  layout->addLayout(top, 1);
  layout->addLayout(settings);

  // Column choice.
  connect(lbAllField_, &QListWidget::currentRowChanged, this, &TfmPrintDataRange::UpdateButtons);
  connect(lbSelField_, &QListWidget::currentRowChanged, this, [this] {
    // Code that changes this list under filling_ calls ShowColumn and UpdateButtons itself
    // afterwards.
    if (filling_) return;
    ShowColumn();
    UpdateButtons();
  });
  connect(add_, &QPushButton::clicked, this, &TfmPrintDataRange::AddColumn);
  connect(lbAllField_, &QListWidget::itemDoubleClicked, this, &TfmPrintDataRange::AddColumn);
  connect(remove_, &QPushButton::clicked, this, &TfmPrintDataRange::RemoveColumn);
  connect(lbSelField_, &QListWidget::itemDoubleClicked, this, &TfmPrintDataRange::RemoveColumn);
  connect(removeAll_, &QPushButton::clicked, this, &TfmPrintDataRange::RemoveAllColumns);
  connect(up_, &QPushButton::clicked, this, [this] { MoveColumn(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { MoveColumn(1); });

  // Column properties write the selected column.
  auto column = [this]() -> TdzColumnInfo* {
    const int c = CurrentColumn();
    return filling_ || c < 0 ? nullptr : &report_.Columns[static_cast<std::size_t>(c)];
  };
  connect(columnTitle_, &QLineEdit::textEdited, this, [column](const QString& text) {
    if (TdzColumnInfo* c = column()) c->ColumnHeaderName = text;
  });
  // valueChanged also fires on setValue and when setMaximum clamps the value; the filling_ test in
  // column() ignores those.
  connect(columnWidth_, &QDoubleSpinBox::valueChanged, this, [column](double v) {
    if (TdzColumnInfo* c = column()) c->ColumnWidth = v;
  });
  connect(columnGap_, &QDoubleSpinBox::valueChanged, this, [column](double v) {
    if (TdzColumnInfo* c = column()) c->ColumnMargin = v;
  });
  // clicked fires only on user clicks, not on setChecked in ShowColumn.
  connect(alignLeft_, &QRadioButton::clicked, this, [this] { SetColumnAlignment(raLeft); });
  connect(alignCentre_, &QRadioButton::clicked, this, [this] { SetColumnAlignment(raCentre); });
  connect(alignRight_, &QRadioButton::clicked, this, [this] { SetColumnAlignment(raRight); });
  connect(columnFont_, &QPushButton::clicked, this, [this, column] {
    if (TdzColumnInfo* c = column()) PickFont(c->Font(), [c](const TdzFont& f) { c->SetFont(f); });
  });

  // Page settings.
  auto length = [this](QDoubleSpinBox* box, Extended TdzPreviewInfo::*field) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, field](double v) {
      if (!filling_) report_.Info.*field = v;
    });
  };
  length(rowHeight_, &TdzPreviewInfo::RowHeight);
  length(leftMargin_, &TdzPreviewInfo::LeftMargin);
  length(topMargin_, &TdzPreviewInfo::TopMargin);
  length(bottomMargin_, &TdzPreviewInfo::BottomMargin);
  length(rightMargin_, &TdzPreviewInfo::RightMargin);
  length(headerDistance_, &TdzPreviewInfo::HeaderDistance);
  // textEdited fires only when the user types, not on setText in ShowReport, so no filling_ test
  // is needed here or for the captions.
  connect(title_, &QLineEdit::textEdited, this, [this](const QString& t) { report_.Info.Title = t; });
  connect(shading_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) report_.Info.OddEvenBackColor = on;
  });
  connect(titleFont_, &QPushButton::clicked, this, [this] {
    PickFont(report_.Info.ColumnHeaderFont(), [this](const TdzFont& f) { report_.Info.SetColumnHeaderFont(f); });
  });
  connect(paper_, &QComboBox::currentIndexChanged, this, &TfmPrintDataRange::PaperChanged);
  // Orientation 0 is portrait and 1 is landscape, the same as the test in ShowReport.
  connect(portrait_, &QRadioButton::clicked, this, [this] { report_.Info.Orientation = 0; });
  connect(landscape_, &QRadioButton::clicked, this, [this] { report_.Info.Orientation = 1; });

  // This table of member pointers lets a single loop wire the header and footer controls in the
  // same way.
  struct Caption {
    CaptionControls* controls;
    bool TdzPreviewInfo::*visible;
    QString TdzPreviewInfo::*caption;
    std::int32_t TdzPreviewInfo::*alignment;
    bool TdzPreviewInfo::*line;
    bool header;
  } captions[] = {{&header_, &TdzPreviewInfo::HeaderVisible, &TdzPreviewInfo::HeaderCaption,
                   &TdzPreviewInfo::HeaderAlignment, &TdzPreviewInfo::HeaderShowLine, true},
                  {&footer_, &TdzPreviewInfo::FooterVisible, &TdzPreviewInfo::FooterCaption,
                   &TdzPreviewInfo::FooterAlignment, &TdzPreviewInfo::FooterShowLine, false}};
  for (const Caption& c : captions) {
    CaptionControls& k = *c.controls;
    // UpdateButtons runs even while filling, so the caption controls are always enabled together
    // with their visible box.
    connect(k.visible, &QCheckBox::toggled, this, [this, c](bool on) {
      if (!filling_) report_.Info.*c.visible = on;
      UpdateButtons();
    });
    connect(k.caption, &QLineEdit::textEdited, this, [this, c](const QString& t) { report_.Info.*c.caption = t; });
    connect(k.alignment, &QComboBox::currentIndexChanged, this, [this, c](int i) {
      if (!filling_ && i >= 0) report_.Info.*c.alignment = i;
    });
    connect(k.line, &QCheckBox::toggled, this, [this, c](bool on) {
      if (!filling_) report_.Info.*c.line = on;
    });
    const bool header = c.header;
    // The fonts have separate getters and setters, so the header flag chooses which pair to use.
    connect(k.font, &QPushButton::clicked, this, [this, header] {
      if (header)
        PickFont(report_.Info.HeaderFont(), [this](const TdzFont& f) { report_.Info.SetHeaderFont(f); });
      else
        PickFont(report_.Info.FooterFont(), [this](const TdzFont& f) { report_.Info.SetFooterFont(f); });
    });
  }
  return page;
}

void TfmPrintDataRange::FillAllFields() {
  lbAllField_->clear();
  // The first offered field is selected, so Add works straight away.
  lbAllField_->addItems(OfferedReportFields(records_.FieldNames()));
  if (lbAllField_->count() > 0) lbAllField_->setCurrentRow(0);
}

int TfmPrintDataRange::CurrentColumn() const {
  const int row = lbSelField_->currentRow();
  // lbSelField_ mirrors report_.Columns row by row. Returns -1 when nothing is selected or the row
  // is out of range.
  return row >= 0 && row < static_cast<int>(report_.Columns.size()) ? row : -1;
}

void TfmPrintDataRange::SetReport(const TReportTemplate& report) {
  report_ = report;
  ShowReport();
}

void TfmPrintDataRange::ShowReport() {
  // With filling_ set, the signals that these setters raise do not write back into report_. Once
  // it is cleared, ShowColumn and UpdateButtons make up for the refreshes those signals would have
  // done.
  filling_ = true;
  const TdzPreviewInfo& p = report_.Info;
  lbSelField_->clear();
  for (const TdzColumnInfo& c : report_.Columns) lbSelField_->addItem(c.FieldName);
  if (!report_.Columns.empty()) lbSelField_->setCurrentRow(0);
  rowHeight_->setValue(static_cast<double>(p.RowHeight));
  leftMargin_->setValue(static_cast<double>(p.LeftMargin));
  topMargin_->setValue(static_cast<double>(p.TopMargin));
  bottomMargin_->setValue(static_cast<double>(p.BottomMargin));
  rightMargin_->setValue(static_cast<double>(p.RightMargin));
  title_->setText(p.Title);
  shading_->setChecked(p.OddEvenBackColor);
  // Relies on the combo order matching the TdzPaperSize values.
  paper_->setCurrentIndex(static_cast<int>(p.PaperSize));
  const double length = PaperLength(p.PaperSize);
  columnWidth_->setMaximum(length);
  columnGap_->setMaximum(length);
  (p.Orientation == 1 ? landscape_ : portrait_)->setChecked(true);
  header_.visible->setChecked(p.HeaderVisible);
  header_.caption->setText(p.HeaderCaption);
  header_.alignment->setCurrentIndex(p.HeaderAlignment);
  header_.line->setChecked(p.HeaderShowLine);
  headerDistance_->setValue(static_cast<double>(p.HeaderDistance));
  footer_.visible->setChecked(p.FooterVisible);
  footer_.caption->setText(p.FooterCaption);
  footer_.alignment->setCurrentIndex(p.FooterAlignment);
  footer_.line->setChecked(p.FooterShowLine);
  filling_ = false;
  ShowColumn();
  UpdateButtons();
}

// With no column selected, only the title is cleared; the other boxes keep their old values but
// are disabled below.
void TfmPrintDataRange::ShowColumn() {
  const int c = CurrentColumn();
  const bool on = c >= 0;
  filling_ = true;
  if (on) {
    const TdzColumnInfo& col = report_.Columns[static_cast<std::size_t>(c)];
    columnTitle_->setText(col.ColumnHeaderName);
    columnWidth_->setValue(static_cast<double>(col.ColumnWidth));
    columnGap_->setValue(static_cast<double>(col.ColumnMargin));
    (col.Alignment == raRight ? alignRight_ : col.Alignment == raCentre ? alignCentre_ : alignLeft_)->setChecked(true);
  } else {
    columnTitle_->clear();
  }
  filling_ = false;
  // Enabled only while a column is selected (the window colour), else the
  // button-face colour of disabled controls.
  for (QWidget* w : std::initializer_list<QWidget*>{columnTitle_, columnWidth_, columnGap_, alignLeft_,
                                                     alignCentre_, alignRight_, columnFont_})
    w->setEnabled(on);
}

void TfmPrintDataRange::UpdateButtons() {
  add_->setEnabled(lbAllField_->currentRow() >= 0);
  remove_->setEnabled(CurrentColumn() >= 0);
  removeAll_->setEnabled(!report_.Columns.empty());
  up_->setEnabled(CurrentColumn() > 0);
  // Down is enabled only when the selection is above the last row; for example, row 2 of 3 columns
  // turns it off.
  down_->setEnabled(CurrentColumn() >= 0 && CurrentColumn() + 1 < static_cast<int>(report_.Columns.size()));
  const bool columns = !report_.Columns.empty();
  preview_->setEnabled(columns);
  save_->setEnabled(columns);
  csv_->setEnabled(columns);
  for (const CaptionControls* c : {&header_, &footer_}) {
    const bool on = c->visible->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{c->caption, c->alignment, c->line, c->font}) w->setEnabled(on);
  }
  headerDistance_->setEnabled(header_.visible->isChecked());
  // The settings are read on every call, so the button and its tooltip follow the stored path even
  // after another dialog has changed it.
  SettingsStore store;
  const QString last = store.Raw().value(LastTemplateSetting()).toString();
  lastTemplate_->setEnabled(!last.isEmpty() && QFileInfo(last).isFile());
  lastTemplate_->setToolTip(last);
}

void TfmPrintDataRange::AddColumn() {
  const int row = lbAllField_->currentRow();
  if (row < 0) return;
  // Adding stops silently at kMaxTemplateColumns. The same field may be added more than once.
  if (static_cast<int>(report_.Columns.size()) >= kMaxTemplateColumns) return;
  const QString field = lbAllField_->item(row)->text();
  report_.Columns.push_back(NewColumn(field));
  // The signals are suppressed while the new row is added and selected; ShowColumn and
  // UpdateButtons run once afterwards.
  filling_ = true;
  lbSelField_->addItem(field);
  lbSelField_->setCurrentRow(lbSelField_->count() - 1);
  filling_ = false;
  // The field list moves on to the next row, so repeated adds walk down the list; on the last row
  // the selection stays where it is.
  if (row + 1 < lbAllField_->count()) lbAllField_->setCurrentRow(row + 1);
  ShowColumn();
  UpdateButtons();
}

void TfmPrintDataRange::RemoveColumn() {
  const int c = CurrentColumn();
  if (c < 0) return;
  // The first column with that field name goes.
  const QString field = report_.Columns[static_cast<std::size_t>(c)].FieldName;
  for (std::size_t i = 0; i < report_.Columns.size(); ++i) {
    if (report_.Columns[i].FieldName != field) continue;
    report_.Columns.erase(report_.Columns.begin() + static_cast<std::ptrdiff_t>(i));
    filling_ = true;
    delete lbSelField_->takeItem(static_cast<int>(i));
    // The row at the same position is selected, or the new last row; for example, removing row 2
    // of 3 selects min(2, 1) = 1.
    lbSelField_->setCurrentRow(std::min(static_cast<int>(i), lbSelField_->count() - 1));
    filling_ = false;
    break;
  }
  ShowColumn();
  UpdateButtons();
}

// The columns and their list are cleared together, so the row-by-row match with the columns still
// holds.
void TfmPrintDataRange::RemoveAllColumns() {
  report_.Columns.clear();
  filling_ = true;
  lbSelField_->clear();
  filling_ = false;
  ShowColumn();
  UpdateButtons();
}

void TfmPrintDataRange::MoveColumn(int by) {
  const int c = CurrentColumn();
  const int to = c + by;
  if (c < 0 || to < 0 || to >= static_cast<int>(report_.Columns.size())) return;
  // The column and its list item move together, so the list keeps matching report_.Columns; for
  // example, moving row 0 by -1 returns before anything moves.
  std::swap(report_.Columns[static_cast<std::size_t>(c)], report_.Columns[static_cast<std::size_t>(to)]);
  filling_ = true;
  QListWidgetItem* item = lbSelField_->takeItem(c);
  lbSelField_->insertItem(to, item);
  lbSelField_->setCurrentRow(to);
  filling_ = false;
  ShowColumn();
  UpdateButtons();
}

// A column's header text and its cells always get the same alignment from these buttons.
void TfmPrintDataRange::SetColumnAlignment(int alignment) {
  const int c = CurrentColumn();
  if (c < 0 || filling_) return;
  TdzColumnInfo& col = report_.Columns[static_cast<std::size_t>(c)];
  col.Alignment = alignment;
  col.ColumnHeaderAlignment = alignment;
}

// Cancelling the dialog, or a missing ChooseFont, leaves the font unchanged. The size is clamped
// to 1..200; for example, 300 becomes 200.
void TfmPrintDataRange::PickFont(TdzFont current, const std::function<void(const TdzFont&)>& apply) {
  if (!ChooseFont) return;
  const std::optional<TdzFont> chosen = ChooseFont(current);
  if (!chosen) return;
  TdzFont font = *chosen;
  font.Size = std::clamp(font.Size, 1, 200);
  apply(font);
}

void TfmPrintDataRange::PaperChanged() {
  if (filling_) return;
  const int index = paper_->currentIndex();
  if (index < 0) return;
  report_.Info.PaperSize = static_cast<TdzPaperSize>(index);
  // No column wider than the new paper, so that the template stays readable.
  const double length = PaperLength(report_.Info.PaperSize);
  for (TdzColumnInfo& c : report_.Columns) {
    c.ColumnWidth = std::min<Extended>(c.ColumnWidth, length);
    c.ColumnMargin = std::min<Extended>(c.ColumnMargin, length);
  }
  // setMaximum may clamp the shown value and emit valueChanged; filling_ makes column() ignore
  // that. ShowColumn then shows the capped values.
  filling_ = true;
  columnWidth_->setMaximum(length);
  columnGap_->setMaximum(length);
  filling_ = false;
  ShowColumn();
}

// --- files --------------------------------------------------------------------------

void TfmPrintDataRange::RememberTemplate(const QString& path) {
  SettingsStore store;
  // The absolute path is stored so the entry does not depend on the working directory. Sync writes
  // it at once.
  store.Raw().setValue(LastTemplateSetting(), QFileInfo(path).absoluteFilePath());
  store.Sync();
}

// The file is read into a separate template first, so a failed load shows the error and leaves
// report_ and the stored path as they were.
bool TfmPrintDataRange::OpenTemplate(const QString& path) {
  TReportTemplate read;
  QString error;
  if (!LoadTemplate(path, read, &error)) {
    UserPrompts().ShowError(error);
    return false;
  }
  report_ = std::move(read);
  RememberTemplate(path);
  ShowReport();
  return true;
}

bool TfmPrintDataRange::SaveTemplateAs(const QString& path) {
  if (report_.Columns.empty()) return false;
  QString error;
  if (!SaveTemplate(report_, path, &error)) {
    UserPrompts().ShowError(error);
    return false;
  }
  RememberTemplate(path);
  // Refreshes the last-template button and its tooltip for the path just stored.
  UpdateButtons();
  return true;
}

bool TfmPrintDataRange::ExportCsv(const QString& path) {
  if (report_.Columns.empty()) return false;
  // The progress window lives until ExportCsv returns. A negative count means failure. When the
  // user pressed stop, no error is shown; an exception's message becomes the error text.
  TfmDataPrintProg progress(this);
  progress.show();
  QString error;
  int written = -1;
  try {
    written = WriteReportCsv(report_, records_, path, &error, &progress);
  } catch (const std::exception& e) {
    error = QString::fromUtf8(e.what());
  }
  if (written < 0) {
    if (!progress.StopRequested()) UserPrompts().ShowError(error);
    return false;
  }
  return true;
}

// --- the report ----------------------------------------------------------------------

void TfmPrintDataRange::RunReport(TdzPreview& preview, bool singlePage) {
  // Each build gets its own progress window, which closes when RunReport returns. A stop press is
  // seen by BuildReport through the window's StopRequested.
  TfmDataPrintProg progress(this);
  progress.show();
  BuildReport(preview, report_, records_, singlePage, &progress, TextHeight);
}

void TfmPrintDataRange::Preview() {
  if (report_.Columns.empty()) return;
  // Each press records into a new TdzPreview that lives until ShowPreview returns. A failed build
  // shows its message and opens no preview window.
  TdzPreview preview;
  try {
    RunReport(preview, firstPageOnly_->isChecked());
  } catch (const std::exception& e) {
    UserPrompts().ShowError(QString::fromUtf8(e.what()));
    return;
  }
  if (ShowPreview) ShowPreview(preview);
}

void TfmPrintDataRange::PrintReport(TdzPreview& preview) {
  try {
    // All pages are recorded again (singlePage false), even when the preview showed only the first
    // page.
    RunReport(preview, false);
  } catch (const std::exception& e) {
    UserPrompts().ShowError(QString::fromUtf8(e.what()));
    return;
  }
  preview.Title = QStringLiteral("Pavorin Report [") + report_.Info.Title + QLatin1Char(']');
  // Brings this dialog forward before printing, because the preview window has hidden itself.
  raise();
  if (PrintPages) PrintPages(preview);
}

void ShowDataReport(QWidget* owner, DataConnection& data, int printRange, int groupNo, const QString& sortOrder,
                    DataConnection* catalogue, const QString& templateFolder) {
  // The records are declared before the dialog, so they outlive it. If reading them fails, the
  // message is shown and no dialog opens.
  std::unique_ptr<TMemberTableRecords> records;
  try {
    records = std::make_unique<TMemberTableRecords>(data, printRange, groupNo, sortOrder);
  } catch (const std::exception& e) {
    UserPrompts().ShowError(QString::fromUtf8(e.what()));
    return;
  }
  TfmPrintDataRange dialog(*records, printRange, owner);
  dialog.SetTemplates(catalogue, templateFolder);
  dialog.exec();
}

}  // namespace ornis
