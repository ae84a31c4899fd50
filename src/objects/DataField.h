#pragma once
// TDZData: a text object that shows one field of the current record of the
// design surface's data table (mail merge). It follows the record as it
// moves, shows "[name]" while no table is open and "[name] ERROR !!" when the
// open table has no such field, and prints the value of the record that is
// current when its label is printed.
#include "objects/CustomLabel.h"
#include "objects/DataBinding.h"

namespace ornis {

class TDZData : public TDZCustomLabel {
 public:
  explicit TDZData(TDZSurface* surface);

  const QString& DataField() const { return dataField_; }
  // Stores the name and binds again (see Rebind).
  void SetDataField(const QString& name);
  bool FieldBound() const { return link_.FieldBound(); }

  // The captions shown when the field cannot be bound.
  static QString ClosedCaption(const QString& name) { return u'[' + name + u']'; }
  static QString ErrorCaption(const QString& name) { return u'[' + name + QStringLiteral("] ERROR !!"); }

  // With an open table: bound to the field of that name when there is one
  // (the caption then shows its display text), else unbound with the error
  // caption. With a closed table (or none): unbound, "[name]".
  void Rebind();

  // Without an open data table: false at once (a new field object is then
  // discarded). Otherwise the field dialog; true whether it was confirmed
  // or cancelled.
  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;

 private:
  // Shows a text taken from the data table: following the data is not an
  // edit of the design, so the Modified flag stays as it is.
  void ShowText(const QString& text);
  void FollowRecord();

  QString dataField_;
  TFieldDataLink link_;
};

}  // namespace ornis
