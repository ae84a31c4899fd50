#pragma once
// The design surface's rulers: the top ruler with the 20 x 20 corner button
// at its left end and the left ruler, placed in margins the view reserves
// around its viewport. They follow the surface's zoom, ruler unit, scroll
// positions and ShowRuler, and the pointer on every move over the surface.
#include <QObject>
#include <QPointer>
#include <QWidget>

class QMenu;
class QToolButton;

namespace ornis {

class TDZRuler;
class TdzDesigner;
class TdzDesignerView;

class TdzRulerLink : public QObject {
  Q_OBJECT

 public:
  // Created by the view, which owns it.
  explicit TdzRulerLink(TdzDesignerView* view);
  ~TdzRulerLink() override;

  TDZRuler* TopRuler() const { return top_; }
  TDZRuler* LeftRuler() const { return left_; }
  QToolButton* OptionButton() const { return corner_; }
  // The menu the corner button opens below itself (PMOption).
  void SetOptionMenu(QMenu* menu) { optionMenu_ = menu; }
  QMenu* OptionMenu() const { return optionMenu_; }

  // Takes zoom, unit, scroll positions and visibility from the surface.
  void Sync();
  // Places the rulers beside the viewport; each Indent is the viewport's
  // real offset inside its ruler, so tick 0 lands on the label's first pixel.
  void Relayout();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowOptionMenu();

  TdzDesignerView* view_;
  QPointer<QWidget> port_;
  TdzDesigner* designer_;
  QPointer<TdzDesigner> designerAlive_;
  TDZRuler* top_;
  TDZRuler* left_;
  QToolButton* corner_;
  QPointer<QMenu> optionMenu_;
  bool shown_ = false;
};

}  // namespace ornis
