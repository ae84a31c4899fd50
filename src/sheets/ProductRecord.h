#pragma once
// A catalogue product row and the sheet record it describes, whether its
// labels fit on its paper, and how the picture file of a picture-shaped
// product is stored and found.
#include <QString>

#include "data/CatalogueProducts.h"
#include "sheets/SheetInfo.h"

namespace ornis {

// Sets every part of a sheet record that a product row describes (the
// selector's mapping); the start label and the shadow colour stay. The
// picture path is resolved against imageFolder (see ResolvePicturePath), and
// only a picture-shaped product with a file carries one.
void ApplyProductToSheet(TdzSheetInfo& sheet, const CatalogueProduct& product, const QString& imageFolder);
// The sheet record of a product row alone.
TdzSheetInfo SheetInfoFromProduct(const CatalogueProduct& product, const QString& imageFolder);

// Why the labels of a sheet cannot be laid out on its paper: no labels in a
// direction, no paper, or margins and gaps that leave a label width or
// height of 0 or less. Empty when they fit.
QString SheetFitProblem(const TdzSheetInfo& sheet);

// The text stored in the product for a chosen picture file: its path
// relative to the image folder when it lies inside it (a bare name for a
// file directly in it), else the full path.
QString StoredPicturePath(const QString& imageFolder, const QString& chosenFile);
// The file a stored picture path names: a full path as it stands, anything
// else under the image folder.
QString ResolvePicturePath(const QString& imageFolder, const QString& stored);

}  // namespace ornis

namespace ornis {

// The product row of a sheet record: base with the paper code, sheet size
// and colour, shape, label colour, counts, margins, gaps, corners, label
// size and count, and the hole taken from the record. Key, type, order,
// code, description, kind of stock, picture, clipping tolerances and product
// code stay as in base.
CatalogueProduct ProductFromSheetInfo(const TdzSheetInfo& sheet, CatalogueProduct base = {});

}  // namespace ornis
