/*
 * Implements the maze window: spin boxes for cells and pixels, path style and colour choices and a
 * show-path box, above a scroll area showing the rendered maze. Each change of these controls
 * calls Redraw, which reads the values with fallbacks and builds picture_ from the seed held in
 * the hidden EditRandSeed. NewMaze puts a new seed there, while other changes keep the seed.
 * Resizing the scroll area refits the pixel numbers. SaveToFile writes picture_, while PrintMaze
 * paints a page from the same cells and seed.
 */
#include "ui/maze/MazeMaker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "maze/MazePage.h"
#include "maze/MazeSettings.h"

namespace ornis {

namespace {

// Pairs of description and pattern for the save prompt, with BMP first.
const QString kSaveFilter = QStringLiteral(
    "Bitmaps (*.bmp)|*.bmp|PNG (*.png)|*.png|SVG (*.svg)|*.svg|PDF (*.pdf)|*.pdf");

// Values that cannot be read fall back to these (window, print).
constexpr int kFallbackPixels = 200;
constexpr int kFallbackCols = 20;
constexpr int kFallbackRows = 15;
constexpr std::uint32_t kFallbackSeed = 19937;
// Printing has its own fallbacks, so unreadable cells or seed give a 20 by 20 maze with seed 0 on
// paper.
constexpr int kPrintFallbackCols = 20;
constexpr int kPrintFallbackRows = 20;
constexpr std::uint32_t kPrintFallbackSeed = 0;
// Printed pages are drawn in pixels of this resolution, so that even the
// largest maze gets two pixels per cell on a landscape A4 or Letter page.
constexpr int kPrintResolution = 600;

// The numeric edits take only digits and backspace (and the keys that move
// or select, which bring no text).
class TDigitKeyFilter : public QObject {
 public:
  using QObject::QObject;
  // Consumes any key press whose text holds a character that is neither a control character nor a
  // digit. So "a" types nothing and 7 goes through. Tab, whose text is a control character,
  // passes, and so do arrow keys, which bring no text; Backspace always passes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const QString text = key->text();
      if (!text.isEmpty() && key->key() != Qt::Key_Backspace) {
        for (QChar c : text)
          if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !(c >= u'0' && c <= u'9')) return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QSpinBox* NumberSpin(QWidget* parent, const char* name, const TMazeRange& range, int value, QObject* filter) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(range.minimum, range.maximum);
  spin->setSingleStep(range.step);
  spin->setValue(value);
  spin->setMinimumWidth(70);
  spin->installEventFilter(filter);
  // Typing reaches the spin box's inner line edit, so the filter is installed there as well as on
  // the spin box.
  for (QLineEdit* edit : spin->findChildren<QLineEdit*>()) edit->installEventFilter(filter);
  return spin;
}

QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title, QButtonGroup* group,
                      const QStringList& items) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  group->setObjectName(QString::fromLatin1(name));
  auto* layout = new QHBoxLayout(box);
  // Button ids are the item positions, and the first item starts checked. The group box and the
  // button group share one object name.
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], box);
    group->addButton(button, i);
    layout->addWidget(button);
    if (i == 0) button->setChecked(true);
  }
  return box;
}

