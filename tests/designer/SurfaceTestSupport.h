#pragma once
// A small open design for the undo, group, clipboard and arrangement tests.
#include <QByteArray>

#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"

namespace ornis::test {

inline void OpenDesign(TdzDesigner& d) { d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString()); }

// A visible object of a kind at millimetres.
inline TDZGraphic* Place(TdzDesigner& d, TObjectType kind, Extended left, Extended top, Extended width,
                         Extended height) {
  TDZGraphic* o = d.CreateObject(kind);
  if (kind == otRect || kind == otEllipse || kind == otGradRect) o->SetBrush(TBrush{clWhite, bsSolid});
  o->SetObjectBounds(left, top, width, height);
  o->SetVisible(true);
  return o;
}

inline TDZLabel* PlaceLabel(TdzDesigner& d, const QString& text, Extended left, Extended top) {
  auto* label = static_cast<TDZLabel*>(d.CreateObject(otLabel));
  label->SetCaption(text);
  label->SetObjectBounds(left, top, 20, 5);
  label->SetVisible(true);
  return label;
}

// The whole design as bytes: every object, the groups and the sheet.
inline QByteArray DesignBytes(const TdzDesigner& d) { return DesignFile::ToBytes(d, {}); }
inline QByteArray ObjectBytes(const TdzDesigner& d) { return DesignFile::WriteAllObjects(d, true); }

inline std::vector<ObjectId> Order(const TdzDesigner& d) {
  std::vector<ObjectId> ids;
  for (const auto& o : d.Objects()) ids.push_back(o->Id());
  return ids;
}

}  // namespace ornis::test
