#pragma once
// Foreign tables from any bytes (files a user picks to convert): every
// reader must accept or refuse them with DataError, and what it accepts must
// hold together: unique, non-empty column names, a stored type for every
// column, one value per column in every row, each value of its column's kind.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace ornis::fuzz {

enum class ImportFuzzKind { Xls, Xlsx, Ods, DBase, Paradox, Html, Csv };

// The input becomes the files the reader reads:
// - Xls, Html, Csv: the file itself.
// - Xlsx: the parts workbook.xml, its relations, sharedStrings.xml,
//   styles.xml and worksheets/sheet1.xml, separated by lines "=====";
//   an input that begins "PK" is taken as the whole archive.
// - Ods: content.xml, or the whole archive when it begins "PK".
// - DBase, Paradox: a 4-byte little-endian length n, n bytes of the table,
//   then its memo or blob file (.dbt and .fpt, or .mb).
// Returns an empty string, or the invariant that did not hold.
QString FuzzImport(ImportFuzzKind kind, const std::uint8_t* data, std::size_t size);

}  // namespace ornis::fuzz
