#include "ui/convert/ConvertCommands.h"

#include <memory>

#include "data/import/ConvertDataFile.h"
#include "ui/convert/ConvertDB.h"
#include "ui/convert/ConvertFile.h"

namespace ornis {

const QString kOpenDataFileFilter = QStringLiteral(
    "All Supported Files (*.mdb;*.xls;*.dbf ...)|*.sqlite;*.mdb;*.xls;*.xlsx;*.ods;*.db;*.dbf;*.csv;*.htm;*.html"
    "|Ornis Flex Data Files(*.sqlite)|*.sqlite"
    "|Microsoft Access Files(*.mdb)|*.mdb"
    "|Microsoft Excel Files(*.xls)|*.xls;*.xlsx"
    "|OpenDocument Spreadsheet Files(*.ods)|*.ods"
    "|Paradox Data Files(*.db)|*.db"
    "|dBase Data Files(*.dbf)|*.dbf"
    "|HTML Files(*.htm)|*.htm;*.html"
    "|Formatted Text Files(*.csv)|*.csv");

const QString kOpenAddressBookFilter = QStringLiteral(
    "Address Books(*.sqlite;*.mdb)|*.sqlite;*.mdb"
    "|Ornis Flex Data Files(*.sqlite)|*.sqlite"
    "|Microsoft Access Files(*.mdb)|*.mdb");

TfmDM::Converter ConvertWithWindows(TfmDM& dm, QWidget* parent) {
  return [&dm, parent](DataConnection& /*source*/, DataConnection& /*target*/, int mode, const QString& targetPath,
                       const QString& sourcePath) -> bool {
    // The source is read by a reader of its own, so that its rows stream
    // into the target without first being brought into the engine; the
    // target is made whole in one piece (the target connection is not used).
    const ConvertSource opened(sourcePath);
    const TableSource* source = &opened.Tables();
    const DataSourceSpec& spec = opened.Spec();

    TfmConvertDB::Job job;
    job.source = source;
    job.kind = spec.kind;
    job.sourcePath = sourcePath;
    job.targetPath = targetPath;
    job.mode = mode;
    job.options.catalogue = &dm.connPavorin;
    std::unique_ptr<TfmConvertFile> mapping;
    if (mode == 3) {
      mapping = std::make_unique<TfmConvertFile>(*source, spec.kind, opened.DefaultTable(), parent);
      if (mapping->exec() != QDialog::Accepted) return false;
      job.options.table = mapping->TableText();
      job.options.fields = &mapping->Fields();
    }
    TfmConvertDB copy(job, parent);
    copy.exec();
    return copy.Finished();
  };
}

}  // namespace ornis
