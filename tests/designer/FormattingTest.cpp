// The formatting commands over mixed selections: which selected objects each
// command changes and which it leaves byte-identical, one undo step that
// restores every selected object, and the property dialog copying the whole
// style only after OK and only to objects of the same class.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "objects/Barcode.h"
#include "objects/ObjectDialogs.h"
#include "objects/ShapeDialogs.h"
#include "objects/WordArt.h"
#include "support/TestSupport.h"
#include "SurfaceTestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// Property dialogs that answer as scripted: OK sets a new brush or background.
class ScriptedDialogs : public TObjectDialogs, public TShapeDialogs {
 public:
  // Every scripted dialog returns this flag, so setting it to false makes each dialog act as if
  // Cancel was pressed.
  bool accept = true;
  // The new colour is written into the values even when the dialog is cancelled, so a cancelled
  // run shows that the designer uses the values only after OK.
  bool EditLabel(const QString&, TLabelDialogValues& v) override {
    v.Color = 0x00AA00;
    v.Transparent = false;
    return accept;
  }
  // OK on a shape dialog sets a solid blue brush and a 0.7 pen width. These are the changes the
  // shapes in the selection must pick up.
  bool EditShape(const QString&, TShapeDialogValues& v) override {
    v.Brush = TBrush{0x0000CC, bsSolid};
    v.PenWidth = 0.7L;
    return accept;
  }
  // Leaves the gradient values as they are and only reports OK or Cancel.
  bool EditGradient(const QString&, TGradientDialogValues&) override { return accept; }
};

// A fresh design with seven placed objects, keyed by one letter so that a selection can be written
// as a string such as "LRE".
struct Design {
  TdzDesigner d;
  ScriptedDialogs dialogs;
  std::map<char, TDZGraphic*> o;  // L, M: labels; R, S: rectangles; B: barcode; W: word art; E: ellipse

  Design() {
    OpenDesign(d);
    d.SetObjectDialogs(&dialogs);
    o['L'] = PlaceLabel(d, QStringLiteral("收件人"), 5, 5);
    o['M'] = PlaceLabel(d, QStringLiteral("Second"), 5, 12);
    o['R'] = Place(d, otRect, 30, 5, 20, 10);
    o['S'] = Place(d, otRect, 30, 18, 20, 10);
    o['E'] = Place(d, otEllipse, 55, 5, 10, 10);
    o['B'] = Place(d, otBarcode, 5, 20, 30, 12);
    o['W'] = Place(d, otWordArt, 60, 18, 20, 10);
    // Filled only after every object is placed. Later lookups that have to survive an undo go
    // through these ids, not through the pointers in o.
    for (const auto& [k, g] : o) ids[k] = g->Id();
    // Placing the objects must not count as a step; the tests expect exactly one undo step per
    // command.
    d.ClearUndo();
  }
  // Replaces the selection. The keys are selected in order, and a key not in o throws from at().
  void Pick(const std::string& keys) {
    d.ClearSelection();
    for (char k : keys) d.Select(o.at(k));
  }
  // By id: undoing a whole-object step puts new objects in the old places.
  std::map<char, QByteArray> Bytes() const {
    std::map<char, QByteArray> out;
    // Each object is written out alone, so comparing two snapshots key by key shows exactly which
    // objects changed.
    for (const auto& [k, g] : ids) out[k] = DesignFile::ObjectsToBytes({d.ObjectById(g)});
    return out;
  }
  std::map<char, ObjectId> ids;
};

struct Row {
  const char* name;
  std::string selection;  // the first key is the first selected object
  std::function<bool(TdzDesigner&)> command;
  std::string changed;  // the objects that must change; every other stays byte-identical
};

}  // namespace

