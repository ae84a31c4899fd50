#pragma once
// The label wizard "设计向导": the sample designs of one label type as
// pictures, the chosen sample on a design surface of the wizard's own with a
// reduced set of editing commands (undo included), and on OK the main
// window's design replaced by the sample's sheet and objects.
//
//   bool back = RunLabelWizard(this, main, typeCode);   // true: back to the start screen
#include <QDialog>
#include <QKeySequence>
#include <QStringList>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace ornis {

class TdzDesigner;
class TdzDesignerView;
class TdzImageListBox;
class TfmMain;

class TfmLabelWizard : public QDialog {
  Q_OBJECT

 public:
  // typeCode: the label type whose samples are listed (-1: all of them).
  TfmLabelWizard(TfmMain& main, int typeCode, QWidget* parent = nullptr);
  ~TfmLabelWizard() override;

  // Set by the back button; the start screen shows itself again when set.
  bool ReturnToStart = false;
  QStringList SampleImages;
  QStringList SampleFiles;
  QStringList SampleDescriptions;

  TdzDesigner* Designer() const { return designer_; }
  TdzDesignerView* DesignerView() const { return view_; }
  TdzImageListBox* dzImageListBox1() const { return list_; }
  QToolButton* sbAddSample() const { return sbAddSample_; }
  QToolButton* sbRemoveObject() const { return sbRemoveObject_; }
  QToolButton* ZoomOutButton() const { return zoomOut_; }
  QToolButton* ZoomInButton() const { return zoomIn_; }
  QToolButton* ZoomRealButton() const { return zoomReal_; }
  QPushButton* btBack() const { return btBack_; }
  QPushButton* btOK() const { return btOK_; }
  QPushButton* btCancel() const { return btCancel_; }
  QStatusBar* StatusBar() const { return statusBar_; }
  QMenu* PopupDesigner() const { return popupDesigner_; }
  QMenu* PopupObject() const { return popupObject_; }
  // The editing commands by name: "Undo", "Cut", "Copy", "Paste", "Delete",
  // "Property", "FitToLabel", "CenterOnLabel", "BringToFront",
  // "SendToBack", "BindGroup", "ReleaseGroup", "OpenClip", "SaveClip",
  // "Lock"; the tools by their tags ("Tool101" ...).
  QAction* Command(const QString& name) const;

  // The steps of the window, as its controls run them.
  void ListClick();
  void ApplySample();
  void RemoveObjects();
  void ZoomOut();
  void ZoomIn();
  void ZoomReal();
  void Ok();
  void Back();

 public slots:
  // Cancel, Escape and the close box: leaves unless the changed design is kept.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  void CreateCommands();
  QAction* AddCommand(const QString& name, const QString& caption, const std::function<void()>& handler,
                      const QKeySequence& key = QKeySequence());
  void SelectionChanged(int count);
  void UpdateTools();
  // The main design takes the wizard's sheet and objects.
  void HandOverDesign();

  TfmMain& main_;
  TdzDesigner* designer_;
  TdzDesignerView* view_;
  TdzImageListBox* list_;
  QToolButton* sbAddSample_;
  QToolButton* sbRemoveObject_;
  QToolButton* zoomOut_;
  QToolButton* zoomIn_;
  QToolButton* zoomReal_;
  QPushButton* btBack_;
  QPushButton* btOK_;
  QPushButton* btCancel_;
  QStatusBar* statusBar_;
  QMenu* popupDesigner_;
  QMenu* popupObject_;
  QMenu* toolsDesigner_;
  QMenu* toolsObject_;
  QStringList sampleNames_;  // the stored design file names, for messages
  std::map<QString, QAction*> commands_;
  bool finishing_ = false;
  bool shownOnce_ = false;
};

// Runs the wizard modally over the main window for one label type; true
// when it ended by asking to go back to the start screen.
bool RunLabelWizard(QWidget* parent, TfmMain& main, int labelType);

}  // namespace ornis
