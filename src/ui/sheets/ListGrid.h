#pragma once
// Read-only one-column grids over catalogue lists, kept on the list's
// current record.
class QTableView;
class QString;

namespace ornis {

class DataCursor;

// Read only, whole-row single selection, no row header.
void SetUpListGrid(QTableView* grid);
// Shows only one field of the list, under a title.
void ShowOnlyField(DataCursor& list, const QString& field, const QString& title);
// Selects the grid row of the list's current record (none when it has none)
// without reporting it as the user's choice.
void SelectCurrentRow(QTableView* grid, const DataCursor& list, bool clear = false);

}  // namespace ornis
