#include "ui/DesignerPopups.h"

#include <QAction>
#include <QMenu>

#include "designer/Designer.h"
#include "objects/Label.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"

namespace ornis {

namespace {

// The first selected object (a group's first member), or null.
TDZGraphic* FirstSelected(const TdzDesigner& d) {
  const std::vector<TDZGraphic*> objects = d.ExpandSelection();
  return objects.empty() ? nullptr : objects.front();
}

void AddExisting(QMenu* menu, const TfmMain& main, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (QAction* a = main.Action(QString::fromLatin1(n))) menu->addAction(a);
}

}  // namespace

void InstallDesignerPopups(TfmMain& main) {
  TdzDesigner* d = main.Designer();
  TdzDesignerView* view = main.DesignerView();

  auto* object = new QMenu(&main);
  object->setObjectName(QStringLiteral("PMObject"));
  QAction* properties = object->addAction(QStringLiteral("属性(&G)..."));
  QAction* editText = object->addAction(QStringLiteral("文字列编辑"));
  object->addSeparator();
  QAction* remove = object->addAction(QStringLiteral("删除(&D)"));
  QObject::connect(properties, &QAction::triggered, d, [d] {
    // The first selected item's dialog; its style then goes to the others.
    const std::vector<TDZGraphic*> objects = d->ExpandSelection();
    if (objects.empty()) return;
    objects.front()->Edit(2);
    for (size_t i = 1; i < objects.size(); ++i) objects[i]->CopyStyle(*objects.front(), 0xFFFF);
    emit d->AfterSelectedChange(d->SelectionCount());
  });
  QObject::connect(editText, &QAction::triggered, d, [d] {
    if (TDZGraphic* o = FirstSelected(*d); o && o->ObjectType() == otLabel) o->Edit(3);
  });
  QObject::connect(remove, &QAction::triggered, d, [d] {
    if (!d->TextEditing()) d->DeleteSelection();
  });
  QObject::connect(view, &TdzDesignerView::AboutToShowPopup, object, [d, properties, editText](bool onObject) {
    if (!onObject) return;
    const TDZGraphic* first = FirstSelected(*d);
    const bool single = d->SelectionCount() == 1 && first && d->ExpandSelection().size() == 1;
    // The item names the kind when exactly one object is selected.
    properties->setText(single ? first->KindCaption() + QStringLiteral(" 属性(&G)...")
                               : QStringLiteral("属性(&G)..."));
    editText->setVisible(single && first->ObjectType() == otLabel);
  });

  auto* surface = new QMenu(&main);
  surface->setObjectName(QStringLiteral("PMDesigner"));
  AddExisting(surface, main, {"FileSaveCmd", "FilePrintCmd", "ChangeSheetCmd"});
  surface->addSeparator();
  AddExisting(surface, main, {"ShowRulerCmd"});
  view->SetPopupMenus(surface, object);
}

}  // namespace ornis
