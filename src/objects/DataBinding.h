#pragma once
// Binding design objects to the design surface's data source: the active
// data table of the main window, whose current record field-bound objects
// show (mail merge). The surface's owner attaches a TDataSource to the
// surface (src/designer has the one over a data cursor); objects keep a
// TFieldDataLink that finds the surface's source, binds to a field by name
// and hears when the table opens or closes and when its current record
// changes.
//
//   TFieldDataLink link(surface, {[this] { Rebind(); }, [this] { FollowRecord(); }});
//   link.SetFieldName("Name");          // bound when the table is open and has "Name"
//   if (link.FieldBound()) text = link.DisplayText();
#include <QString>
#include <QStringList>
#include <functional>

namespace ornis {

class TDZSurface;
class TFieldDataLink;

// The data table as design objects see it.
class TDataSource {
 public:
  TDataSource() = default;
  // Detaches the source from every surface it is attached to; the links of
  // those surfaces hear that the table closed.
  virtual ~TDataSource();
  TDataSource(const TDataSource&) = delete;
  TDataSource& operator=(const TDataSource&) = delete;

  // True while a table is open.
  virtual bool Active() const = 0;
  // The fields of the open table in table order (empty while closed).
  virtual QStringList FieldNames() const = 0;
  virtual bool HasField(const QString& name) const = 0;
  // The display text of a field of the current record (empty when the field
  // is unknown, the table closed or empty).
  virtual QString FieldDisplayText(const QString& name) const = 0;

 protected:
  // Implementations call these: every link of every surface the source is
  // attached to hears them.
  void NotifyActiveChanged() const;
  void NotifyRecordChanged() const;
};

// Attaches a data source to a surface (null detaches). The links of the
// surface's objects hear an active change. One source may serve several
// surfaces; a surface has at most one source.
void AttachDataSource(const TDZSurface* surface, TDataSource* source);
// The surface's data source, or null.
TDataSource* DataSourceOf(const TDZSurface* surface);

// The field link of one design object.
class TFieldDataLink {
 public:
  struct Events {
    std::function<void()> ActiveChanged;  // the table opened or closed (or the source changed)
    std::function<void()> RecordChanged;  // the current record (or its values) changed
  };

  TFieldDataLink(const TDZSurface* surface, Events events);
  ~TFieldDataLink();
  TFieldDataLink(const TFieldDataLink&) = delete;
  TFieldDataLink& operator=(const TFieldDataLink&) = delete;

  // The surface's source (null: none attached).
  TDataSource* DataSource() const { return DataSourceOf(surface_); }
  bool HasDataSet() const { return DataSource() != nullptr; }
  bool DataSetActive() const;
  QStringList FieldNames() const;

  // Binds to the field of that name when the table is open and has one;
  // otherwise the link is unbound.
  void Bind(const QString& fieldName);
  void Unbind() { bound_.clear(); }
  bool FieldBound() const { return !bound_.isEmpty(); }
  const QString& BoundField() const { return bound_; }
  // The bound field's display text of the current record; empty when unbound.
  QString DisplayText() const;

 private:
  friend void AttachDataSource(const TDZSurface*, TDataSource*);
  friend class TDataSource;
  void HearActiveChanged();
  void HearRecordChanged();

  const TDZSurface* surface_;
  Events events_;
  QString bound_;
};

}  // namespace ornis
