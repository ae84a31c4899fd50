#pragma once
// The font dialog of the program: the platform's font choice with the text
// colour beside it, since every text object keeps its font and the font's
// colour together (texts, data fields, UDF texts, word art, barcode
// captions).
#include <QColor>
#include <QDialog>
#include <functional>

#include "core/PenBrush.h"

class QComboBox;
class QFontDialog;
class QPushButton;

namespace ornis {

class TFontColourDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFontColourDialog(QWidget* parent = nullptr);

  // The font (name, size, style) and its colour.
  void SetFont(const TFont& font);
  TFont Font() const;
  void SetColour(TColor colour);
  TColor Colour() const { return colour_; }

  // The colour dialog behind the colour panel (QColorDialog by default;
  // tests plug in their own): an invalid colour means cancelled.
  std::function<QColor(const QColor&)> ChooseColor;

  // Controls, for tests.
  QFontDialog* FontChooser() const { return fonts_; }
  QComboBox* ColourList() const { return colours_; }
  QPushButton* ColourPanel() const { return panel_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  void ShowColour();

  QFontDialog* fonts_;
  QComboBox* colours_;
  QPushButton* panel_;
  QPushButton* ok_;
  TFont font_;
  // The chooser's font right after SetFont: while it is unchanged the font
  // stays exactly as given (a stored name is not replaced by the installed
  // family that stands in for it).
  QFont shown_;
  TColor colour_ = clBlack;
};

// Opens the font dialog on font; on OK font takes the chosen name, size,
// style and colour and the result is true.
bool AskFontAndColour(QWidget* parent, TFont& font);
// The same for a QFont with its colour apart (the barcode caption).
bool AskFontAndColour(QWidget* parent, QFont& font, TColor& colour);

}  // namespace ornis
