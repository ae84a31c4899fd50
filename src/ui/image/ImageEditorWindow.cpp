/*
 * Hosts the image editor: a menu bar, a toolbar, a scroll area holding the TImageCanvas and four
 * status panels, all reading and changing one TImageEditorModel. Commands are QActions kept by
 * name in actions_, and Refresh follows each change to rewrite status texts, enabled and checked
 * states and the canvas size. RunOperation gathers an operation's parameters from a prompt or
 * dialog, applies them through the model, optionally with progress, and reports failures. On first
 * show a start operation may run at once; closing passes through reject and QueryClose, which
 * decide whether the edited picture is handed back in result_.
 */
#include "ui/image/ImageEditorWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/FileOutput.h"
#include "core/Prompts.h"
#include "imaging/ImageOps.h"
#include "ui/image/ImageCanvas.h"
#include "ui/image/ImageParamDialog.h"
#include "ui/image/LeadGetValue.h"
#include "ui/image/PictureHandover.h"

namespace ornis {

// The model is loaded before any widget exists, so the first Refresh at the end already shows the
// picture's size, bits and memory.
TfmImage::TfmImage(QWidget* parent, const StoredPicture& original, const QImage& image, const QString& sourceKind,
                   int bitsPerPixel, int startOperation, int undoMax, const QString& personalFolder,
                   const QString& tempFolder)
    : QDialog(parent), model_(undoMax, tempFolder), original_(original), personalFolder_(personalFolder),
      startOperation_(startOperation) {
  setObjectName(QStringLiteral("fmImage"));
  setWindowTitle(tr("图像修改"));
  setSizeGripEnabled(true);
  model_.Load(image, sourceKind, bitsPerPixel);

  menuBar_ = new QMenuBar(this);
  toolBar_ = new QToolBar(this);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  canvas_ = new TImageCanvas(model_, scroll_);
  scroll_->setWidget(canvas_);
  // Viewport resizes reach eventFilter, which lays the canvas out again while the zoom fits the
  // window.
  scroll_->viewport()->installEventFilter(this);
  // Every region or lift change from the canvas refreshes the status line and the command states.
  connect(canvas_, &TImageCanvas::Changed, this, &TfmImage::Refresh);

  auto* statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  for (int i = 0; i < 4; ++i) {
    status_[i] = new QLabel(this);
    status_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    // Panel 2 gets more room than the others; panel 3 takes the stretch, so it absorbs any extra
    // width.
    status_[i]->setMinimumWidth(i == 2 ? 170 : 110);
    statusBar->addWidget(status_[i], i == 3 ? 1 : 0);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(toolBar_);
  layout->addWidget(scroll_, 1);
  layout->addWidget(statusBar);

  // BuildMenus fetches actions by name, so the actions must be made first; the operation actions
  // are the exception, made as the menus are filled.
  BuildActions();
  BuildMenus();

  // A quarter of the screen is left free around the window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize s = screen->availableGeometry().size();
    // Example: an available area of 1920 by 1040 gives a 1440 by 780 window.
    resize(s.width() * 3 / 4, s.height() * 3 / 4);
  }
  Refresh();
}

TfmImage::~TfmImage() = default;

// Each action is added to the dialog itself, so its shortcut works in the Qt::WindowShortcut
// context even where no menu shows it; inserting an existing name replaces the map entry, so later
// lookups find only the newest action.
QAction* TfmImage::AddAction(const QString& name, const QString& caption, std::function<void()> handler,
                             const QKeySequence& key) {
  auto* a = new QAction(caption, this);
  a->setObjectName(name);
  if (!key.isEmpty()) {
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  connect(a, &QAction::triggered, this, [handler = std::move(handler)]() { handler(); });
  addAction(a);
  actions_.insert(name, a);
  return a;
}

QAction* TfmImage::AddOpAction(TImageOp op, const QString& caption) {
  // The object name is Op followed by the operation's numeric code, which is how Refresh finds an
  // operation action by name.
  return AddAction(QStringLiteral("Op%1").arg(static_cast<int>(op)), caption, [this, op]() { RunOperation(op); });
}

void TfmImage::BuildActions() {
  AddAction(QStringLiteral("SaveToFileCmd"), tr("保存到图像文件(&Y)..."), [this]() { SaveToImageFile(); },
            QKeySequence(Qt::CTRL | Qt::Key_S));
  AddAction(QStringLiteral("ExitCmd"), tr("编辑退出(&Z)"), [this]() { close(); });
  AddAction(QStringLiteral("UndoCmd"), tr("撤消(&Z)"), [this]() { Undo(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  AddAction(QStringLiteral("RedoCmd"), tr("重做(&Y)"), [this]() { Redo(); }, QKeySequence(Qt::CTRL | Qt::Key_Y));
  AddAction(QStringLiteral("ZoomActualCmd"), tr("实际大小(&W)"), [this]() { ZoomTo(100); });
  AddAction(QStringLiteral("ZoomAskCmd"), tr("放大/缩小(&X)..."), [this]() { AskZoom(); });
  AddAction(QStringLiteral("ZoomFitCmd"), tr("根据窗大小进行调节(&Y)"), [this]() { ZoomTo(0); });
  // The toolbar's own buttons.
  AddAction(QStringLiteral("ToolUndo"), tr("撤消"), [this]() { Undo(); });
  AddAction(QStringLiteral("ToolZoomOut"), tr("缩小 (-30%)"), [this]() { ZoomOut(); });
  AddAction(QStringLiteral("ToolZoomIn"), tr("放大 (+30%)"), [this]() { ZoomIn(); });
  AddAction(QStringLiteral("ToolZoomActual"), tr("实际大小 (100%)"), [this]() { ZoomTo(100); });
  AddAction(QStringLiteral("ToolExit"), tr("编辑退出"), [this]() { close(); });

  // Checkable actions in one group are mutually exclusive by default, so only one region kind
  // stays checked; choosing none also drops the current region before the kind changes.
  auto* regionGroup = new QActionGroup(this);
  const struct {
    const char* name;
    const char* caption;
    int kind;
  } regions[] = {{"RegionNoneCmd", QT_TRANSLATE_NOOP("ornis::TfmImage", "没有(&T)"), rkNone},
                 {"RegionRectCmd", QT_TRANSLATE_NOOP("ornis::TfmImage", "矩形(&U)"), rkRectangle},
                 {"RegionEllipseCmd", QT_TRANSLATE_NOOP("ornis::TfmImage", "椭圆(&V)"), rkEllipse},
                 {"RegionRoundRectCmd", QT_TRANSLATE_NOOP("ornis::TfmImage", "圆角矩形(&W)"), rkRoundRect},
                 {"RegionFreehandCmd", QT_TRANSLATE_NOOP("ornis::TfmImage", "自由曲线(&X)"), rkFreehand}};
  for (const auto& r : regions) {
    const int kind = r.kind;
    // The captions are only marked by QT_TRANSLATE_NOOP in the table; tr translates them here, in
    // the same ornis::TfmImage context.
    QAction* a = AddAction(QString::fromLatin1(r.name), tr(r.caption), [this, kind]() {
      if (kind == rkNone) model_.DropRegion();
      model_.SetRegionKind(kind);
      Refresh();
    });
    a->setCheckable(true);
    regionGroup->addAction(a);
  }
  AddAction(QStringLiteral("RegionDropCmd"), tr("解除选择领域(&Y)"), [this]() {
    model_.DropRegion();
    Refresh();
  }, QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  auto* frameGroup = new QActionGroup(this);
  const struct {
    const char* name;
    const char* caption;
    int kind;
  } frames[] = {{"FrameMovingCmd", QT_TRANSLATE_NOOP("ornis::TfmImage", "移动框"), fkAnimated}, {"FrameStaticCmd", QT_TRANSLATE_NOOP("ornis::TfmImage", "静止框"), fkStatic}, {"FrameNoneCmd", QT_TRANSLATE_NOOP("ornis::TfmImage", "没有框"), fkNone}};
  for (const auto& f : frames) {
    const int kind = f.kind;
    QAction* a = AddAction(QString::fromLatin1(f.name), tr(f.caption), [this, kind]() {
      model_.SetFrameKind(kind);
      Refresh();
    });
    a->setCheckable(true);
    frameGroup->addAction(a);
  }
}

// Menu entries reuse the actions made in BuildActions, so a menu item and its shortcut share one
// handler and one enabled state.
void TfmImage::BuildMenus() {
  QMenu* file = menuBar_->addMenu(tr("文件(&V)"));
  file->addAction(Action(QStringLiteral("SaveToFileCmd")));
  file->addSeparator();
  file->addAction(Action(QStringLiteral("ExitCmd")));

  QMenu* edit = menuBar_->addMenu(tr("编辑(&W)"));
  edit->addAction(Action(QStringLiteral("UndoCmd")));
  edit->addAction(Action(QStringLiteral("RedoCmd")));

  QMenu* view = menuBar_->addMenu(tr("视图(&X)"));
  view->addAction(Action(QStringLiteral("ZoomActualCmd")));
  view->addAction(Action(QStringLiteral("ZoomAskCmd")));
  view->addAction(Action(QStringLiteral("ZoomFitCmd")));
  view->addSeparator();
  QMenu* region = view->addMenu(tr("领域选择(&Z)"));
  for (const char* n : {"RegionNoneCmd", "RegionRectCmd", "RegionEllipseCmd", "RegionRoundRectCmd", "RegionFreehandCmd"})
    region->addAction(Action(QString::fromLatin1(n)));
  region->addSeparator();
  region->addAction(Action(QStringLiteral("RegionDropCmd")));
  region->addSeparator();
  QMenu* frame = region->addMenu(tr("框"));
  for (const char* n : {"FrameMovingCmd", "FrameStaticCmd", "FrameNoneCmd"}) frame->addAction(Action(QString::fromLatin1(n)));

  QMenu* image = menuBar_->addMenu(tr("图像(&Y)"));
  image->addAction(AddOpAction(TImageOp::FlipHorizontal, tr("水平翻转(&Horizontal Flip)")));
  image->addAction(AddOpAction(TImageOp::FlipVertical, tr("垂直翻转(&Vertical Flip)")));
  QMenu* rotate = image->addMenu(tr("旋转(&Rotate)"));
  rotate->addAction(AddOpAction(TImageOp::Rotate90, tr("&90度 (顺时针)")));
  rotate->addAction(AddOpAction(TImageOp::Rotate270, tr("&90度 (反时针)")));
  rotate->addAction(AddOpAction(TImageOp::Rotate180, tr("&180度 (顺时针)")));
  rotate->addAction(AddOpAction(TImageOp::RotateAny, tr("任意角度(&A)...")));
  image->addAction(AddOpAction(TImageOp::Shear, tr("切变(&Shear)...")));
  image->addAction(AddOpAction(TImageOp::Resize, tr("调整大小(Resi&ze)...")));
  image->addAction(AddOpAction(TImageOp::AutoTrim, tr("自动修剪(Auto &Trim)...")));
  image->addAction(AddOpAction(TImageOp::CropToRegion, tr("裁剪到领域(&C)")));
  image->addSeparator();
  QMenu* processing = image->addMenu(tr("图像处理 &1(Image Processing)"));
  processing->addAction(AddOpAction(TImageOp::Posterize, tr("色调分离(&Posterize)...")));
  processing->addAction(AddOpAction(TImageOp::Mosaic, tr("马赛克(&Mosaic)...")));
  processing->addAction(AddOpAction(TImageOp::Average, tr("平均(&Average)...")));
  processing->addAction(AddOpAction(TImageOp::Median, tr("中间值(M&edian)...")));
  processing->addAction(AddOpAction(TImageOp::Sharpen, tr("锐化(&Sharpen)...")));
  processing->addAction(AddOpAction(TImageOp::Despeckle, tr("去斑(&Despeckle)")));
  processing->addAction(AddOpAction(TImageOp::AddNoise, tr("添加杂色(Add &Noise)...")));
  processing->addAction(AddOpAction(TImageOp::Oilify, tr("圆滑(&Oilify)...")));
  QMenu* spatial = image->addMenu(tr("空间滤镜 &2(Spatial Filter)"));
  spatial->addAction(AddOpAction(TImageOp::Emboss, tr("浮雕效果(&Emboss)...")));
  spatial->addAction(AddOpAction(TImageOp::GradientFilter, tr("渐变效果(&Gradient)...")));
  spatial->addAction(AddOpAction(TImageOp::LaplacianFilter, tr("拉普拉斯滤镜(&Laplacian)...")));
  spatial->addAction(AddOpAction(TImageOp::SobelFilter, tr("Sobel 滤镜(&Sobel)...")));
  spatial->addAction(AddOpAction(TImageOp::PrewittFilter, tr("Prewitt 滤镜(&Prewitt)...")));
  spatial->addAction(AddOpAction(TImageOp::ShiftDifferenceFilter, tr("位差(&S&hift and Difference)...")));
  spatial->addAction(AddOpAction(TImageOp::LineSegmentFilter, tr("线段(L&ine Segment)...")));

  QMenu* colour = menuBar_->addMenu(tr("调整颜色(&Z)"));
  colour->addAction(AddOpAction(TImageOp::GrayScale, tr("灰度 (&GrayScale)")));
  colour->addAction(AddOpAction(TImageOp::ColorResolution, tr("颜色分辨率 (&Color Resolution)...")));
  colour->addAction(AddOpAction(TImageOp::Brightness, tr("亮度 (&Brightness)...")));
  colour->addAction(AddOpAction(TImageOp::Contrast, tr("对比度 (C&ontrast)...")));
  colour->addAction(AddOpAction(TImageOp::Hue, tr("色度 (&Hue)...")));
  colour->addAction(AddOpAction(TImageOp::Saturation, tr("饱和度 (&Saturation)...")));
  colour->addAction(AddOpAction(TImageOp::GammaCorrect, tr("Gamma 校正 (Ga&mma Correct)...")));
  QMenu* histogram = colour->addMenu(tr("直方图(His&togram)"));
  histogram->addAction(AddOpAction(TImageOp::HistoEqualize, tr("均化(E&qualize)")));
  histogram->addAction(AddOpAction(TImageOp::HistoContrast, tr("对比度(&Contrast)...")));
  QMenu* intensity = colour->addMenu(tr("强度 (Intensit&y)"));
  intensity->addAction(AddOpAction(TImageOp::StretchIntensity, tr("素描(S&tretch)")));
  intensity->addAction(AddOpAction(TImageOp::IntensityDetect, tr("检测(&Detect)...")));
  colour->addAction(AddOpAction(TImageOp::Invert, tr("反相 (&Invert)")));
  colour->addAction(AddOpAction(TImageOp::Fill, tr("填充 (&Fill)...")));
  colour->addAction(AddOpAction(TImageOp::Solarize, tr("曝光 (&So&larize)...")));

  for (const char* n : {"ToolUndo", "ToolZoomOut", "ToolZoomIn", "ToolZoomActual", "ToolExit"})
    toolBar_->addAction(Action(QString::fromLatin1(n)));
}

// Only the first show does anything; the start operation is queued with a zero timer so it runs
// from the event loop after the window has appeared.
void TfmImage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (started_) return;
  started_ = true;
  Refresh();
  QTimer::singleShot(0, this, &TfmImage::RunStartOperation);
}

// A start code that maps to no operation leaves the editor open for normal use. When a cancelled
// prompt in that run set closeAtOnce_, the -999 marker lets QueryClose close without asking.
void TfmImage::RunStartOperation() {
  const TImageOp op = ImageOpFromCode(startOperation_);
  if (op == TImageOp::None) return;
  RunOperation(op);
  if (closeAtOnce_) {
    startOperation_ = -999;
    close();
  }
}

bool TfmImage::eventFilter(QObject* watched, QEvent* event) {
  // Only the fit zoom (0) depends on the viewport size; the relayout is queued so it runs after
  // the current resize has been handled.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize && model_.ZoomPercent() == 0)
    QTimer::singleShot(0, this, &TfmImage::RelayoutCanvas);
  return QDialog::eventFilter(watched, event);
}

void TfmImage::RelayoutCanvas() {
  QSize viewport = scroll_->viewport()->size();
  // For fitting, the size without scroll bars is used, so bars shown at the previous size don't
  // shrink the fitted picture.
  if (model_.ZoomPercent() == 0) viewport = scroll_->maximumViewportSize();
  canvas_->Relayout(viewport);
}

// Brings status panels, enabled and checked actions, scroll steps and canvas size in line with the
// model; call it after any model change.
void TfmImage::Refresh() {
  status_[0]->setText(model_.StatusSize());
  status_[1]->setText(model_.StatusBits());
  status_[2]->setText(model_.StatusMemory());
  status_[3]->setText(model_.StatusRegion());
  const bool canUndo = model_.CanUndo();
  Action(QStringLiteral("UndoCmd"))->setEnabled(canUndo);
  Action(QStringLiteral("ToolUndo"))->setEnabled(canUndo);
  Action(QStringLiteral("RedoCmd"))->setEnabled(model_.CanRedo());
  Action(QStringLiteral("RegionDropCmd"))->setEnabled(model_.HasRegion());
  Action(QStringLiteral("Op3010"))->setEnabled(model_.HasRegion());
  const char* regionNames[] = {"RegionNoneCmd", "RegionRectCmd", "RegionRoundRectCmd", "RegionEllipseCmd",
                               "RegionFreehandCmd"};
  Action(QString::fromLatin1(regionNames[model_.RegionKind()]))->setChecked(true);
  const char* frameNames[] = {"FrameNoneCmd", "FrameStaticCmd", "FrameMovingCmd"};
  Action(QString::fromLatin1(frameNames[model_.FrameKind()]))->setChecked(true);
  const int z = model_.ZoomPercent();
  // At fit zoom both buttons stay enabled; otherwise zooming out stops at 10 percent and zooming
  // in at 800.
  Action(QStringLiteral("ToolZoomOut"))->setEnabled(z == 0 || z > 10);
  Action(QStringLiteral("ToolZoomIn"))->setEnabled(z == 0 || z < 800);
  const QImage& img = model_.Image();
  scroll_->horizontalScrollBar()->setSingleStep(img.width() / 5 + 1);
  scroll_->verticalScrollBar()->setSingleStep(img.height() / 5 + 1);
  RelayoutCanvas();
}

// A chooser set from outside replaces the dialog entirely. The dialog previews on the region's
// bounding rectangle when there is a region, else on the whole picture, through
// ApplyImageOperation; params change only on acceptance.
bool TfmImage::ChooseParams(TImageOp op, TOpParams& params) {
  if (paramChooser_) return paramChooser_(op, params);
  const QImage source = model_.HasRegion() ? model_.Image().copy(model_.RegionBounds()) : model_.Image();
  TImageParamDialog dialog(this, op, source, params,
                           [op](const QImage& img, const TOpParams& p) { return ApplyImageOperation(op, img, p); });
  if (dialog.exec() != QDialog::Accepted) return false;
  params = dialog.Values();
  return true;
}

bool TfmImage::RunOperation(TImageOp op) {
  // Nothing runs on an empty picture or without an operation.
  if (op == TImageOp::None || model_.Image().isNull()) return false;
  TOpParams params = DefaultParams(op);
  if (op == TImageOp::AutoTrim) {
    int v = 0;
    // The prompt allows 0 to 255 starting at 0, with steps of 1 and 10; a cancel marks
    // closeAtOnce_ whether or not a region exists.
    const bool ok = valueChooser_ ? valueChooser_(tr("切除空白"), tr("警告:"), 0, 255, 0, 1, 10, v)
                                  : TfmLeadGetValue::Ask(this, tr("切除空白"), tr("警告:"), 0, 255, 0, 1, 10, v);
    if (!ok) {
      closeAtOnce_ = true;
      return false;
    }
    params.values[0] = v;
  } else if (op == TImageOp::Fill) {
    // White is the starting colour; QColorDialog returns an invalid colour on cancel.
    QRgb c = qRgb(255, 255, 255);
    bool ok = false;
    if (colourChooser_) {
      ok = colourChooser_(c);
    } else {
      const QColor chosen = QColorDialog::getColor(Qt::white, this);
      ok = chosen.isValid();
      c = chosen.rgb();
    }
    if (!ok) {
      // With a region selected a cancel only ends this operation; without one it also marks
      // closeAtOnce_.
      if (!model_.HasRegion()) closeAtOnce_ = true;
      return false;
    }
    params.colour = c;
  } else if (HasParams(op)) {
    if (op == TImageOp::Resize) {
      const QSize s = model_.HasRegion() ? model_.RegionBounds().size() : model_.Image().size();
      // Resize opens with the current size of the region's bounds or of the whole picture.
      params.values = {s.width(), s.height(), 0, 0};
    } else if (op == TImageOp::ColorResolution) {
      const int bpp = model_.BitsPerPixel();
      // Bits per pixel become a choice index: 1 gives 0, 4 gives 1, 8 gives 2, and anything above
      // 8 gives 3.
      params.values[0] = bpp <= 1 ? 0 : (bpp <= 4 ? 1 : (bpp <= 8 ? 2 : 3));
    }
    if (!ChooseParams(op, params)) {
      if (!model_.HasRegion()) closeAtOnce_ = true;
      return false;
    }
  }

  std::unique_ptr<QProgressDialog> progress;
  TProgress report;
  const long long pixels = static_cast<long long>(model_.Image().width()) * model_.Image().height();
  // The progress dialog is made only for an operation slow at its clamped first value on a picture
  // above one million pixels: 1200 by 900 (1,080,000) qualifies, 1000 by 1000 does not.
  if (IsSlowOp(op, ClampParams(op, params)[0]) && pixels > 1000000) {
    progress = std::make_unique<QProgressDialog>(ImageOpCaption(op), QString(), 0, 100, this);
    progress->setWindowModality(Qt::WindowModal);
    // It appears only when the work looks set to take longer than 300 ms.
    progress->setMinimumDuration(300);
    // report holds progress by reference, so it is only usable during Apply; the dialog is
    // destroyed right after.
    report = [&progress](int percent) { progress->setValue(percent); };
  }
  // The wait cursor is restored before any message box, so prompts never show it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString message;
  const auto outcome = model_.Apply(op, params, &message, report);
  QApplication::restoreOverrideCursor();
  progress.reset();
  if (outcome != TImageEditorModel::Outcome::Done) {
    UserPrompts().ShowError(QStringLiteral("Error: ") + message);
    Refresh();
    return false;
  }
  // The change itself stays; only its undo state is missing, so the user is told it cannot be
  // undone.
  if (!model_.LastUndoSaved())
    UserPrompts().ShowWarning(tr("The picture before this change could not be kept, so it cannot be undone."));
  Refresh();
  return true;
}

void TfmImage::Undo() {
  // Refresh follows every result, since the undo and redo states may have changed.
  if (model_.UndoLast() == TImageUndoRing::Result::Missing)
    UserPrompts().ShowError(tr("The picture before the last change is no longer there; it cannot be undone."));
  Refresh();
}

void TfmImage::Redo() {
  if (model_.RedoLast() == TImageUndoRing::Result::Missing)
    UserPrompts().ShowError(tr("The undone picture is no longer there; it cannot be redone."));
  Refresh();
}

void TfmImage::ZoomTo(int percent) {
  model_.SetZoomPercent(percent);
  Refresh();
}

// The model decides the next step up or down from the current percent.
void TfmImage::ZoomIn() { ZoomTo(TImageEditorModel::ZoomedIn(model_.ZoomPercent())); }
void TfmImage::ZoomOut() { ZoomTo(TImageEditorModel::ZoomedOut(model_.ZoomPercent())); }

void TfmImage::AskZoom() {
  // The prompt starts at 100 when the zoom fits the window, since fit has no percent of its own;
  // it allows 10 to 800 in steps of 10 and 100.
  const int start = model_.ZoomPercent() == 0 ? 100 : model_.ZoomPercent();
  int v = start;
  const bool ok = valueChooser_ ? valueChooser_(tr("放大/缩小"), tr("比率(%):"), 10, 800, start, 10, 100, v)
                                : TfmLeadGetValue::Ask(this, tr("放大/缩小"), tr("比率(%):"), 10, 800, start, 10, 100, v);
  if (ok) ZoomTo(v);
}

void TfmImage::SaveToImageFile() {
  QString kind = model_.SourceKind();
  // WMF pictures are written as JPG; the kind also picks the file filter and the suggested
  // extension.
  if (kind == QLatin1String("WMF")) kind = QStringLiteral("JPG");
  const QString file = UserPrompts().ChooseSaveFile(tr("保存到图像文件"), SaveFilterOf(kind), personalFolder_,
                                                    kind.toLower());
  if (file.isEmpty()) return;
  if (QFileInfo::exists(file) &&
      !UserPrompts().AskYesNo(QStringLiteral("'") + file + tr("' 文件已存在.  ") + tr("是否要替换现有文件?")))
    return;
  try {
    // Conversion failures and a failed open, short write or failed commit all end in one
    // PictureError message; the model and the window are left as they were.
    const StoredPicture picture = PictureFromEditor(model_.Image(), kind, model_.BitsPerPixel(), original_);
    FileOutput out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(picture.Bytes()) != picture.Bytes().size() || !out.Commit())
      throw PictureError(tr("\"%1\" cannot be written: %2.").arg(file, out.errorString()));
  } catch (const PictureError& e) {
    UserPrompts().ShowError(e.Message());
  }
}

// The start-operation marker with closeAtOnce_, or a picture with no changes, closes without a
// question and without a result. No closes and leaves accepted_ false; Cancel keeps the window
// open.
bool TfmImage::QueryClose() {
  if ((startOperation_ == -999 && closeAtOnce_) || !model_.HasChanges()) return true;
  const YesNoCancel answer = UserPrompts().AskYesNoCancel(tr("是否保存此设计?"));
  if (answer == YesNoCancel::Cancel) return false;
  if (answer == YesNoCancel::No) return true;
  QString kind = model_.SourceKind();
  // Declining the JPG question keeps the editor open; accepting also switches the model's kind, so
  // it matches the handed-back picture.
  if (kind == QLatin1String("WMF")) {
    if (!UserPrompts().AskYesNo(tr("现在修正中的图像是WMF文件形式.修正后，将改成JPG形式.") + QStringLiteral("\r\n") +
                                tr("是否适用JPG文件形式?")))
      return false;
    kind = QStringLiteral("JPG");
    model_.SetSourceKind(kind);
  }
  try {
    result_ = PictureFromEditor(model_.Image(), kind, model_.BitsPerPixel(), original_);
  } catch (const PictureError& e) {
    // Nothing is handed back; the editor stays open so that nothing is lost.
    UserPrompts().ShowError(e.Message());
    return false;
  }
  // accepted_ is set only after result_ holds the converted picture, so Result() and Accepted()
  // agree.
  accepted_ = true;
  return true;
}


// Escape and closing the window both come here. The first pass asks QueryClose; once it agrees,
// closing_ is set and done() ends with Accepted only when a picture was handed back, and any later
// reject goes straight to QDialog.
void TfmImage::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  if (!QueryClose()) return;
  closing_ = true;
  done(accepted_ ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace ornis