// The busy cursor while a maze is drawn or printed.
struct TBusyCursor {
  // Restoring in the destructor puts the cursor back on every return, including the early ones in
  // PrintMaze.
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

bool AskPrinter(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

TFormMazeMaker::TFormMazeMaker(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormMazeMaker"));
  setWindowTitle(tr("미로게임"));
  // One filter object, owned by the window, serves all four spin boxes and the seed edit.
  auto* digits = new TDigitKeyFilter(this);

  SpinEditXCells = NumberSpin(this, "SpinEditXCells", kMazeCellsRange, kMazeDefaultXCells, digits);
  SpinEditYCells = NumberSpin(this, "SpinEditYCells", kMazeCellsRange, kMazeDefaultYCells, digits);
  SpinEditXPixels = NumberSpin(this, "SpinEditXPixels", kMazePixelsRange, kMazeDefaultXPixels, digits);
  SpinEditYPixels = NumberSpin(this, "SpinEditYPixels", kMazePixelsRange, kMazeDefaultYPixels, digits);
  RadioGroupPathStyle = new QButtonGroup(this);
  RadioGroupPathColor = new QButtonGroup(this);
  QGroupBox* styleBox = RadioGroup(this, "RadioGroupPathStyle", tr("경로형태"), RadioGroupPathStyle,
                                   {tr("선"), tr("블록")});
  QGroupBox* colorBox = RadioGroup(this, "RadioGroupPathColor", tr("경로색"), RadioGroupPathColor,
                                   {tr("무지개"), tr("같은색")});
  CheckBoxShowPath = new QCheckBox(tr("경로보이기"), this);
  CheckBoxShowPath->setObjectName(QStringLiteral("CheckBoxShowPath"));
  CheckBoxShowPath->setChecked(true);
  EditRandSeed = new QLineEdit(this);
  EditRandSeed->setObjectName(QStringLiteral("EditRandSeed"));
  EditRandSeed->installEventFilter(digits);
  EditRandSeed->setVisible(false);
  ShapeColor = new QFrame(this);
  ShapeColor->setObjectName(QStringLiteral("ShapeColor"));
  ShapeColor->setStyleSheet(QStringLiteral("background-color: #ff0000;"));
  ShapeColor->setVisible(false);
  LabelLength = new QLabel(this);
  LabelLength->setObjectName(QStringLiteral("LabelLength"));
  ButtonNewMaze = new QPushButton(tr("새 미로 만들기"), this);
  ButtonNewMaze->setObjectName(QStringLiteral("ButtonNewMaze"));
  ButtonPrint = new QPushButton(tr("인쇄"), this);
  ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
  ButtonSave = new QPushButton(tr("파일로 저장..."), this);
  ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
  for (QPushButton* b : {ButtonNewMaze, ButtonPrint, ButtonSave}) b->setAutoDefault(false);

  // Created without a parent; setWidget below hands it to the scroll area.
  ImageMaze = new QLabel;
  ImageMaze->setObjectName(QStringLiteral("ImageMaze"));
  ImageMaze->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ScrollBoxMaze = new QScrollArea(this);
  ScrollBoxMaze->setObjectName(QStringLiteral("ScrollBoxMaze"));
  ScrollBoxMaze->setWidget(ImageMaze);
  // Not resizable, so the label keeps the image's size and the scroll area scrolls a maze larger
  // than its view.
  ScrollBoxMaze->setWidgetResizable(false);
  ScrollBoxMaze->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ScrollBoxMaze->setBackgroundRole(QPalette::Base);

  // Layout: the sizes, the path choices and the buttons over the picture.
  auto* sizes = new QGroupBox(this);
  auto* sizeGrid = new QHBoxLayout(sizes);
  sizeGrid->addWidget(new QLabel(tr("판 크기:"), sizes));
  sizeGrid->addWidget(SpinEditXCells);
  sizeGrid->addWidget(new QLabel(QStringLiteral("X"), sizes));
  sizeGrid->addWidget(SpinEditYCells);
  sizeGrid->addSpacing(12);
  sizeGrid->addWidget(new QLabel(tr("픽셀 수:"), sizes));
  sizeGrid->addWidget(SpinEditXPixels);
  sizeGrid->addWidget(new QLabel(QStringLiteral("X"), sizes));
  sizeGrid->addWidget(SpinEditYPixels);
  sizeGrid->addStretch(1);

  auto* choices = new QHBoxLayout;
  choices->addWidget(styleBox);
  choices->addWidget(colorBox);
  auto* pathColumn = new QVBoxLayout;
  pathColumn->addWidget(CheckBoxShowPath);
  pathColumn->addWidget(LabelLength);
  choices->addLayout(pathColumn);
  choices->addStretch(1);
  choices->addWidget(ButtonNewMaze);
  choices->addWidget(ButtonPrint);
  choices->addWidget(ButtonSave);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sizes);
  layout->addLayout(choices);
  layout->addWidget(ScrollBoxMaze, 1);
  layout->addWidget(EditRandSeed);
  layout->addWidget(ShapeColor);

  for (QSpinBox* spin : {SpinEditXCells, SpinEditYCells, SpinEditXPixels, SpinEditYPixels})
    connect(spin, &QSpinBox::valueChanged, this, &TFormMazeMaker::Redraw);
  connect(RadioGroupPathStyle, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) Redraw();
  });
  connect(RadioGroupPathColor, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) Redraw();
  });
  connect(CheckBoxShowPath, &QCheckBox::toggled, this, &TFormMazeMaker::Redraw);
  connect(ButtonNewMaze, &QPushButton::clicked, this, &TFormMazeMaker::NewMaze);
  connect(ButtonPrint, &QPushButton::clicked, this, [this] { PrintMaze(); });
  connect(ButtonSave, &QPushButton::clicked, this, [this] { SaveToFile(); });
  // Resize events of the scroll area reach eventFilter, which refits the pixel numbers.
  ScrollBoxMaze->installEventFilter(this);

  resize(742, 560);
  // Draws the first maze, with a new seed, before the window is shown.
  NewMaze();
}

