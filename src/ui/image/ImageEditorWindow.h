#pragma once
// TfmImage ("图像修改"): the image editor window. It edits a picture held
// by a TImageEditorModel and, when the user saves the changes on closing,
// holds the edited picture in a stored kind (Result). Opened modally by
// EditPictureWithEditor (PictureHandover.h), possibly running one
// operation at once.
#include <QDialog>
#include <QImage>
#include <QMap>
#include <functional>

#include "imaging/ImageEditorModel.h"
#include "print/picture/StoredPicture.h"

class QAction;
class QLabel;
class QMenuBar;
class QScrollArea;
class QToolBar;

namespace ornis {

class TImageCanvas;

class TfmImage : public QDialog {
  Q_OBJECT
 public:
  // original: the picture as the object holds it (its JPEG options travel
  // to the result); image, kind and bits: the form the editor works on.
  // personalFolder: where "保存到图像文件" starts; tempFolder: below it the
  // undo states get a private folder.
  TfmImage(QWidget* parent, const StoredPicture& original, const QImage& image, const QString& sourceKind,
           int bitsPerPixel, int startOperation, int undoMax, const QString& personalFolder = QString(),
           const QString& tempFolder = QString());
  ~TfmImage() override;

  TImageEditorModel& Model() { return model_; }
  int StartOperation() const { return startOperation_; }
  bool CloseAtOnce() const { return closeAtOnce_; }
  bool Accepted() const { return accepted_; }
  // The accepted picture (empty unless Accepted()).
  const StoredPicture& Result() const { return result_; }

  // Runs an operation through its dialog (if it has one) and the model.
  // False when it was cancelled or refused.
  bool RunOperation(TImageOp op);
  void Undo();
  void Redo();
  void ZoomTo(int percent);  // 0 fits the window
  void ZoomIn();
  void ZoomOut();
  void AskZoom();
  void SaveToImageFile();

  QAction* Action(const QString& name) const { return actions_.value(name); }
  QLabel* StatusPanel(int index) const { return status_[index]; }
  TImageCanvas* Canvas() const { return canvas_; }
  QMenuBar* Menus() const { return menuBar_; }
  QToolBar* Tools() const { return toolBar_; }

  // Seams: the parameter dialog, the value prompt and the colour dialog
  // (tests script them; the defaults show the real dialogs).
  using ParamChooser = std::function<bool(TImageOp, TOpParams&)>;
  using ValueChooser = std::function<bool(const QString& caption, const QString& label, int min, int max,
                                          int position, int smallStep, int largeStep, int& value)>;
  using ColourChooser = std::function<bool(QRgb& colour)>;
  void SetParamChooser(ParamChooser f) { paramChooser_ = std::move(f); }
  void SetValueChooser(ValueChooser f) { valueChooser_ = std::move(f); }
  void SetColourChooser(ColourChooser f) { colourChooser_ = std::move(f); }

  // The close question and its answers (the window closes when true).
  bool QueryClose();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildActions();
  void BuildMenus();
  QAction* AddAction(const QString& name, const QString& caption, std::function<void()> handler,
                     const QKeySequence& key = {});
  QAction* AddOpAction(TImageOp op, const QString& caption);
  void RunStartOperation();
  void Refresh();
  void RelayoutCanvas();
  bool ChooseParams(TImageOp op, TOpParams& params);

  TImageEditorModel model_;
  StoredPicture original_;
  StoredPicture result_;
  QString personalFolder_;
  int startOperation_;
  bool closeAtOnce_ = false;
  bool accepted_ = false;
  bool started_ = false;
  bool closing_ = false;

  QMenuBar* menuBar_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  TImageCanvas* canvas_ = nullptr;
  QLabel* status_[4] = {};
  QMap<QString, QAction*> actions_;

  ParamChooser paramChooser_;
  ValueChooser valueChooser_;
  ColourChooser colourChooser_;
};

}  // namespace ornis
