/*
 * Takes options out of a batch command's argument list and loads a design file for it. TakeOption
 * and TakeFlag remove what they consume and leave the rest of args to the caller. ReadDesignFile
 * reads the bytes with a size limit, rejects non-designs and the previous generation by their
 * header, then decodes and turns every failure into one line of text.
 */
#include "cli/DesignInput.h"

#include <QFile>
#include <QSettings>

#include "core/FileInput.h"
#include "core/SettingsStore.h"
#include "designfile/DesignCodec.h"

namespace ornis::cli {

std::optional<QString> TakeOption(QStringList& args, const QString& name, const QString& shortName) {
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a.startsWith(name + QLatin1Char('='))) {
      const QString v = a.mid(name.size() + 1);
      args.removeAt(i);
      return v;
    }
    if (a == name || (!shortName.isEmpty() && a == shortName)) {
      // A name with nothing after it yields an empty value and leaves args untouched.
      if (i + 1 >= args.size()) return QString();
      const QString v = args[i + 1];
      args.remove(i, 2);
      return v;
    }
  }
  return std::nullopt;
}

bool TakeFlag(QStringList& args, const QString& name) { return args.removeAll(name) > 0; }

CodePage TakeCodePage(QStringList& args, bool* ok) {
  *ok = true;
  if (const auto name = TakeOption(args, QStringLiteral("--code-page")))
    return CodePage::FromName(*name, ok);
  const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
  const QString stored = settings.value(QStringLiteral("CodePage")).toString();
  if (stored.isEmpty()) return CodePage(CodePageId::GBK);
  bool known = false;
  const CodePage page = CodePage::FromName(stored, &known);
  return known ? page : CodePage(CodePageId::GBK);
}

std::optional<DesignRecord> ReadDesignFile(const QString& path, const CodePage& page, bool acceptNewer,
                                           QString* error) {
  // Read with a limit: a huge or endless input (a device, a pipe) is
  // refused instead of taking all the memory there is.
  QByteArray bytes;
  QString reason;
  if (!ReadWholeFile(path, kMaxDesignFileBytes, &bytes, &reason)) {
    *error = QStringLiteral("cannot open %1: %2").arg(path, reason);
    return std::nullopt;
  }
  switch (ClassifyHeader(bytes)) {
    case HeaderKind::NotADesign:
      *error = QStringLiteral("%1 is not a design file").arg(path);
      return std::nullopt;
    case HeaderKind::Legacy:
      *error = QStringLiteral("%1 is a design of the previous generation (5.0), which is not supported").arg(path);
      return std::nullopt;
    case HeaderKind::Current: break;
  }
  try {
    // The file's and the streams' newer-version questions get the same answer; a declined one ends
    // in the error below instead of a partial design.
    const NewerVersionQuestion ask = [acceptNewer] { return acceptNewer; };
    ReadOutcome out = ReadDesignBytes(bytes, page, ask, ask);
    if (out.declinedNewerFile || out.declinedNewerStream) {
      *error = QStringLiteral("%1 was made by a newer version (use --accept-newer to read it anyway)").arg(path);
      return std::nullopt;
    }
    return out.design;
  } catch (const FormatError& e) {
    *error = QStringLiteral("%1 is damaged: %2").arg(path, e.Message());
    return std::nullopt;
  }
}

}  // namespace ornis::cli
