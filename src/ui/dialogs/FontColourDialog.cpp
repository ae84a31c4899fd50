/*
 * Builds the program's font dialog by placing the platform QFontDialog, as a plain child widget,
 * above a colour row made of a colour list and a swatch button that opens a fuller colour chooser.
 * SetFont loads the chooser and records what it shows in shown_. Font() can then return the given
 * name, size and style unchanged when the user touched nothing, and otherwise rebuilds them from
 * the chooser. Colour picks from either the list or the swatch go through colour_ and ShowColour,
 * which keeps both controls in step. The two AskFontAndColour functions run the dialog modally,
 * one for a TFont and one for a QFont with a separate colour.
 */
#include "ui/dialogs/FontColourDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Fonts.h"
#include "ui/dialogs/ColourList.h"

namespace ornis {

namespace {

// Packs the QFont's four style flags into one byte of fs bits; e.g. a bold italic font gives
// fsBold | fsItalic and leaves underline and strike-out clear.
std::uint8_t StyleOf(const QFont& f) {
  return static_cast<std::uint8_t>((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
                                   (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0));
}

}  // namespace

TFontColourDialog::TFontColourDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("字体"));
  auto* layout = new QVBoxLayout(this);
  // The platform's font choice, inside this dialog without its own buttons.
  fonts_ = new QFontDialog(this);
  // Qt::Widget makes the embedded chooser lay out inside this dialog instead of opening as its own
  // window.
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setOptions(QFontDialog::NoButtons);
  layout->addWidget(fonts_);
  auto* colourRow = new QHBoxLayout;
  auto* label = new QLabel(tr("颜色:"));
  colours_ = MakeColourList(this);
  label->setBuddy(colours_);
  panel_ = new QPushButton(this);
  panel_->setFixedSize(40, 22);
  panel_->setToolTip(tr("其它颜色..."));
  colourRow->addWidget(label);
  colourRow->addWidget(colours_);
  colourRow->addWidget(panel_);
  colourRow->addStretch();
  layout->addLayout(colourRow);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // activated fires only for user picks, so ShowColour selecting a list entry (with signals
  // blocked as well) does not loop back here.
  connect(colours_, &QComboBox::activated, this, [this](int index) {
    colour_ = static_cast<TColor>(colours_->itemData(index).toUInt());
    ShowColour();
  });
  connect(panel_, &QPushButton::clicked, this, [this] {
    // A test-supplied ChooseColor replaces the modal QColorDialog; either way an invalid result
    // leaves the current colour as it is.
    const QColor chosen = ChooseColor ? ChooseColor(ToQColor(colour_))
                                      : QColorDialog::getColor(ToQColor(colour_), this, tr("颜色"));
    if (chosen.isValid()) SetColour(FromQColor(chosen));
  });
  // Starts on black so the list and swatch show a colour before SetFont is called.
  SetColour(clBlack);
}

void TFontColourDialog::SetFont(const TFont& font) {
  font_ = font;
  {
    // Blocked so that loading the start font does not count as a user change.
    const QSignalBlocker block(fonts_);
    // The size is raised to at least 1, so a zero or negative stored size still gives a usable
    // font.
    fonts_->setCurrentFont(MakeFont(font.Name, std::max(1, font.Size), font.Style));
  }
  // Read back from the chooser rather than taken from the built font, because the chooser may
  // substitute an installed family; Font() compares against this to see whether anything changed.
  shown_ = fonts_->currentFont();
  SetColour(font.Color);
}

TFont TFontColourDialog::Font() const {
  TFont out = font_;
  out.Color = colour_;
  const QFont f = fonts_->currentFont();
  // With the chooser unchanged, the given name, size and style come back exactly, and only the
  // colour is the current one.
  if (f == shown_) return out;
  out.Name = f.family();
  // A pixel-sized font reports a point size of -1, so the old size is kept; otherwise the size is
  // clamped into 1..255.
  if (f.pointSize() > 0) out.Size = std::clamp(f.pointSize(), 1, 255);
  out.Style = StyleOf(f);
  out.Color = colour_;
  return out;
}

void TFontColourDialog::SetColour(TColor colour) {
  colour_ = colour;
  ShowColour();
}

void TFontColourDialog::ShowColour() {
  // Blocked so that selecting the colour in the list does not fire activated and re-enter this
  // method.
  const QSignalBlocker block(colours_);
  SelectColour(colours_, colour_);
  // The swatch is a 32 by 14 pixmap filled with the colour and set as the panel's icon at its own
  // size.
  QPixmap swatch(32, 14);
  swatch.fill(ToQColor(colour_));
  panel_->setIcon(QIcon(swatch));
  panel_->setIconSize(swatch.size());
}

bool AskFontAndColour(QWidget* parent, TFont& font) {
  TFontColourDialog dialog(parent);
  dialog.SetFont(font);
  // On cancel, font is left untouched.
  if (dialog.exec() != QDialog::Accepted) return false;
  font = dialog.Font();
  return true;
}

bool AskFontAndColour(QWidget* parent, QFont& font, TColor& colour) {
  TFontColourDialog dialog(parent);
  TFont start;
  start.Name = font.family();
  // A font sized in pixels (the barcode caption) keeps that unit.
  const bool pixels = font.pointSize() <= 0;
  // A pixel font's pixel size fills the dialog's size field and is written back as pixels below;
  // e.g. a 20-pixel caption stays 20 pixels.
  start.Size = pixels ? std::max(1, font.pixelSize()) : font.pointSize();
  start.Style = StyleOf(font);
  start.Color = colour;
  dialog.SetFont(start);
  if (dialog.exec() != QDialog::Accepted) return false;
  const TFont chosen = dialog.Font();
  // Starting from the caller's font keeps every QFont attribute the dialog does not show.
  QFont out = font;
  out.setFamily(chosen.Name);
  if (pixels)
    out.setPixelSize(chosen.Size);
  else
    out.setPointSize(chosen.Size);
  out.setBold(chosen.Style & fsBold);
  out.setItalic(chosen.Style & fsItalic);
  out.setUnderline(chosen.Style & fsUnderline);
  out.setStrikeOut(chosen.Style & fsStrikeOut);
  font = out;
  colour = chosen.Color;
  return true;
}

}  // namespace ornis
