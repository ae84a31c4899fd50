#pragma once
// The report dialog "数据打印": which records (as the data window chose
// them), ready-made report templates of the catalogue, the report's design
// (columns, fonts, paper, margins, header, footer), opening and saving
// templates (.dgp), export of the records as comma-separated text, and the
// preview from which the report is printed.
//
// The data window opens it with its member table:
//   TMemberTableRecords records(dm.connData1, range, groupNo, sortOrder);
//   TfmPrintDataRange dialog(records, range, owner);
//   dialog.SetTemplates(&dm.connPavorin, folders.TemplateFolder);
//   dialog.exec();
#include <QDialog>
#include <QPixmap>
#include <functional>
#include <optional>
#include <vector>

#include "print/report/ReportBuilder.h"
#include "print/report/ReportTemplate.h"
#include "ui/report/ReportData.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ornis {

class DataConnection;
class TdzPreview;
class TfmDataPreview;

class TfmPrintDataRange : public QDialog {
  Q_OBJECT

 public:
  // records: the records in the data window's range and order (read again
  // for every preview); printRange: the data window's range (1 selected
  // members, 3 all, else the current group), shown as text.
  TfmPrintDataRange(TReportRecords& records, int printRange, QWidget* owner = nullptr);
  ~TfmPrintDataRange() override;

  // The catalogue's templates (TA340) and the folder their files are in.
  void SetTemplates(DataConnection* catalogue, const QString& templateFolder);
  void SetTemplates(std::vector<TReportTemplateEntry> entries, const QString& templateFolder);

  // The report as the dialog holds it.
  const TReportTemplate& Report() const { return report_; }
  // Replaces the report and shows it (the first column selected).
  void SetReport(const TReportTemplate& report);

  // LoadTemplate of a file, shown in the controls; a file that cannot be
  // read is reported and changes nothing. Remembers it as the last template.
  bool OpenTemplate(const QString& path);
  bool SaveTemplateAs(const QString& path);

  // "预览": records the report (the first page only when "只预览首页" is
  // ticked) and shows it in the preview window.
  void Preview();
  // The preview window's print: every page again, then printed.
  void PrintReport(TdzPreview& preview);
  // Comma-separated text of the report's columns and records.
  bool ExportCsv(const QString& path);

  // --- seams for tests ---------------------------------------------------
  // Measures fonts for the report (default: the canvas's measure).
  TReportTextHeight TextHeight;
  // Shows the recorded preview (default: the preview window, modal).
  std::function<void(TdzPreview&)> ShowPreview;
  // Prints the recorded pages (default: TdzPreview::Print).
  std::function<bool(TdzPreview&)> PrintPages;
  // Chooses a font (default: the font dialog); nullopt when cancelled.
  std::function<std::optional<TdzFont>(const TdzFont&)> ChooseFont;

