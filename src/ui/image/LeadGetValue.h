#pragma once
// TfmLeadGetValue ("设定初值"): the image editor's small value prompt, a
// number edit tied to a scroll bar.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace ornis {

class TfmLeadGetValue : public QDialog {
  Q_OBJECT
 public:
  explicit TfmLeadGetValue(QWidget* parent = nullptr);

  // caption, label text, range, start position, small and large step.
  void Setup(const QString& caption, const QString& label, int minimum, int maximum, int position, int smallStep,
             int largeStep);
  // The scroll bar's position (the accepted value after OK).
  int Value() const;

  // Shows the prompt; true and value set when "确定" accepted it.
  static bool Ask(QWidget* parent, const QString& caption, const QString& label, int minimum, int maximum,
                  int position, int smallStep, int largeStep, int& value);

  QLabel* GetValueType() const { return type_; }
  QLineEdit* GetValueBox() const { return box_; }
  QScrollBar* GetValueBar() const { return bar_; }
  QCheckBox* HorizontalCheck() const { return horizontal_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextChanged(const QString& text);
  void OkClicked();

  QLabel* type_;
  QLineEdit* box_;
  QScrollBar* bar_;
  QCheckBox* horizontal_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace ornis
