/*
 * Parses the table statements CREATE TABLE, CREATE [UNIQUE] INDEX, ALTER TABLE ADD/DROP, DROP
 * TABLE and DROP INDEX, and bare column-definition lists, into JetCommand and ColumnDef values. A
 * Lexer with one token of lookahead splits the text into words, bracketed names, numbers, quoted
 * strings and four punctuation marks. Recursive-descent functions consume those tokens. Every name
 * passes through CheckObjectName at TakeName, and every fault throws DataError carrying a 1-based
 * position. Both entry points finish with ExpectEnd, so trailing text after the statement is
 * refused.
 */
#include "data/JetStatement.h"

#include "data/DataError.h"

namespace ornis {

namespace {

// pos is the 0-based index of the token's first character after skipped blanks. The End token
// carries the length of the text, so an error at the end points just past it.
struct Token {
  enum class Type { End, Word, Name, Number, String, Punct };
  Type type = Type::End;
  QString text;
  int pos = 0;
};

class Lexer {
 public:
  // The first token is read here, so Peek is valid at once, and a lexical fault in the first token
  // throws from the constructor.
  explicit Lexer(const QString& text) : s_(text) { Advance(); }

  const Token& Peek() const { return tok_; }
  // The next token is read before the taken one is returned, so a lexical fault just after a valid
  // token is thrown by this call.
  Token Take() {
    Token t = tok_;
    Advance();
    return t;
  }
  // Only Word tokens can match, ignoring case. A bracketed [NOT] is a Name token, so it is never
  // mistaken for a keyword.
  bool TakeWord(const char* word) {
    if (tok_.type == Token::Type::Word && tok_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
      Advance();
      return true;
    }
    return false;
  }
  void ExpectWord(const char* word) {
    if (!TakeWord(word)) Fail(QStringLiteral("'%1' expected").arg(QLatin1String(word)));
  }
  bool TakePunct(QChar c) {
    if (tok_.type == Token::Type::Punct && tok_.text == c) {
      Advance();
      return true;
    }
    return false;
  }
  void ExpectPunct(QChar c) {
    if (!TakePunct(c)) Fail(QStringLiteral("'%1' expected").arg(c));
  }
  // A plain or bracketed name.
  QString TakeName() {
    // Both unbracketed words and bracketed names are accepted, so an unbracketed keyword in a name
    // position is taken as the name.
    if (tok_.type != Token::Type::Word && tok_.type != Token::Type::Name) Fail(QStringLiteral("name expected"));
    const QString name = Take().text;
    CheckObjectName(name);
    return name;
  }
  // The position is that of the current token, which is the one after a token already taken. For a
  // token starting at index 7 the message reads "position 8".
  [[noreturn]] void Fail(const QString& what) const {
    throw DataError(QStringLiteral("Syntax error at position %1: %2.").arg(QString::number(tok_.pos + 1), what));
  }

 private:
  // Digits count as word characters, so "Field2" is one word. A leading digit is caught earlier by
  // the number branch.
  static bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

  void Advance() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    // The token is reset first so that a failure inside Advance reports the offending character's
    // own position.
    tok_ = Token();
    tok_.pos = static_cast<int>(i_);
    if (i_ >= s_.size()) return;
    const QChar c = s_[i_];
    // The name runs to the first ']' and is kept verbatim, spaces included. There is no escape for
    // ']', and "[]" yields an empty name, which TakeName refuses.
    if (c == u'[') {
      const qsizetype close = s_.indexOf(QLatin1Char(']'), i_ + 1);
      if (close < 0) Fail(QStringLiteral("']' missing"));
      tok_.type = Token::Type::Name;
      tok_.text = s_.mid(i_ + 1, close - i_ - 1);
      i_ = close + 1;
      return;
    }
    // A doubled quote inside the text stands for one quote: 'it''s' becomes it's.
    if (c == u'\'') {
      QString text;
      qsizetype j = i_ + 1;
      for (;;) {
        if (j >= s_.size()) Fail(QStringLiteral("unterminated text"));
        if (s_[j] == u'\'') {
          if (j + 1 < s_.size() && s_[j + 1] == u'\'') {
            text += u'\'';
            j += 2;
            continue;
          }
          break;
        }
        text += s_[j++];
      }
      tok_.type = Token::Type::String;
      tok_.text = text;
      // Skips past the closing quote.
      i_ = j + 1;
      return;
    }
    // A sign directly before a digit starts a number, so "-5" is one token, while a lone '-' is an
    // unexpected character. Digits and dots are taken in any mix, so "1.2.3" is one Number token
    // that only fails when it is converted.
    if (c.isDigit() || ((c == u'-' || c == u'+') && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) {
      qsizetype j = i_ + 1;
      while (j < s_.size() && (s_[j].isDigit() || s_[j] == u'.')) ++j;
      tok_.type = Token::Type::Number;
      tok_.text = s_.mid(i_, j - i_);
      i_ = j;
      return;
    }
    if (IsWordChar(c)) {
      qsizetype j = i_;
      while (j < s_.size() && IsWordChar(s_[j])) ++j;
      tok_.type = Token::Type::Word;
      tok_.text = s_.mid(i_, j - i_);
      i_ = j;
      return;
    }
    // These four are the only punctuation tokens.
    if (c == u'(' || c == u')' || c == u',' || c == u';') {
      tok_.type = Token::Type::Punct;
      tok_.text = c;
      ++i_;
      return;
    }
    // Any other character, for instance '=' or '"', is a syntax error at its own position.
    Fail(QStringLiteral("unexpected '%1'").arg(c));
  }