  // --- controls (tests drive them) -----------------------------------------
  QTabWidget* Pages() const { return pages_; }
  QLabel* RangeLabel() const { return range_; }
  QListWidget* TemplateList() const { return lbTemplates_; }
  QLabel* TemplateDescription() const { return templateDesc_; }
  QLabel* TemplatePicture() const { return templatePicture_; }
  QPushButton* ApplyButton() const { return apply_; }
  QListWidget* AllFields() const { return lbAllField_; }
  QListWidget* ChosenFields() const { return lbSelField_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* RemoveButton() const { return remove_; }
  QPushButton* RemoveAllButton() const { return removeAll_; }
  QPushButton* UpButton() const { return up_; }
  QPushButton* DownButton() const { return down_; }
  QLineEdit* ColumnTitle() const { return columnTitle_; }
  QDoubleSpinBox* ColumnWidth() const { return columnWidth_; }
  QDoubleSpinBox* ColumnGap() const { return columnGap_; }
  QRadioButton* AlignLeft() const { return alignLeft_; }
  QRadioButton* AlignCentre() const { return alignCentre_; }
  QRadioButton* AlignRight() const { return alignRight_; }
  QPushButton* ColumnFontButton() const { return columnFont_; }
  QDoubleSpinBox* RowHeight() const { return rowHeight_; }
  QDoubleSpinBox* LeftMargin() const { return leftMargin_; }
  QDoubleSpinBox* TopMargin() const { return topMargin_; }
  QDoubleSpinBox* BottomMargin() const { return bottomMargin_; }
  QDoubleSpinBox* RightMargin() const { return rightMargin_; }
  QLineEdit* TitleEdit() const { return title_; }
  QCheckBox* Shading() const { return shading_; }
  QPushButton* TitleFontButton() const { return titleFont_; }
  QComboBox* PaperSize() const { return paper_; }
  QRadioButton* Portrait() const { return portrait_; }
  QRadioButton* Landscape() const { return landscape_; }
  QCheckBox* HeaderVisible() const { return header_.visible; }
  QLineEdit* HeaderCaption() const { return header_.caption; }
  QComboBox* HeaderAlignment() const { return header_.alignment; }
  QCheckBox* HeaderLine() const { return header_.line; }
  QPushButton* HeaderFontButton() const { return header_.font; }
  QDoubleSpinBox* HeaderDistance() const { return headerDistance_; }
  QCheckBox* FooterVisible() const { return footer_.visible; }
  QLineEdit* FooterCaption() const { return footer_.caption; }
  QComboBox* FooterAlignment() const { return footer_.alignment; }
  QCheckBox* FooterLine() const { return footer_.line; }
  QPushButton* FooterFontButton() const { return footer_.font; }
  QCheckBox* FirstPageOnly() const { return firstPageOnly_; }
  QPushButton* OpenButton() const { return open_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CsvButton() const { return csv_; }
  QPushButton* PreviewButton() const { return preview_; }
  QPushButton* LastTemplateButton() const { return lastTemplate_; }

  // The name of the settings value that keeps the last template used.
  static QString LastTemplateSetting();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct CaptionControls {
    QGroupBox* box = nullptr;
    QCheckBox* visible = nullptr;
    QLineEdit* caption = nullptr;
    QComboBox* alignment = nullptr;
    QCheckBox* line = nullptr;
    QPushButton* font = nullptr;
  };

  QWidget* BuildTemplatePage();
  QWidget* BuildDesignPage();
  CaptionControls BuildCaptionBox(const QString& title, const QString& visibleText);
  void FillTemplates();
  void TemplateChanged();
  void ShowTemplatePicture();
  void ApplyTemplate();

  void FillAllFields();
  void ShowReport();     // page settings and the column list into the controls
  void ShowColumn();     // the selected column into its controls
  void UpdateButtons();
  int CurrentColumn() const;
  void AddColumn();
  void RemoveColumn();
  void RemoveAllColumns();
  void MoveColumn(int by);
  void SetColumnAlignment(int alignment);
  void PickFont(TdzFont current, const std::function<void(const TdzFont&)>& apply);
  void PaperChanged();
  void RunReport(TdzPreview& preview, bool singlePage);
  void RememberTemplate(const QString& path);

  TReportRecords& records_;
  TReportTemplate report_;
  std::vector<TReportTemplateEntry> templates_;
  QPixmap templatePixmap_;
  QString templateFolder_;
  bool filling_ = false;

  QTabWidget* pages_ = nullptr;
  QLabel* range_ = nullptr;
  QListWidget* lbTemplates_ = nullptr;
  QLabel* templateDesc_ = nullptr;
  QLabel* templatePicture_ = nullptr;
  QPushButton* apply_ = nullptr;
  QListWidget* lbAllField_ = nullptr;
  QListWidget* lbSelField_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* removeAll_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QGroupBox* columnBox_ = nullptr;
  QLineEdit* columnTitle_ = nullptr;
  QDoubleSpinBox* columnWidth_ = nullptr;
  QDoubleSpinBox* columnGap_ = nullptr;
  QRadioButton* alignLeft_ = nullptr;
  QRadioButton* alignCentre_ = nullptr;
  QRadioButton* alignRight_ = nullptr;
  QPushButton* columnFont_ = nullptr;
  QDoubleSpinBox* rowHeight_ = nullptr;
  QDoubleSpinBox* leftMargin_ = nullptr;
  QDoubleSpinBox* topMargin_ = nullptr;
  QDoubleSpinBox* bottomMargin_ = nullptr;
  QDoubleSpinBox* rightMargin_ = nullptr;
  QLineEdit* title_ = nullptr;
  QCheckBox* shading_ = nullptr;
  QPushButton* titleFont_ = nullptr;
  QComboBox* paper_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  CaptionControls header_;
  CaptionControls footer_;
  QDoubleSpinBox* headerDistance_ = nullptr;
  QCheckBox* firstPageOnly_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* csv_ = nullptr;
  QPushButton* preview_ = nullptr;
  QPushButton* lastTemplate_ = nullptr;
};

// The data window's print command: the report dialog over the member table
// of data (the range 1 selected members, 2 the members of group groupNo, 3
// all, in the order sortOrder), with the catalogue's templates; shown
// modally and freed.
void ShowDataReport(QWidget* owner, DataConnection& data, int printRange, int groupNo, const QString& sortOrder,
                    DataConnection* catalogue, const QString& templateFolder);

}  // namespace ornis
