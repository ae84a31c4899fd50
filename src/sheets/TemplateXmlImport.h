#pragma once
// Import of sheet products from gLabels template files (XML): every
// <Template> of a brand with one rectangular, round, elliptical or disc label
// laid out in one regular grid becomes a product of the user under a maker of
// the brand's name. Markups and meta data other than the card category are
// not used. What cannot be expressed as one regular grid of labels on a sheet
// is skipped and reported with its reason.
//
// Lengths in the files carry a unit: "pt" (also a bare number), "mm", "cm",
// "in" or "pc" (pica, 12 pt).
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "sheets/SheetInfo.h"

namespace ornis {

class DataConnection;

// The installed template folder, when one is found among the system's data
// folders; empty otherwise.
QString DefaultTemplateFolder();

// A length of the template files in millimetres; nullopt when it does not parse.
std::optional<Extended> ParseTemplateLength(const QString& text);

struct TemplatePaper {
  Extended width = 0;
  Extended height = 0;
};
using TemplatePaperSizes = QHash<QString, TemplatePaper>;

// The paper sizes of a paper-sizes file (id -> size); empty with *error set
// when the file cannot be read.
TemplatePaperSizes ReadTemplatePaperSizes(const QString& path, QString* error = nullptr);

// One product read from a template file. sheet.LabelName is the part
// number, sheet.SheetCode the paper id of the file ("Other" for a free size).
struct TemplateProduct {
  QString brand;
  QString typeName;
  TdzSheetInfo sheet;
  QString file;  // the file's name, without folder
};

struct TemplateSkip {
  QString file;
  QString brand;
  QString part;
  QString reason;
};

struct TemplateReadResult {
  QList<TemplateProduct> products;
  QList<TemplateSkip> skipped;
  QStringList fileErrors;  // files that could not be read at all
  int files = 0;           // template files read
};

// Reads the given template files; a file that is not well-formed adds
// nothing but a file error. Products that are declared equivalent to
// another ("equiv") take its geometry with their own part number.
TemplateReadResult ReadTemplateFiles(const QStringList& paths, const TemplatePaperSizes& papers);
// Every template file of a folder (name order), with the folder's
// paper-sizes.xml.
TemplateReadResult ReadTemplateFolder(const QString& folder);

struct TemplateImportReport {
  int imported = 0;
  int newMakers = 0;
  int files = 0;
  QList<TemplateSkip> skipped;
  QStringList fileErrors;

  // The message shown to the user: what was imported, then the skipped
  // products grouped by reason, with a few examples each.
  QString Text() const;
};

// Writes the products into the catalogue in one transaction: each under the
// maker of its brand and a type of its paper and kind (both found by name,
// else added as the user's), under a key of the user's range. A product
// whose code the type already has is skipped. The paper code is the
// catalogue's paper size of the same dimensions, else "用户定义". Throws
// DataError (and writes nothing) when the catalogue cannot be written.
TemplateImportReport ImportTemplateProducts(DataConnection& connPavorin, const TemplateReadResult& read);

}  // namespace ornis
