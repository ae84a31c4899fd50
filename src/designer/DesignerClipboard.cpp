// Copy, cut and paste of design objects, and clip files. Copies go into the
// memory clipboard (a stream that surfaces may share) and, in a private
// format, onto the system clipboard, so that another running copy of the
// program can paste them. Both carry the same UTF-8 object stream.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "core/Prompts.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"

namespace ornis {

const QString TdzDesigner::kClipboardMimeType = QStringLiteral("application/x-ornisflex-objects");

namespace {

// Object streams larger than this on the system clipboard are not read.
constexpr qsizetype kMaxClipboardBytes = 256LL * 1024 * 1024;

QClipboard* SystemClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

bool AskNewerVersion(const QString& question) { return UserPrompts().AskYesNo(question); }

}  // namespace

void TdzDesigner::WatchSystemClipboard() {
  if (QClipboard* clipboard = SystemClipboard())
    connect(clipboard, &QClipboard::dataChanged, this, [this] {
      if (useSystemClipboard_ && !SystemClipboardBytes().isEmpty()) emit ChangeClipboard();
    });
}

void TdzDesigner::SetClipboardStream(std::shared_ptr<QByteArray> stream) {
  clipboard_ = stream ? std::move(stream) : std::make_shared<QByteArray>();
  emit ChangeClipboard();
}

void TdzDesigner::PutOnSystemClipboard(const QByteArray& bytes) const {
  QClipboard* clipboard = useSystemClipboard_ ? SystemClipboard() : nullptr;
  if (!clipboard) return;
  auto* mime = new QMimeData;
  mime->setData(kClipboardMimeType, bytes);
  clipboard->setMimeData(mime);
}

QByteArray TdzDesigner::SystemClipboardBytes() const {
  QClipboard* clipboard = useSystemClipboard_ ? SystemClipboard() : nullptr;
  if (!clipboard) return {};
  const QMimeData* mime = clipboard->mimeData();
  if (!mime || !mime->hasFormat(kClipboardMimeType)) return {};
  QByteArray bytes = mime->data(kClipboardMimeType);
  if (bytes.size() > kMaxClipboardBytes) return {};
  return bytes;
}

bool TdzDesigner::CanPaste() const { return !clipboard_->isEmpty() || !SystemClipboardBytes().isEmpty(); }

bool TdzDesigner::CopySelection() {
  if (selection_.empty() || textEditing_) return false;
  const QByteArray bytes = DesignFile::WriteSelection(*this, true);
  *clipboard_ = bytes;
  PutOnSystemClipboard(bytes);
  emit ChangeClipboard();
  return true;
}

bool TdzDesigner::CopyAll() {
  if (textEditing_) return false;
  const QByteArray bytes = DesignFile::WriteAllObjects(*this, true);
  *clipboard_ = bytes;
  PutOnSystemClipboard(bytes);
  emit ChangeClipboard();
  return true;
}

bool TdzDesigner::Cut() {
  if (selection_.empty() || textEditing_) return false;
  CopySelection();
  DeleteSelection();
  return true;
}

bool TdzDesigner::InsertStream(const QByteArray& bytes, bool select, QString* error) {
  std::vector<ObjectId> added;
  if (!DesignFile::ReadObjects(*this, bytes, select, AskNewerVersion, error, &added)) return false;
  RecordInsert(added);
  return true;
}

bool TdzDesigner::PasteObjects(bool select) {
  if (textEditing_ || !DesignOpen()) return false;
  // The system clipboard holds the newest copy of any running program; the
  // memory clipboard serves when it holds none (or one that cannot be read).
  const QByteArray shared = SystemClipboardBytes();
  if (!shared.isEmpty() && InsertStream(shared, select, nullptr)) return true;
  if (clipboard_->isEmpty() || shared == *clipboard_) return false;
  return InsertStream(*clipboard_, select, nullptr);
}

bool TdzDesigner::SaveClipFile(const QString& fileName, QString* error) const {
  if (selection_.empty()) return false;
  return DesignFile::SaveClipFile(*this, fileName, error);
}

bool TdzDesigner::LoadClipFile(const QString& fileName, bool select, QString* error) {
  if (textEditing_ || !DesignOpen()) return false;
  std::vector<ObjectId> added;
  if (!DesignFile::LoadClipFile(*this, fileName, select, AskNewerVersion, error, &added)) return false;
  RecordInsert(added);
  return true;
}

}  // namespace ornis
