#pragma once
// The one way the program writes a user's file.
//
// A regular file, or a path where nothing is yet, is written to a hidden
// temporary file in the same folder and renamed into place only when the
// whole output is there: a failed or cancelled write leaves the old file as
// it was. A file that is replaced keeps its permissions (and, where the
// system allows, its owner); a new file gets the permissions the user's
// umask gives. A symbolic link is followed and its target written that way,
// so the link stays a link. A character device, a named pipe or a socket is
// never replaced: it is opened and written directly as a stream, and write
// errors are reported. "-" is standard output where the caller allows it
// (the batch commands). A folder, a block device, a missing folder or a
// folder that cannot be written give an error naming the path, and nothing
// is created or replaced.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <sys/types.h>

namespace ornis {

enum class OutputTargetKind {
  File,            // a regular file or a new path: temporary file, then rename
  Stream,          // a character device, a named pipe or a socket: written directly
  StandardOutput,  // "-" where allowed
};

struct OutputOptions {
  // "-" is standard output (the batch commands).
  bool DashIsStandardOutput = false;
  // The writer needs a regular file of its own (a database): anything
  // else that is already there is refused.
  bool RegularOnly = false;
};

// What a path to be written turns out to be once its links are followed.
struct OutputTarget {
  QString Requested;  // the path as given
  QString Path;       // the path written (links followed; empty for standard output)
  OutputTargetKind Kind = OutputTargetKind::File;
  bool Exists = false;  // a regular file is there now
  mode_t Mode = 0;      // permission bits the written file gets
  uid_t Owner = 0;      // of the existing file
  gid_t Group = 0;
  bool IsSocket = false;
};

// Follows links and checks what a path is and whether it can be written.
// false with a message naming the path when it cannot.
bool ResolveOutputTarget(const QString& path, const OutputOptions& options, OutputTarget* target, QString* error);

// A write device over the target: open(WriteOnly), write, then Commit().
// Destroying it, or Cancel(), without a successful Commit() discards what was
// written to a file (a stream has already received it).
class FileOutput : public QIODevice {
 public:
  explicit FileOutput(const QString& path, const OutputOptions& options = {});
  ~FileOutput() override;
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;

  // Resolves the target and opens it; false with errorString() set.
  bool open(OpenMode mode) override;
  void close() override;
  bool isSequential() const override { return true; }

  // Writes what is buffered and puts the file in place; false with
  // errorString() set when any write failed (the old file is then kept).
  bool Commit();
  void Cancel();
  // A write has failed (errorString() tells why).
  bool Failed() const { return failed_; }
  const OutputTarget& Target() const { return target_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  bool Flush();
  void Fail(const QString& message);
  void Discard();

  QString requested_;
  OutputOptions options_;
  OutputTarget target_;
  QString tempPath_;
  int fd_ = -1;
  QByteArray buffer_;
  bool failed_ = false;
};

// Writes bytes whole through a FileOutput; false with error set.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error, const OutputOptions& options = {});

// For writers that need a file name of their own (a PDF printer, a database
// engine): they write StagePath(), Commit() then puts it in place (a file) or
// copies it into the target (a stream, or standard output).
class StagedOutput {
 public:
  explicit StagedOutput(const QString& path, const OutputOptions& options = {});
  ~StagedOutput();
  StagedOutput(const StagedOutput&) = delete;
  StagedOutput& operator=(const StagedOutput&) = delete;

  // Resolves the target and makes the stage file. With freshName the stage
  // path is left free for a writer that insists on creating the file itself.
  bool Begin(QString* error, bool freshName = false);
  QString StagePath() const { return stagePath_; }
  bool Commit(QString* error);
  // Removes the stage (and a database's journal beside it).
  void Cancel();
  const OutputTarget& Target() const { return target_; }

 private:
  QString requested_;
  OutputOptions options_;
  OutputTarget target_;
  QString stagePath_;
  bool committed_ = false;
};

}  // namespace ornis
