#pragma once
// The printer margin dialog "调整打印机页边距": the left and top corrections
// of the two printer slots, the slot in use, and a test page that prints
// measuring lines 30 mm from the paper's edges.
#include <QDialog>
#include <QString>

#include "core/Extended.h"

class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace ornis {

struct AppSettings;
class SettingsStore;
class TdzDesigner;
class TdzPreview;

// The lines of the test page: offset below the first line (mm) and text.
struct TMarginTestLine {
  int Offset;
  const char* Text;
};
extern const TMarginTestLine kMarginTestLines[16];

// Records the test page on preview's current page for the corrections
// left and top (mm): the text lines from (left + 40, round(top + 40)), then
// the two measuring lines from (left + 30, top + 30), 160 mm across and
// 170 mm down, with the pen width outlineWidth (mm).
void RecordMarginTestPage(TdzPreview& preview, Extended left, Extended top, Extended outlineWidth);

class TfmSetMargin : public QDialog {
  Q_OBJECT

 public:
  // settings: the program's settings (slots, names, margins), written to
  // store on OK; designer receives the chosen slot's margins; the test
  // page prints on printer.
  TfmSetMargin(AppSettings& settings, SettingsStore& store, TdzDesigner& designer, QPrinter& printer,
               QWidget* parent = nullptr);

  // OK: writes the slot in use, the names and the four margins, and gives
  // them to the settings and the designer. When they cannot be written the
  // user is told, nothing changes and the dialog stays open.
  void accept() override;
  // The test page with the chosen slot's margins as they stand in the
  // dialog; true when it was printed.
  bool PrintTestPage();

  QRadioButton* rbPrinter(int slot) const { return slot == 1 ? rbPrinter1_ : rbPrinter2_; }
  QLineEdit* edName(int slot) const { return slot == 1 ? edName1_ : edName2_; }
  QDoubleSpinBox* seLeft(int slot) const { return slot == 1 ? seLeft1_ : seLeft2_; }
  QDoubleSpinBox* seTop(int slot) const { return slot == 1 ? seTop1_ : seTop2_; }
  QPushButton* TestButton() const { return test_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  void BuildSlot(int slot, QWidget* parent, QRadioButton*& radio, QLineEdit*& name, QGroupBox*& margins,
                 QDoubleSpinBox*& left, QDoubleSpinBox*& top);
  // The chosen slot's name and margins on, the other's off.
  void UpdateSlots();
  int ChosenSlot() const;
  bool WriteSettings();

  AppSettings& settings_;
  SettingsStore& store_;
  TdzDesigner& designer_;
  QPrinter& printer_;
  QRadioButton* rbPrinter1_;
  QRadioButton* rbPrinter2_;
  QLineEdit* edName1_;
  QLineEdit* edName2_;
  QGroupBox* margins1_;
  QGroupBox* margins2_;
  QDoubleSpinBox* seLeft1_;
  QDoubleSpinBox* seTop1_;
  QDoubleSpinBox* seLeft2_;
  QDoubleSpinBox* seTop2_;
  QPushButton* test_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace ornis
