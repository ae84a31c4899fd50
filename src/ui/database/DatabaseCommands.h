#pragma once
// The main window's data-maintenance commands, each one call: the dialog,
// then the data module's work, with every failure told to the user.
#include <QString>

#include "data/FieldInfo.h"

class QWidget;

namespace ornis {

class DataCursor;
class TfmDM;

// Data "新建": after the file name was chosen (an existing file is replaced
// only when the new one has been made). typeCode: the start screen's
// sample-table type, -1 for none. True when the file was created and opened.
bool RunNewDataFile(TfmDM& dm, const QString& path, int typeCode, QWidget* parent);

// "数据结构修改(&Y)...": the open data file's member table (a backup copy is
// kept beside the file first). Its "修改字段..." renames a column or changes
// its type at once through ChangeMemberColumn.
bool RunModifyDataStructure(TfmDM& dm, DataCursor* memberTable, QWidget* parent);
// Gives the member table column before the name, type and size of after
// (the type first, then the name), keeping every value; returns the data
// columns afterwards, also when a step failed (*error then says why).
TdzFieldList ChangeMemberColumn(TfmDM& dm, const TdzFieldInfo& before, const TdzFieldInfo& after, QString* error);

// "恢复并压缩文件(&Z)...": compacts a chosen file (the open data file is let
// go for the time and opened again).
bool RunCompactDataFile(TfmDM& dm, const QString& path, QWidget* parent);

// The data search command on the active member table.
bool RunDataSearch(DataCursor* memberTable, QWidget* parent);

}  // namespace ornis
