#pragma once
// The sample designs of the label wizard as the catalogue lists them (table
// TA330): picture, design file and description of each sample of a label
// type, in display order.
#include <QString>
#include <vector>

namespace ornis {

class DataConnection;

struct TWizardSample {
  QString ImageName;    // TMPL_IMGX as stored: also the list item's text
  QString FileName;     // TMPL_FILE as stored
  QString Description;  // TMPL_DESC
  QString ImagePath;    // the picture in the template folder (empty: outside it)
  QString FilePath;     // the design file in the template folder (empty: outside it)
};

// The file of a stored name inside the template folder; empty when the name
// is absolute or climbs out of the folder (such a file is never opened).
QString TemplateFilePath(const QString& templateFolder, const QString& name);

// The samples of one label type (-1: every type), by SORT_ORDR. An absent
// or closed catalogue gives none.
std::vector<TWizardSample> ReadWizardSamples(DataConnection* catalogue, int typeCode, const QString& templateFolder);

}  // namespace ornis
