#pragma once
// When each main-window command is enabled: one rule per command, one plain
// snapshot of the window's state, one function that decides.
#include "objects/ObjectType.h"

namespace ornis {

enum class TRule {
  Always,
  DesignOpen,        // a design is open
  DesignModified,    // a design is open and modified (save)
  DesignAndTable,    // a design and the active table are open (data field tool, current data)
  TableOpen,         // the active table is open
  CanMoveBack,       // the table is open and not at its beginning
  CanMoveOn,         // the table is open and not at its end
  CanSearch,         // the table is open and its first field is not empty
  HasSelection,      // something is selected (cut, copy, delete, order, save clip)
  FirstIsObject,     // the first selected item is an object (properties)
  TwoOrMore,         // two or more items are selected (bind group, alignment)
  ThreeOrMore,       // three or more items are selected (equal spacing)
  OneGroup,          // exactly one item, a group (release group)
  FirstIsText,       // the first selected item is an object with a text or caption font
  FirstIsAlignable,  // the first selected item is a text object with an alignment
  CanUndo,           // there is a step to undo and no text is edited in place
  CanRedo,           // there is a step to redo and no text is edited in place
  CanPaste,          // a design is open, the copy buffer holds objects, no text edited in place
  NotEditing,        // a design is open and no text is edited in place (select all)
  ZoomIn,            // the zoom is below 400 %
  ZoomOut,           // the zoom is above 40 %
  SingleImage,       // exactly one item, an image or clip art
  FirstIsPlainText,  // the first selected item is a text object other than word art (layout, auto size)
  FirstHasFontColor, // the first selected item has a font colour (texts, word art)
  FirstHasFill,      // the first selected item has a background or brush (texts, rectangles, ellipses)
  FirstHasLine,      // the first selected item has a pen colour (lines, rectangles, ellipses)
};

struct TCommandState {
  bool designOpen = false;
  bool modified = false;
  bool tableOpen = false;
  bool canMoveBack = false;
  bool canMoveOn = false;
  bool firstFieldFilled = false;
  bool textEditing = false;
  bool clipboardFull = false;
  int selCount = 0;
  bool firstIsGroup = false;
  TObjectType firstKind = otNone;  // of the first selected object
  bool firstHasFont = false;       // text, barcode caption, word art
  bool firstHasAlignment = false;  // a text object with a horizontal alignment
  int undoCount = 0;
  int redoCount = 0;
  int zoom = 100;
};

bool Allows(TRule rule, const TCommandState& s);


}  // namespace ornis
