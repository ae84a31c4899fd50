#include "data/import/ExcelSource.h"

#include <freexl.h>

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/DataError.h"

// Builds with AddressSanitizer reserve terabytes of address space for its
// shadow memory, so that no limit on the address space can be set there.
#if defined(__SANITIZE_ADDRESS__)
#define ORNIS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORNIS_ADDRESS_SANITIZER 1
#endif
#endif

namespace ornis {

namespace {

// Owns an open freexl handle.
struct XlsHandle {
  const void* h = nullptr;
  ~XlsHandle() {
    if (h) freexl_close(h);
  }
};

QVariant CellValue(const FreeXL_CellValue& v) {
  switch (v.type) {
    case FREEXL_CELL_INT: return static_cast<double>(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return v.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: {
      if (!v.value.text_value) return {};
      const QString s = QString::fromUtf8(v.value.text_value);
      return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FREEXL_CELL_DATE: {
      const QDate d = QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd"));
      return d.isValid() ? QVariant(d) : QVariant();
    }
    case FREEXL_CELL_DATETIME: {
      const QDateTime d =
          QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      return d.isValid() ? QVariant(d) : QVariant();
    }
    case FREEXL_CELL_TIME: {
      const QTime t = QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("HH:mm:ss"));
      return t.isValid() ? QVariant(t) : QVariant();
    }
    default: return {};
  }
}

}  // namespace

namespace {

using Sheet = std::pair<QString, std::vector<GridTables::Row>>;

// Reads every sheet with freexl. The library is not safe against every
// damaged file, so this runs in a child process (see XlsWorkbook).
std::vector<Sheet> ReadSheets(const QString& path) {
  std::vector<Sheet> out;
  qint64 cells = 0;
  XlsHandle xls;
  if (freexl_open(QFile::encodeName(path).constData(), &xls.h) != FREEXL_OK)
    throw DataError(QStringLiteral("'%1' is not an Excel workbook that can be read.").arg(path));
  unsigned int sheets = 0;
  if (freexl_get_info(xls.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
    throw DataError(QStringLiteral("'%1' is not an Excel workbook that can be read.").arg(path));
  qint64 probes = 0;
  for (unsigned int s = 0; s < sheets && s < 0xFFFF; ++s) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(xls.h, static_cast<unsigned short>(s), &name) != FREEXL_OK || !name) continue;
    if (freexl_select_active_worksheet(xls.h, static_cast<unsigned short>(s)) != FREEXL_OK) continue;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(xls.h, &rows, &columns) != FREEXL_OK) continue;
    // Every cell of the used range is asked for: a bound on the asking too.
    probes += static_cast<qint64>(rows) * columns;
    if (probes > 4 * kMaxImportCells) throw DataError(QStringLiteral("The file holds too many cells to be read."));
    std::vector<GridTables::Row> grid;
    for (unsigned int r = 0; r < rows; ++r) {
      GridTables::Row row;
      for (unsigned short c = 0; c < columns; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(xls.h, r, c, &v) != FREEXL_OK) continue;
        QVariant value = CellValue(v);
        if (value.isNull()) continue;
        row.push_back({c, std::move(value)});
      }
      cells += static_cast<qint64>(row.size());
      if (cells > kMaxImportCells) throw DataError(QStringLiteral("The file holds too many cells to be read."));
      grid.push_back(std::move(row));
    }
    // The sheet's real name: the name a table is found by, whatever it holds.
    out.emplace_back(QString::fromUtf8(name) + QLatin1Char('$'), std::move(grid));
  }
  return out;
}

void WriteAll(int fd, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += n;
  }
}

// The child's answer: a status (0 sheets follow, 1 a message follows), then
// the sheets as name, row count and cells.
QByteArray Encode(const std::vector<Sheet>* sheets, const QString& error) {
  QByteArray buffer;
  QDataStream out(&buffer, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  if (!sheets) {
    out << qint32(1) << error;
    return buffer;
  }
  out << qint32(0) << quint32(sheets->size());
  for (const Sheet& sheet : *sheets) {
    out << sheet.first << quint32(sheet.second.size());
    for (const GridTables::Row& row : sheet.second) {
      out << quint32(row.size());
      for (const GridTables::Cell& cell : row) out << qint32(cell.column) << cell.value;
    }
  }
  return buffer;
}

}  // namespace

XlsWorkbook::XlsWorkbook(const QString& path) {
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("'%1' cannot be read.").arg(path));
  if (probe.size() > kMaxImportBytes) throw DataError(QStringLiteral("'%1' is too large to be read.").arg(path));
  probe.close();
  const QString damaged = QStringLiteral("'%1' is damaged and cannot be read.").arg(path);

  // freexl can crash on a damaged workbook: it is read in a child process
  // that sends the sheets back through a pipe, so that such a file is
  // refused instead of ending the program.
  int fds[2];
  if (::pipe(fds) != 0) throw DataError(damaged);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    throw DataError(damaged);
  }
  if (child == 0) {
    ::close(fds[0]);
    // What the library or a checker prints about a damaged file is of no use
    // to the user: the parent reports the file.
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
#if !defined(ORNIS_ADDRESS_SANITIZER)
    // A damaged file can make the library ask for memory without end: the
    // child gets 4 GB of address space and dies past it, not the machine.
    const rlimit cap{rlim_t(4) << 30, rlim_t(4) << 30};
    ::setrlimit(RLIMIT_AS, &cap);
#endif
    QByteArray answer;
    try {
      const std::vector<Sheet> sheets = ReadSheets(path);
      answer = Encode(&sheets, QString());
    } catch (const DataError& e) {
      answer = Encode(nullptr, e.Message());
    } catch (...) {
      answer = Encode(nullptr, damaged);
    }
    WriteAll(fds[1], answer);
    ::_exit(0);
  }
  ::close(fds[1]);
  QByteArray answer;
  bool tooLarge = false;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (answer.size() + n > 4 * kMaxImportBytes + (qint64(64) << 20)) {
      tooLarge = true;
      break;
    }
    answer.append(buffer, n);
  }
  ::close(fds[0]);
  if (tooLarge) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (tooLarge) throw DataError(QStringLiteral("The file holds too many cells to be read."));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw DataError(damaged);

  QDataStream in(answer);
  in.setVersion(QDataStream::Qt_6_0);
  qint32 kind = -1;
  in >> kind;
  if (kind == 1) {
    QString message;
    in >> message;
    throw DataError(message.isEmpty() ? damaged : message);
  }
  quint32 sheets = 0;
  in >> sheets;
  for (quint32 s = 0; s < sheets && in.status() == QDataStream::Ok; ++s) {
    QString name;
    quint32 rows = 0;
    in >> name >> rows;
    std::vector<Row> grid;
    for (quint32 r = 0; r < rows && in.status() == QDataStream::Ok; ++r) {
      quint32 count = 0;
      in >> count;
      Row row;
      for (quint32 c = 0; c < count && in.status() == QDataStream::Ok; ++c) {
        qint32 column = 0;
        QVariant value;
        in >> column >> value;
        row.push_back({column, std::move(value)});
      }
      CountCells(static_cast<qint64>(row.size()));
      grid.push_back(std::move(row));
    }
    AddTable(name, std::move(grid));
  }
  if (kind != 0 || in.status() != QDataStream::Ok) throw DataError(damaged);
}

}  // namespace ornis
