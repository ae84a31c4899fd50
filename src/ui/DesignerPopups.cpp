/*
 * Builds the four popup menus mostly from the main window's existing command actions, so each
 * entry shares its action's text, enabled state and handler. PMZoom also becomes the drop-down of
 * every toolbar button that shows ZoomRealCmd. The object menu and the surface menu are given to
 * the designer view. The view emits AboutToShowPopup before either menu appears, and one handler
 * then refreshes the commands, shows the data moves only when there is an active member table,
 * and, for the object menu only, fits the entries to the current selection. The ruler-unit and
 * lock entries are separate actions that pass their state on to the main commands.
 */
#include "ui/DesignerPopups.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "designer/Designer.h"
#include "objects/Label.h"
#include "objects/Line.h"
#include "objects/Rect.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"

namespace ornis {

namespace {

// The first selected object (a group's first member), or null.
TDZGraphic* FirstSelected(const TdzDesigner& d) {
  // Groups are expanded into their members, so a selected group yields its first member rather
  // than the group itself.
  const std::vector<TDZGraphic*> objects = d.ExpandSelection();
  return objects.empty() ? nullptr : objects.front();
}

// An empty name adds a separator, and a name with no matching main-window action is skipped
// quietly.
void AddExisting(QMenu* menu, const TfmMain& main, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (!*n)
      menu->addSeparator();
    else if (QAction* a = main.Action(QString::fromLatin1(n)))
      menu->addAction(a);
  }
}

// Shared by the object and surface menus. Because these are the main window's own actions, setting
// their visibility changes them in every place that shows them.
const char* const kDataMoves[] = {"DataFirstCmd", "DataPrevCmd", "DataNextCmd", "DataLastCmd"};

}  // namespace

