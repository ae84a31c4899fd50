#pragma once
// The error every database operation raises: a file that cannot be opened,
// a statement that fails, a violated key, a name that is not a real column.
// The message is the engine's own text (or ours where we refuse first).
#include <QString>
#include <stdexcept>

namespace ornis {

class DataError : public std::runtime_error {
 public:
  explicit DataError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

}  // namespace ornis