  QString s_;
  qsizetype i_ = 0;
  Token tok_;
};

// UNIQUE and CONSTRAINT start the constraint loop but have no branch there, so they end in an
// "unsupported constraint" error rather than being left for the caller.
bool IsConstraintStart(const Token& t) {
  if (t.type != Token::Type::Word) return false;
  for (const char* w : {"NOT", "NULL", "PRIMARY", "DEFAULT", "REFERENCES", "UNIQUE", "CONSTRAINT"})
    if (t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// A number without a dot becomes qlonglong when it fits; otherwise it becomes double. For example
// "42" gives 42, "4.5" gives 4.5, and a 20-digit integer gives a double. TRUE/YES and FALSE/NO
// become bools, and NULL becomes a null QVariant, which ColumnDef treats as no default.
QVariant ParseDefault(Lexer& lx) {
  const Token t = lx.Take();
  switch (t.type) {
    case Token::Type::Number: {
      bool ok = false;
      if (!t.text.contains(u'.')) {
        const qlonglong v = t.text.toLongLong(&ok);
        if (ok) return v;
      }
      const double d = t.text.toDouble(&ok);
      if (!ok) lx.Fail(QStringLiteral("number expected"));
      return d;
    }
    case Token::Type::String:
      return t.text;
    case Token::Type::Word:
      if (t.text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ||
          t.text.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0)
        return true;
      if (t.text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0 ||
          t.text.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0)
        return false;
      if (t.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QVariant();
      break;
    default:
      break;
  }
  // Reached for any other token. Because the token was already taken, the reported position is
  // that of the token after it.
  lx.Fail(QStringLiteral("default value expected"));
}

// A column is a name, a required type word, an optional (size), then constraints.
ColumnDef ParseColumn(Lexer& lx) {
  ColumnDef c;
  c.name = lx.TakeName();
  if (lx.Peek().type != Token::Type::Word) lx.Fail(QStringLiteral("type expected"));
  const Token typeTok = lx.Take();
  // Unknown type words throw without a position.
  c.typeWord = CanonicalTypeWord(typeTok.text);
  if (c.typeWord.isEmpty())
    throw DataError(QStringLiteral("Syntax error in field definition: unknown type '%1'.").arg(typeTok.text));
  // "TEXT" without a size is a memo in the engine's own SQL; with one, text.
  const bool plainText = typeTok.text.compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0;
  // For example VARCHAR(30) gives size 30. A non-number, "0", "-1" or "2.5" fails toInt or the
  // positive check.
  if (lx.TakePunct(u'(')) {
    const Token n = lx.Take();
    bool ok = false;
    c.size = n.text.toInt(&ok);
    if (n.type != Token::Type::Number || !ok || c.size <= 0) lx.Fail(QStringLiteral("size expected"));
    lx.ExpectPunct(u')');
  } else if (plainText) {
    c.typeWord = QStringLiteral("MEMO");
  }
  // Constraints may repeat in any order and the last one wins: "NOT NULL NULL" leaves notNull
  // false.
  while (IsConstraintStart(lx.Peek())) {
    if (lx.TakeWord("NOT")) {
      lx.ExpectWord("NULL");
      c.notNull = true;
    } else if (lx.TakeWord("NULL")) {
      c.notNull = false;
    } else if (lx.TakeWord("PRIMARY")) {
      lx.ExpectWord("KEY");
      c.primaryKey = true;
    } else if (lx.TakeWord("DEFAULT")) {
      c.defaultValue = ParseDefault(lx);
    } else if (lx.TakeWord("REFERENCES")) {
      // The referenced column in parentheses is optional.
      c.referencesTable = lx.TakeName();
      if (lx.TakePunct(u'(')) {
        c.referencesColumn = lx.TakeName();
        lx.ExpectPunct(u')');
      }
    } else {
      lx.Fail(QStringLiteral("unsupported constraint '%1'").arg(lx.Peek().text));
    }
  }
  return c;
}

// At least one column is required; a trailing comma makes the next ParseColumn fail on "name
// expected".
QList<ColumnDef> ParseColumnList(Lexer& lx) {
  QList<ColumnDef> cols;
  do {
    cols << ParseColumn(lx);
  } while (lx.TakePunct(u','));
  return cols;
}

// At most one semicolon is allowed, then the text must end.
void ExpectEnd(Lexer& lx) {
  lx.TakePunct(u';');
  if (lx.Peek().type != Token::Type::End) lx.Fail(QStringLiteral("end of statement expected"));
}

}  // namespace

JetCommand ParseJetStatement(const QString& statement) {
  Lexer lx(statement);
  JetCommand cmd;
  if (lx.TakeWord("CREATE")) {
    // UNIQUE is consumed before TABLE is tested, so "CREATE UNIQUE TABLE" falls into the index
    // branch and fails with 'INDEX' expected.
    const bool unique = lx.TakeWord("UNIQUE");
    if (!unique && lx.TakeWord("TABLE")) {
      cmd.kind = JetCommand::Kind::CreateTable;
      cmd.table = lx.TakeName();
      lx.ExpectPunct(u'(');
      cmd.columns = ParseColumnList(lx);
      lx.ExpectPunct(u')');
    } else {
      lx.ExpectWord("INDEX");
      cmd.kind = JetCommand::Kind::CreateIndex;
      cmd.index.unique = unique;
      cmd.index.name = lx.TakeName();
      lx.ExpectWord("ON");
      // The table is stored in both places so callers can read cmd.table for every kind.
      cmd.index.table = cmd.table = lx.TakeName();
      lx.ExpectPunct(u'(');
      do {
        cmd.index.columns << lx.TakeName();
        // ASC is optional and skipped; DESC is refused.
        if (!lx.TakeWord("ASC") && lx.TakeWord("DESC"))
          lx.Fail(QStringLiteral("descending index columns are not supported"));
      } while (lx.TakePunct(u','));
      lx.ExpectPunct(u')');
    }
  } else if (lx.TakeWord("ALTER")) {
    lx.ExpectWord("TABLE");
    cmd.table = lx.TakeName();
    if (lx.TakeWord("ADD")) {
      // The COLUMN keyword is optional after ADD, and several comma-separated columns may follow.
      lx.TakeWord("COLUMN");
      cmd.kind = JetCommand::Kind::AddColumns;
      cmd.columns = ParseColumnList(lx);
    } else if (lx.TakeWord("DROP")) {
      lx.TakeWord("COLUMN");
      cmd.kind = JetCommand::Kind::DropColumns;
      do {
        cmd.names << lx.TakeName();
      } while (lx.TakePunct(u','));
    } else {
      lx.Fail(QStringLiteral("ADD or DROP expected"));
    }
  } else if (lx.TakeWord("DROP")) {
    if (lx.TakeWord("TABLE")) {
      cmd.kind = JetCommand::Kind::DropTable;
      cmd.table = lx.TakeName();
    } else {
      // An index is dropped by name together with its table (DROP INDEX name ON table).
      lx.ExpectWord("INDEX");
      cmd.kind = JetCommand::Kind::DropIndex;
      cmd.index.name = lx.TakeName();
      lx.ExpectWord("ON");
      cmd.index.table = cmd.table = lx.TakeName();
    }
  } else {
    lx.Fail(QStringLiteral("CREATE, ALTER or DROP expected"));
  }
  ExpectEnd(lx);
  return cmd;
}

// Parses a column list that stands alone; it must still end at the end of the text or at one
// semicolon.
QList<ColumnDef> ParseColumnDefinitions(const QString& text) {
  Lexer lx(text);
  QList<ColumnDef> cols = ParseColumnList(lx);
  ExpectEnd(lx);
  return cols;
}

}  // namespace ornis