void InstallDesignerPopups(TfmMain& main) {
  TdzDesigner* d = main.Designer();
  TdzDesignerView* view = main.DesignerView();

  // PMZoom: each entry sets its percentage.
  auto* zoom = new QMenu(&main);
  zoom->setObjectName(QStringLiteral("PMZoom"));
  // These are the main window's zoom-entry actions themselves, not copies, so their checked states
  // are the same ones everywhere.
  zoom->addActions(main.ZoomEntries()->actions());
  for (QToolBar* bar : main.findChildren<QToolBar*>()) {
    // Every toolbar is searched, so each button showing the ZoomRealCmd action gets the menu;
    // clicking the button still triggers the action, while its arrow opens the menu.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(main.Action(QStringLiteral("ZoomRealCmd"))))) {
      button->setMenu(zoom);
      button->setPopupMode(QToolButton::MenuButtonPopup);
    }
  }

  // PMOption: the tools, rulers, ruler unit, sheet and zoom.
  auto* option = new QMenu(&main);
  option->setObjectName(QStringLiteral("PMOption"));
  QMenu* tools = option->addMenu(QCoreApplication::translate("DesignerPopups", "工具"));
  for (const QString& n : TfmMain::ToolActionNames()) tools->addAction(main.Action(n));
  AddExisting(option, main, {"ShowRulerCmd"});
  auto* units = new QActionGroup(option);
  // The two unit entries only trigger the main ruler-unit commands, and the exclusive group makes
  // them behave as a radio pair.
  QAction* mm = option->addAction(QStringLiteral("MM(&M)"), &main, [&main] { main.Action(QStringLiteral("RulerMMCmd"))->trigger(); });
  QAction* inch = option->addAction(QStringLiteral("Inch(&I)"), &main,
                                    [&main] { main.Action(QStringLiteral("RulerInchCmd"))->trigger(); });
  mm->setObjectName(QStringLiteral("OptionRulerMM"));
  inch->setObjectName(QStringLiteral("OptionRulerInch"));
  for (QAction* a : {mm, inch}) {
    a->setCheckable(true);
    units->addAction(a);
  }
  inch->setEnabled(false);  // the ruler unit stays millimetres here
  // The check marks are read from the designer each time the menu opens, so a unit changed
  // elsewhere is shown correctly.
  QObject::connect(option, &QMenu::aboutToShow, &main, [d, mm, inch] {
    mm->setChecked(d->RulerUnit() == ruMM);
    inch->setChecked(d->RulerUnit() == ruInch);
  });
  option->addSeparator();
  AddExisting(option, main, {"ChangeSheetCmd", "", "ZoomRealCmd", "ZoomPlusCmd", "ZoomMinusCmd"});

  // PMObject.
  auto* object = new QMenu(&main);
  object->setObjectName(QStringLiteral("PMObject"));
  QAction* properties = object->addAction(QCoreApplication::translate("DesignerPopups", "属性(&G)..."));
  properties->setObjectName(QStringLiteral("PopupPropertyCmd"));
  QObject::connect(properties, &QAction::triggered, &main,
                   [&main] { main.Action(QStringLiteral("EditPropertyCmd"))->trigger(); });
  QAction* editText = object->addAction(QCoreApplication::translate("DesignerPopups", "文字列编辑"));
  editText->setObjectName(QStringLiteral("PopupEditTextCmd"));
  QObject::connect(editText, &QAction::triggered, d, [d] {
    // The entry works only when the first selected object is a label; otherwise it does nothing.
    if (TDZGraphic* o = FirstSelected(*d); o && o->ObjectType() == otLabel) o->Edit(3);
  });
  AddExisting(object, main, {"ImageEditCmd", "ImageSaveCmd", "FitToLabelCmd", "CenterOnLabelCmd", "", "EditCutCmd",
                             "EditCopyCmd", "EditPasteCmd", "EditDeleteCmd", ""});
  // Each data move is added on its own; a move with no action is simply left out of the menu.
  for (const char* n : kDataMoves) AddExisting(object, main, {n});
  AddExisting(object, main, {"", "BringToFrontCmd", "SendToBackCmd", "", "BindGroupCmd", "ReleaseGroupCmd"});
  QMenu* align = object->addMenu(QCoreApplication::translate("DesignerPopups", "对象对齐方式(&X)"));
  AddExisting(align, main, {"AlignObjHorzLeft", "AlignObjHorzCenter", "AlignObjHorzRight", "AlignObjHorzEqual", "",
                            "AlignObjVertTop", "AlignObjVertCenter", "AlignObjVertBottom", "AlignObjVertEqual"});
  AddExisting(object, main, {"", "EditFileToClip", "EditClipToFile", ""});
  QAction* lock = object->addAction(QCoreApplication::translate("DesignerPopups", "固定个体(&L)"));
  lock->setObjectName(QStringLiteral("PopupLockCmd"));
  lock->setCheckable(true);
  // By the time this runs, Qt has already toggled the popup entry. Its state is copied to LockCmd
  // and LockCmd's triggered signal is emitted directly, because calling trigger() on the checkable
  // command would toggle it once more.
  QObject::connect(lock, &QAction::triggered, &main, [&main, lock] {
    QAction* command = main.Action(QStringLiteral("LockCmd"));
    command->setChecked(lock->isChecked());
    emit command->triggered(lock->isChecked());
  });

  // PMDesigner.
  auto* surface = new QMenu(&main);
  surface->setObjectName(QStringLiteral("PMDesigner"));
  AddExisting(surface, main, {"EditUndoCmd", "EditPasteCmd", "", "FileSaveCmd", "FilePrintCmd", "ChangeSheetCmd", ""});
  for (const char* n : kDataMoves) AddExisting(surface, main, {n});
  AddExisting(surface, main, {"", "EditFileToClip", "EditClipToFile", "", "ShowRulerCmd"});

  // The connection's context is the object menu, so it ends when that menu is destroyed. It runs
  // for both popups; for the surface menu only the first part applies.
  QObject::connect(view, &TdzDesignerView::AboutToShowPopup, object,
                   [&main, d, properties, editText, lock](bool onObject) {
    // This refreshes the main commands' enabled states first, so the shared entries in both menus
    // match the current selection.
    main.UpdateCommands();
    const bool table = main.ActiveMemberTable() != nullptr;
    for (const char* n : kDataMoves)
      if (QAction* a = main.Action(QString::fromLatin1(n))) a->setVisible(table);
    if (!onObject) return;
    const TDZGraphic* first = FirstSelected(*d);
    // Single means exactly one selected item that is not a group. A selected group is never
    // single, even though first is one of its members.
    const bool single = d->SelectionCount() == 1 && first && !d->Selection().front().IsGroup();
    // The item names the kind when exactly one object is selected: an arrow
    // for a line with a head, a rounded rectangle for a rectangle with a radius.
    QString caption;
    if (single) {
      caption = first->KindCaption();
      if (const auto* line = dynamic_cast<const TDZLine*>(first); line && line->HasHeads())
        caption = QCoreApplication::translate("DesignerPopups", "箭头");
      else if (const auto* rect = dynamic_cast<const TDZRect*>(first); rect && rect->HasRoundCorners())
        caption = QCoreApplication::translate("DesignerPopups", "圆角矩形");
      caption += QLatin1Char(' ');
    }
    properties->setText(caption + QCoreApplication::translate("DesignerPopups", "属性(&G)..."));
    // The popup's own properties entry follows the enabled state of the main EditPropertyCmd as it
    // stands after the refresh above.
    properties->setEnabled(main.Action(QStringLiteral("EditPropertyCmd"))->isEnabled());
    // The single check comes before the type check, and single is true only when first is
    // non-null, so first is never read when it is null.
    editText->setVisible(single && first->ObjectType() == otLabel);
    for (const char* n : {"ImageEditCmd", "ImageSaveCmd"})
      if (QAction* a = main.Action(QString::fromLatin1(n)))
        a->setVisible(single && (first->ObjectType() == otImage || first->ObjectType() == otClipArt));
    for (const char* n : {"FitToLabelCmd", "CenterOnLabelCmd"})
      if (QAction* a = main.Action(QString::fromLatin1(n))) a->setVisible(d->SelectionCount() > 0);
    // With nothing selected the lock entry is unchecked and disabled.
    lock->setChecked(first && first->Locked());
    lock->setEnabled(first != nullptr);
  });
  // The view shows these two menus for right clicks on empty surface and on an object.
  view->SetPopupMenus(surface, object);
}

}  // namespace ornis
