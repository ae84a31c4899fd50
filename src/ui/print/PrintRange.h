#pragma once
// The print range dialog "打印范围": what a label print run prints (a number
// of labels, a number of sheets, or the records of the data table with
// repetition), the start label chosen on the sheet picture or by row and
// column, and the two options of the preview command.
#include <QDialog>

#include "designer/PrintSettings.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace ornis {

class TdzDesigner;
class TdzPvSheetView;

// The main window's options the dialog edits besides the design's print
// settings, and whether its data table is open (the data kind is offered
// only then).
struct TPrintRangeOptions {
  bool PreviewFirstPageOnly = true;
  bool PrintCutLines = false;
  bool DataTableOpen = false;
};

class TfmPrintRange : public QDialog {
  Q_OBJECT

 public:
  explicit TfmPrintRange(QWidget* parent = nullptr);

  // Copies the sheet and its label picture into the sheet picture, then
  // presets every control from the settings and options. A stored start
  // label outside the sheet is clamped to it first.
  void Fill(const TdzSheetInfo& sheet, const QImage& labelPicture, const TdzPrintSettings& settings,
            const TPrintRangeOptions& options);
  // Stores the controls into settings and options (what OK does). Counts
  // are rounded spin values; the last record is raised to the first when it
  // lies before it; the kind stays when no kind is checked.
  void Store(TdzPrintSettings& settings, TPrintRangeOptions& options) const;

  // The controls, for tests and the window's own logic.
  QRadioButton* rbLabels() const { return rbLabels_; }
  QSpinBox* seLabels() const { return seLabels_; }
  QRadioButton* rbSheets() const { return rbSheets_; }
  QSpinBox* seSheets() const { return seSheets_; }
  QRadioButton* rbData() const { return rbData_; }
  QRadioButton* cbAllData() const { return cbAllData_; }
  QRadioButton* cbRangeData() const { return cbRangeData_; }
  QSpinBox* seStartRecNo() const { return seStartRecNo_; }
  QSpinBox* seDataCount() const { return seDataCount_; }
  QCheckBox* cbMultiple() const { return cbMultiple_; }
  QSpinBox* seMultiple() const { return seMultiple_; }
  QCheckBox* cbMultiEach() const { return cbMultiEach_; }
  QLabel* MultiEachPicture() const { return multiEachPicture_; }
  QSpinBox* seRow() const { return seRow_; }
  QSpinBox* seCol() const { return seCol_; }
  TdzPvSheetView* PreviewSheet() const { return previewSheet_; }
  QCheckBox* cbSinglePage() const { return cbSinglePage_; }
  QCheckBox* cbLabelLayout() const { return cbLabelLayout_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QSpinBox* AddSpin(int min, int max, int value);
  // The enabling rule of the three kinds and the data options.
  void UpdateEnabling();
  void SetSpinEnabled(QSpinBox* spin, bool enabled);
  // The row and column fields: ranges from the sheet, values from the
  // picture's start label.
  void SyncStartLabelFields();
  // Spin edits -> sheet picture and back.
  void RowColChanged();
  void PrintPositionChanged(int row, int col);
  void UpdateMultiEachPicture();

  QRadioButton* rbLabels_;
  QSpinBox* seLabels_;
  QLabel* labelsUnit_;
  QRadioButton* rbSheets_;
  QSpinBox* seSheets_;
  QLabel* sheetsUnit_;
  QRadioButton* rbData_;
  QRadioButton* cbAllData_;
  QRadioButton* cbRangeData_;
  QLabel* startRecLabel_;
  QSpinBox* seStartRecNo_;
  QLabel* dataCountLabel_;
  QSpinBox* seDataCount_;
  QCheckBox* cbMultiple_;
  QLabel* multipleLabel_;
  QSpinBox* seMultiple_;
  QCheckBox* cbMultiEach_;
  QLabel* multiEachPicture_;
  QSpinBox* seRow_;
  QSpinBox* seCol_;
  TdzPvSheetView* previewSheet_;
  QCheckBox* cbSinglePage_;
  QCheckBox* cbLabelLayout_;
  int presetKind_ = pkLabels;
  bool dataTableOpen_ = false;
};

// The print range command: presets the dialog from the designer's print
// settings and options, runs it modally over parent, and on OK stores the
// results (the design becomes Modified when a print setting changed).
// True when the dialog ended with OK.
bool RunPrintRange(TdzDesigner& designer, TPrintRangeOptions& options, QWidget* parent);

}  // namespace ornis
