#pragma once
// The maze window "미로게임": makes a maze from a seed, shows it with or
// without its solution path, saves it as a picture and prints it on one
// landscape page. The maze is not put into the design.
#include <QDialog>
#include <QImage>
#include <functional>

#include "maze/MazePicture.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace ornis {

class TFormMazeMaker : public QDialog {
  Q_OBJECT

 public:
  explicit TFormMazeMaker(QWidget* parent = nullptr);

  // "새 미로 만들기": a seed from the clock, then Redraw.
  void NewMaze();
  // Draws the maze of the current settings and seed.
  void Redraw();
  // "파일로 저장...": asks for a file and writes the shown picture; false when
  // cancelled or failed (the failure is shown).
  bool SaveToFile();
  // "인쇄": asks for the printer, prints the maze on one landscape page and
  // says so; false when cancelled or failed (the failure is shown).
  bool PrintMaze();

  // The printer choice (the print dialog by default; tests plug in their
  // own). Returns false when the user cancelled.
  std::function<bool(QPrinter&)> ChoosePrinter;
  // The publisher lines at the bottom of the printed page (the maker and
  // its home page).
  QString PublisherName = QStringLiteral("Pavorin");
  QString PublisherAddress = QStringLiteral("www.pavorin.com");

  const QImage& Picture() const { return image_; }
  const TMazePicture& MazePicture() const { return picture_; }
  int Length() const { return picture_.maze.Length(); }

  // The controls, for tests.
  QSpinBox* SpinEditXCells;
  QSpinBox* SpinEditYCells;
  QSpinBox* SpinEditXPixels;
  QSpinBox* SpinEditYPixels;
  QButtonGroup* RadioGroupPathStyle;
  QButtonGroup* RadioGroupPathColor;
  QCheckBox* CheckBoxShowPath;
  QLineEdit* EditRandSeed;
  QFrame* ShapeColor;
  QLabel* LabelLength;
  QLabel* ImageMaze;
  QScrollArea* ScrollBoxMaze;
  QPushButton* ButtonNewMaze;
  QPushButton* ButtonPrint;
  QPushButton* ButtonSave;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMazeStyle CurrentStyle() const;
  void FitPixelsToScrollBox();

  TColor oneColor_ = clRed;
  TMazePicture picture_;
  QImage image_;
};

}  // namespace ornis
