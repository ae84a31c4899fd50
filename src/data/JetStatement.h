#pragma once
// The table statements the data files are made with, in the form the program
// writes them ("CREATE TABLE TB_GROUP (Group_No AUTOINCREMENT PRIMARY KEY,
// Group_Name VARCHAR(30))", "ALTER TABLE TB_MEMBER ADD [Name] VARCHAR(50),
// [Age] LONG" ...), parsed into structured commands. Names may be bracketed;
// every name is checked and every literal is a checked default. Nothing of
// the text is passed on: the dialect renders the commands afresh.
#include <QList>
#include <QString>
#include <QStringList>

#include "data/Schema.h"

namespace ornis {

struct JetCommand {
  enum class Kind { CreateTable, CreateIndex, AddColumns, DropColumns, DropTable, DropIndex };
  Kind kind = Kind::CreateTable;
  QString table;
  QList<ColumnDef> columns;  // CreateTable, AddColumns
  QStringList names;         // DropColumns
  IndexDef index;            // CreateIndex, DropIndex (name and table)
};

// Parses one statement; throws DataError with the position of the fault.
JetCommand ParseJetStatement(const QString& statement);

// Parses a column-definition list ("[a] VARCHAR(20), b LONG").
QList<ColumnDef> ParseColumnDefinitions(const QString& text);

}  // namespace ornis
