/*
 * Keeps a registry, for the whole process, that maps each surface to its data source and to the
 * field links of its objects; sources and links reach each other only through it. A link adds
 * itself when constructed and removes itself when destroyed. AttachDataSource and a source's
 * notifications walk the registry and call each link's Hear method, which runs the object's
 * callbacks. An entry with neither a source nor links is erased, so the map does not keep pointers
 * to surfaces that no longer use it.
 */
#include "objects/DataBinding.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace ornis {

namespace {

// What each surface is connected to: its data source and the links of its
// objects. Everything runs on the user-interface thread.
struct SurfaceEntry {
  TDataSource* source = nullptr;
  std::vector<TFieldDataLink*> links;
};

std::unordered_map<const TDZSurface*, SurfaceEntry>& Registry() {
  // A function-local static, so the map exists before the first link or source uses it.
  static std::unordered_map<const TDZSurface*, SurfaceEntry> registry;
  return registry;
}

void DropIfUnused(const TDZSurface* surface) {
  auto& registry = Registry();
  const auto it = registry.find(surface);
  if (it != registry.end() && !it->second.source && it->second.links.empty()) registry.erase(it);
}

// Calls f on every link of the surfaces the source serves. A handler may
// free objects (and their links): each link is looked up again before it hears.
template <class F>
void ForEachLinkOf(const TDataSource* source, F f) {
  // The targets are copied first because a callback may add or remove links or entries, which
  // would break iteration over the map.
  std::vector<std::pair<const TDZSurface*, TFieldDataLink*>> targets;
  for (const auto& [surface, entry] : Registry())
    if (entry.source == source)
      for (TFieldDataLink* link : entry.links) targets.emplace_back(surface, link);
  for (const auto& [surface, link] : targets) {
    const auto it = Registry().find(surface);
    if (it == Registry().end()) continue;
    const auto& links = it->second.links;
    // A link freed by an earlier callback is no longer listed, so it is skipped instead of called.
    if (std::find(links.begin(), links.end(), link) != links.end()) f(link);
  }
}

}  // namespace

// ---------------------------------------------------------------- source

TDataSource::~TDataSource() {
  // The surfaces are collected first because AttachDataSource may erase registry entries.
  std::vector<const TDZSurface*> served;
  for (const auto& [surface, entry] : Registry())
    if (entry.source == this) served.push_back(surface);
  // Each detach makes the surface's links hear an active change with no source, so they unbind.
  for (const TDZSurface* surface : served) AttachDataSource(surface, nullptr);
}

void TDataSource::NotifyActiveChanged() const {
  ForEachLinkOf(this, [](TFieldDataLink* link) { link->HearActiveChanged(); });
}

void TDataSource::NotifyRecordChanged() const {
  ForEachLinkOf(this, [](TFieldDataLink* link) { link->HearRecordChanged(); });
}

void AttachDataSource(const TDZSurface* surface, TDataSource* source) {
  if (!surface) return;
  auto& registry = Registry();
  // operator[] creates an entry for an unknown surface; DropIfUnused removes it again if it stays
  // empty, as when a surface that never had a source is detached.
  SurfaceEntry& entry = registry[surface];
  if (entry.source == source) {
    DropIfUnused(surface);
    return;
  }
  entry.source = source;
  // A copy, since a handler may destroy objects and change entry.links; the entry itself may be
  // erased, so it is looked up by surface on each pass.
  const std::vector<TFieldDataLink*> links = entry.links;
  for (TFieldDataLink* link : links) {
    const auto it = registry.find(surface);
    // When the whole entry is gone, none of its links is left to notify.
    if (it == registry.end()) break;
    const auto& now = it->second.links;
    if (std::find(now.begin(), now.end(), link) != now.end()) link->HearActiveChanged();
  }
  DropIfUnused(surface);
}

TDataSource* DataSourceOf(const TDZSurface* surface) {
  if (!surface) return nullptr;
  const auto it = Registry().find(surface);
  return it == Registry().end() ? nullptr : it->second.source;
}

// ---------------------------------------------------------------- link

TFieldDataLink::TFieldDataLink(const TDZSurface* surface, Events events)
    : surface_(surface), events_(std::move(events)) {
  // A link with a null surface is never registered and never hears anything.
  if (surface_) Registry()[surface_].links.push_back(this);
}

TFieldDataLink::~TFieldDataLink() {
  if (!surface_) return;
  const auto it = Registry().find(surface_);
  if (it == Registry().end()) return;
  auto& links = it->second.links;
  links.erase(std::remove(links.begin(), links.end(), this), links.end());
  DropIfUnused(surface_);
}

bool TFieldDataLink::DataSetActive() const {
  const TDataSource* source = DataSource();
  return source && source->Active();
}

QStringList TFieldDataLink::FieldNames() const {
  return DataSetActive() ? DataSource()->FieldNames() : QStringList();
}

void TFieldDataLink::Bind(const QString& fieldName) {
  bound_.clear();
  // Binding always starts from unbound, so a failed bind leaves no old field behind.
  if (fieldName.isEmpty() || !DataSetActive()) return;
  if (DataSource()->HasField(fieldName)) bound_ = fieldName;
}

QString TFieldDataLink::DisplayText() const {
  if (!FieldBound() || !DataSetActive()) return QString();
  return DataSource()->FieldDisplayText(bound_);
}

void TFieldDataLink::HearActiveChanged() {
  // A closed table, or another table without the field, leaves the link unbound.
  if (FieldBound() && (!DataSetActive() || !DataSource()->HasField(bound_))) bound_.clear();
  if (events_.ActiveChanged) events_.ActiveChanged();
}

void TFieldDataLink::HearRecordChanged() {
  // Only bound links pass on a record change.
  if (FieldBound() && events_.RecordChanged) events_.RecordChanged();
}

}  // namespace ornis