TMazeStyle TFormMazeMaker::CurrentStyle() const {
  TMazeStyle style;
  // Any id other than psBlock, including -1 when no button is checked, selects lines. Likewise,
  // any id other than pcOneColor selects the rainbow.
  style.pathStyle = RadioGroupPathStyle->checkedId() == psBlock ? psBlock : psLine;
  style.pathColor = RadioGroupPathColor->checkedId() == pcOneColor ? pcOneColor : pcRainbow;
  style.oneColor = oneColor_;
  style.showPath = CheckBoxShowPath->isChecked();
  return style;
}

void TFormMazeMaker::NewMaze() {
  // The seed lives in the hidden edit, so later redraws for size or style changes keep this maze's
  // seed.
  EditRandSeed->setText(QString::number(ClockMazeSeed()));
  Redraw();
}

void TFormMazeMaker::Redraw() {
  const TBusyCursor busy;
  // Each number is read from the spin box's shown text through ReadMazeNumber, given the window
  // fallback and that control's range.
  const int xPixels = ReadMazeNumber(SpinEditXPixels->cleanText(), kFallbackPixels, kMazePixelsRange.minimum,
                                     kMazePixelsRange.maximum);
  const int yPixels = ReadMazeNumber(SpinEditYPixels->cleanText(), kFallbackPixels, kMazePixelsRange.minimum,
                                     kMazePixelsRange.maximum);
  const int cols = ReadMazeNumber(SpinEditXCells->cleanText(), kFallbackCols, kMazeCellsRange.minimum,
                                  kMazeCellsRange.maximum);
  const int rows = ReadMazeNumber(SpinEditYCells->cleanText(), kFallbackRows, kMazeCellsRange.minimum,
                                  kMazeCellsRange.maximum);
  const std::uint32_t seed = ReadMazeSeed(EditRandSeed->text(), kFallbackSeed);
  picture_ = MakeMazePicture(cols, rows, seed, xPixels, yPixels, CurrentStyle());
  // image_ is also handed to SaveMazePicture when saving.
  image_ = RenderMazeImage(picture_);
  ImageMaze->setPixmap(QPixmap::fromImage(image_));
  ImageMaze->resize(image_.size());
  LabelLength->setText(tr("길이 = ") + QString::number(picture_.maze.Length()));
}

bool TFormMazeMaker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ScrollBoxMaze && event->type() == QEvent::Resize) FitPixelsToScrollBox();
  return QDialog::eventFilter(watched, event);
}

