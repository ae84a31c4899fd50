#pragma once
// The options dialog: printing and preview, editing, document folders.
#include <QDialog>

#include "core/AppSettings.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QDoubleSpinBox;
class QSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ornis {

class TfmConfig : public QDialog {
  Q_OBJECT

 public:
  // currentSheet*: the designer's current product (empty when it has none).
  TfmConfig(const AppSettings& settings, const QString& currentSheetComp,
            const QString& currentSheetType, const QString& currentSheetCode, QWidget* parent = nullptr);

  // The values as edited (valid after OK).
  AppSettings Values() const;
  // Shows the document folders as the real folders below personalFolder
  // (the user's documents folder) rather than as stored; a folder left as
  // shown keeps its stored form.
  void SetPersonalFolder(const QString& personalFolder);

  // The interface language chosen: a code of InterfaceLanguageChoices(), or
  // empty to follow the desktop. It applies from the next start.
  void SetLanguage(const QString& code);
  QString Language() const;

  // Controls, for tests.
  QTabWidget* Pages() const { return pages_; }
  QCheckBox* ClippingBox() const { return clipping_; }
  QCheckBox* InnerBox() const { return inner_; }
  QCheckBox* OuterBox() const { return outer_; }
  QSpinBox* UndoSpin() const { return undo_; }
  QSpinBox* ImageUndoSpin() const { return imageUndo_; }
  QLabel* DefaultSheetLabel() const { return defaultSheet_; }
  QPushButton* AssignSheetButton() const { return assignSheet_; }
  QPushButton* ClearSheetButton() const { return clearSheet_; }
  QPushButton* DefaultPathsButton() const { return defaultPaths_; }
  QLineEdit* DesignPathEdit() const { return designPath_; }
  QLineEdit* AddressPathEdit() const { return addressPath_; }
  QLineEdit* DataPathEdit() const { return dataPath_; }
  QComboBox* LanguageCombo() const { return language_; }

 private:
  void UpdateClippingEnabled();
  void ShowDefaultSheet();
  QWidget* MakePathRow(QLineEdit* edit);
  // A stored folder setting as the edit shows it, and back.
  QString Shown(const QString& setting) const;
  QString Stored(const QString& shown, const QString& original, const QString& defaultSetting) const;
  QString personal_;

  AppSettings values_;
  QString currentComp_, currentType_, currentCode_;
  QTabWidget* pages_;
  QCheckBox *clipping_, *inner_, *outer_;
  QRadioButton *direct_, *compatible_;
  QDoubleSpinBox* outlineWidth_;
  QPushButton* outlineColor_;
  QSpinBox *undo_, *imageUndo_;
  QLabel* defaultSheet_;
  QPushButton *assignSheet_, *clearSheet_, *defaultPaths_;
  QLineEdit *designPath_, *addressPath_, *dataPath_;
  QComboBox* language_;
  TColor color_;
};

}  // namespace ornis