// The "changed" column of each row names the selected objects that have the attribute. A label has
// no line colour, so "LR" with a line colour expects only R to change.
TEST(Formatting, MixedSelectionsChangeOnlyTheObjectsWhoseKindHasTheAttribute) {
  using F = TdzDesigner::TFontChange;
  const Row rows[] = {
      {"label + rectangle: font name", "LR", [](TdzDesigner& d) { return d.ApplyFont(F{QStringLiteral("Liberation Serif"), {}, {}}); }, "L"},
      {"label + rectangle: font size", "LR", [](TdzDesigner& d) { return d.ApplyFont(F{{}, 31, {}}); }, "L"},
      {"label + rectangle: bold", "LR", [](TdzDesigner& d) { return d.ApplyFont(F{{}, {}, std::uint8_t(fsBold)}); }, "L"},
      {"label + rectangle: font colour", "LR", [](TdzDesigner& d) { return d.ApplyFontColor(0x0000FF); }, "L"},
      {"label + rectangle: alignment", "LR", [](TdzDesigner& d) { return d.ApplyTextAlignment(taRightJustify); }, "L"},
      {"label + rectangle: fill colour by each kind's rule", "LR", [](TdzDesigner& d) { return d.ApplyFillColor(0x123456); }, "LR"},
      {"label + rectangle: line colour reaches the shape only", "LR", [](TdzDesigner& d) { return d.ApplyLineColor(0x00FFFF); }, "R"},
      {"label + two texts: font size reaches every text", "LM", [](TdzDesigner& d) { return d.ApplyFont(F{{}, 27, {}}); }, "LM"},
      {"barcode + label: caption font name", "BL", [](TdzDesigner& d) { return d.ApplyFont(F{QStringLiteral("Liberation Mono"), {}, {}}); }, "B"},
      {"barcode + label: caption size", "BL", [](TdzDesigner& d) { return d.ApplyFont(F{{}, 14, {}}); }, "B"},
      {"barcode + rectangle: caption style", "BR", [](TdzDesigner& d) { return d.ApplyFont(F{{}, {}, std::uint8_t(fsItalic)}); }, "B"},
      {"word art + label: font name reaches both texts", "WL", [](TdzDesigner& d) { return d.ApplyFont(F{QStringLiteral("Liberation Serif"), {}, {}}); }, "WL"},
      {"label + word art: vertical layout skips word art", "LW", [](TdzDesigner& d) { return d.ApplyTextLayout(tlBottom); }, "L"},
      {"label (transparent already) + rectangle + ellipse: no fill", "LRE", [](TdzDesigner& d) { return d.ApplyNoFill(); }, "RE"},
      {"rectangle + barcode: fill leaves the barcode", "RB", [](TdzDesigner& d) { return d.ApplyFillColor(0x00FF00); }, "R"},
      {"properties OK: same class only", "RSL", [](TdzDesigner& d) { return d.EditSelectedProperties(); }, "RS"},
      {"properties OK on a label", "LMR", [](TdzDesigner& d) { return d.EditSelectedProperties(); }, "LM"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row starts from a new design, so no row's change or undo history leaks into the next.
    Design s;
    s.Pick(r.selection);
    // The snapshot covers all seven objects, not just the selected ones, so an object outside the
    // selection that changes also fails the row.
    const auto before = s.Bytes();
    ASSERT_TRUE(r.command(s.d));
    const auto after = s.Bytes();
    for (const auto& [k, bytes] : before) {
      SCOPED_TRACE(std::string(1, k));
      const bool expectChange = r.changed.find(k) != std::string::npos;
      // Comparing "differs" with "expected to change" catches both cases: a selected object that
      // was missed and one that should have stayed byte-identical.
      EXPECT_EQ(after.at(k) != bytes, expectChange);
    }
    // However many objects one command changed, it must leave a single undo step.
    ASSERT_EQ(s.d.UndoCount(), 1);
    ASSERT_TRUE(s.d.Undo());
    EXPECT_EQ(s.Bytes(), before) << "undo restores every selected object";
  }
}

TEST(Formatting, AGroupFirstOrACancelledPropertyDialogChangesNothing) {
  Design s;
  s.Pick("RS");
  // R and S become one group. Adding L next leaves a selection whose first item is the group, and
  // then both commands refuse and return false.
  s.d.BindGroup();
  s.d.Select(s.o['L']);
  const auto before = s.Bytes();
  EXPECT_FALSE(s.d.ApplyFillColor(0x00FF00));
  EXPECT_FALSE(s.d.ApplyFont({{}, 20, {}}));
  EXPECT_EQ(s.Bytes(), before);

  Design c;
  // Every dialog of this design now answers Cancel, even though its values were already
  // overwritten.
  c.dialogs.accept = false;
  c.Pick("RSL");
  const auto cancelled = c.Bytes();
  // The return value is not checked; the object bytes and the undo count are what must show that
  // nothing happened.
  c.d.EditSelectedProperties();
  EXPECT_EQ(c.Bytes(), cancelled);
  EXPECT_EQ(c.d.UndoCount(), 0);
}

TEST(Formatting, EachColourButtonAppliesItsKindsRule) {
  Design s;
  // With this setting the rectangle's pen takes the fill colour too, which the check below
  // expects.
  s.o['R']->SetMatchBrushColor(true);
  s.Pick("LRE");
  ASSERT_TRUE(s.d.ApplyFillColor(0x345678));
  auto* label = static_cast<TDZCustomLabel*>(s.o['L']);
  EXPECT_FALSE(label->Transparent());
  EXPECT_EQ(label->Color(), TColor(0x345678));
  EXPECT_EQ(s.o['R']->Brush().Color, TColor(0x345678));
  EXPECT_EQ(s.o['R']->Brush().Style, bsSolid);
  EXPECT_EQ(s.o['R']->Pen().Color, TColor(0x345678)) << "the pen follows the brush";
  EXPECT_EQ(s.o['E']->Brush().Color, TColor(0x345678));

  ASSERT_TRUE(s.d.ApplyNoFill());
  // The label is looked up again by its id rather than through the pointer stored when it was
  // placed.
  label = static_cast<TDZCustomLabel*>(s.d.ObjectById(s.ids['L']));
  EXPECT_TRUE(label->Transparent());
  EXPECT_EQ(s.o['R']->Brush().Style, bsClear);
  EXPECT_EQ(s.o['E']->Brush().Style, bsClear);
}
