#pragma once
// A writable copy of the built catalogue in a temporary folder, connected,
// and the staged image folder of the picture-shaped products.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include "data/DataConnection.h"

namespace ornis::test {

inline QString StagedFolder() { return QStringLiteral(ORNIS_BINARY_DIR "/src/share/ornisflex/"); }
inline QString BuiltCatalogue() { return StagedFolder() + QStringLiteral("Pavorin.sqlite"); }
inline QString StagedImageFolder() { return StagedFolder() + QStringLiteral("Image/"); }

struct CatalogCopy {
  QTemporaryDir dir;
  DataConnection conn{QStringLiteral("connPavorin")};

  CatalogCopy() {
    const QString path = dir.filePath(QStringLiteral("Pavorin.sqlite"));
    if (!QFile::copy(BuiltCatalogue(), path)) {
      ADD_FAILURE() << "the built catalogue is missing: " << BuiltCatalogue().toStdString();
      return;
    }
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    conn.Open(path);
  }

  // Changes one column of the rows where another column has a value.
  void Update(const QString& table, const QString& column, const QVariant& value, const QString& whereColumn,
              const QVariant& whereValue) {
    conn.UpdateRows(table, {Assignment::Set(column, value)}, {FilterTerm::Equal(whereColumn, whereValue)});
  }
  // A maker with no product types; returns its key.
  qint64 AddMaker(const QString& name, int sortOrder) {
    return conn.InsertRow(QStringLiteral("TA110"), {{QStringLiteral("COMP_NAME"), name},
                                                    {QStringLiteral("SORT_ORDR"), sortOrder}});
  }
};

}  // namespace ornis::test
