#pragma once
// The main window's data-maintenance commands, each one call: the dialog,
// then the data module's work, with every failure told to the user.
#include <QString>

class QWidget;

namespace ornis {

class DataCursor;
class TfmDM;

// Data "新建": after the file name was chosen (an existing file is replaced
// only when the new one has been made). typeCode: the start screen's
// sample-table type, -1 for none. True when the file was created and opened.
bool RunNewDataFile(TfmDM& dm, const QString& path, int typeCode, QWidget* parent);

// "数据结构修改(&Y)...": the open data file's member table (a backup copy is
// kept beside the file first).
bool RunModifyDataStructure(TfmDM& dm, DataCursor* memberTable, QWidget* parent);

// "恢复并压缩文件(&Z)...": compacts a chosen file (the open data file is let
// go for the time and opened again).
bool RunCompactDataFile(TfmDM& dm, const QString& path, QWidget* parent);

// The data search command on the active member table.
bool RunDataSearch(DataCursor* memberTable, QWidget* parent);

}  // namespace ornis