// The pixel numbers follow the scroll box's inner size (which redraws once
// when they change).
void TFormMazeMaker::FitPixelsToScrollBox() {
  const QSize inner = ScrollBoxMaze->maximumViewportSize();
  const int x = MazePixelsForExtent(inner.width()), y = MazePixelsForExtent(inner.height());
  // Unchanged numbers mean no redraw, so repeated resize events to the same size cost nothing.
  if (x == SpinEditXPixels->value() && y == SpinEditYPixels->value()) return;
  {
    // Both spin boxes are blocked so that their valueChanged does not redraw twice, once with only
    // the width updated. Redraw below then runs once with both values.
    const QSignalBlocker bx(SpinEditXPixels), by(SpinEditYPixels);
    SpinEditXPixels->setValue(x);
    SpinEditYPixels->setValue(y);
  }
  Redraw();
}

bool TFormMazeMaker::SaveToFile() {
  const QString name = UserPrompts().ChooseSaveFile(tr("파일로 저장"), kSaveFilter, QString(), QStringLiteral("BMP"));
  // An empty name means the prompt was cancelled, and nothing is written.
  if (name.isEmpty()) return false;
  QString error;
  const TBusyCursor busy;
  // On failure, the reason left in error becomes part of the message.
  if (SaveMazePicture(name, picture_, &error, image_)) return true;
  UserPrompts().ShowError(tr("파일을 저장할 수 없습니다: ") + error);
  return false;
}

bool TFormMazeMaker::PrintMaze() {
  // At 600 dots per inch, the page width and height read below are in these device pixels.
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(kPrintResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(tr("미로게임"));
  // When the ChoosePrinter hook is set, it replaces the print dialog. A false result from either
  // one ends printing without a message.
  if (!(ChoosePrinter ? ChoosePrinter(printer) : AskPrinter(printer, this))) return false;
  // An unknown printer name leaves a PDF printer without a file: nothing
  // would reach paper, so that counts as no printer.
  if (!printer.isValid() ||
      (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())) {
    UserPrompts().ShowError(tr("인쇄할 프린터가 없습니다."));
    return false;
  }
  const int cols = ReadMazeNumber(SpinEditXCells->cleanText(), kPrintFallbackCols, kMazeCellsRange.minimum,
                                  kMazeCellsRange.maximum);
  const int rows = ReadMazeNumber(SpinEditYCells->cleanText(), kPrintFallbackRows, kMazeCellsRange.minimum,
                                  kMazeCellsRange.maximum);
  const std::uint32_t seed = ReadMazeSeed(EditRandSeed->text(), kPrintFallbackSeed);
  // The page is the printable area in printer pixels. MazeFitsPage refuses a maze with too many
  // cells for it before anything is painted.
  const QSize page(printer.width(), printer.height());
  if (!MazeFitsPage(page, cols, rows)) {
    UserPrompts().ShowError(tr("미로의 칸이 너무 많아 이 용지에 인쇄할 수 없습니다."));
    return false;
  }
  TMazePageTexts texts;
  texts.publisherName = PublisherName;
  texts.publisherAddress = PublisherAddress;
  // For example, 30 by 20 cells and seed 7 give "Cells = 30 by 20     Seed = 7" before
  // translation.
  texts.cellsLine = tr("Cells = ") + QString::number(cols) + tr(" by ") + QString::number(rows) +
                    tr("     Seed = ") + QString::number(seed);
  {
    const TBusyCursor busy;
    QPainter painter;
    // A failed begin is reported before any drawing. The busy cursor ends with this block either
    // way.
    if (!painter.begin(&printer)) {
      UserPrompts().ShowError(tr("미로게임판을 인쇄할 수 없습니다."));
      return false;
    }
    PaintMazePage(painter, page, cols, rows, seed, CurrentStyle(), texts);
    // A failed end, or a printer left in its error state, counts as a failed print.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
      UserPrompts().ShowError(tr("미로게임판을 인쇄할 수 없습니다."));
      return false;
    }
  }
  UserPrompts().ShowInfo(tr("미로게임판이 인쇄되었습니다."));
  return true;
}

}  // namespace ornis
