/*
 * Decides whether a command is enabled, from one rule and one snapshot of the window's state,
 * through a single switch over the rule. The answer depends only on the fields of the given state,
 * so a caller fills a TCommandState once and then asks about each command. Every rule about the
 * selection also needs an open design.
 */
#include "ui/commands/CommandRules.h"

namespace ornis {

bool Allows(TRule rule, const TCommandState& s) {
  // True when at least one item is selected and the first one is not a group. The rules about the
  // first object's kind, font or alignment all require it, so a selection that starts with a group
  // never enables them. For example, selCount 3 with a group first gives false.
  const bool object = s.selCount > 0 && !s.firstIsGroup;
  switch (rule) {
    case TRule::Always: return true;
    case TRule::DesignOpen: return s.designOpen;
    case TRule::DesignModified: return s.designOpen && s.modified;
    case TRule::DesignAndTable: return s.designOpen && s.tableOpen;
    case TRule::TableOpen: return s.tableOpen;
    case TRule::CanMoveBack: return s.tableOpen && s.canMoveBack;
    case TRule::CanMoveOn: return s.tableOpen && s.canMoveOn;
    case TRule::CanSearch: return s.tableOpen && s.firstFieldFilled;
    case TRule::HasSelection: return s.designOpen && s.selCount > 0;
    case TRule::FirstIsObject: return s.designOpen && object;
    case TRule::TwoOrMore: return s.designOpen && s.selCount >= 2;
    case TRule::ThreeOrMore: return s.designOpen && s.selCount >= 3;
    case TRule::OneGroup: return s.designOpen && s.selCount == 1 && s.firstIsGroup;
    case TRule::FirstIsText: return s.designOpen && object && s.firstHasFont;
    case TRule::FirstIsAlignable: return s.designOpen && object && s.firstHasAlignment;
    case TRule::CanUndo: return s.designOpen && s.undoCount > 0 && !s.textEditing;
    case TRule::CanRedo: return s.designOpen && s.redoCount > 0 && !s.textEditing;
    case TRule::CanPaste: return s.designOpen && s.clipboardFull && !s.textEditing;
    case TRule::NotEditing: return s.designOpen && !s.textEditing;
    // The bounds are strict: ZoomIn is off at exactly 400 and ZoomOut is off at exactly 40. The
    // default zoom of 100 enables both, and neither rule needs an open design.
    case TRule::ZoomIn: return s.zoom < 400;
    case TRule::ZoomOut: return s.zoom > 40;
    case TRule::FirstIsPlainText: return s.designOpen && object && IsPlainText(s.firstKind);
    case TRule::FirstHasFontColor: return s.designOpen && object && (IsPlainText(s.firstKind) || s.firstKind == otWordArt);
    case TRule::FirstHasFill: return s.designOpen && object && HasFill(s.firstKind);
    case TRule::FirstHasLine: return s.designOpen && object && HasLine(s.firstKind);
    // Checks selCount == 1 itself instead of using object, so two selected images leave this rule
    // off.
    case TRule::SingleImage:
      return s.designOpen && s.selCount == 1 && !s.firstIsGroup &&
             (s.firstKind == otImage || s.firstKind == otClipArt);
  }
  // Reached only for a value outside the listed rules, and such a rule is never allowed.
  return false;
}

}  // namespace ornis
