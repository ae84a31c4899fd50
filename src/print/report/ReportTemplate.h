#pragma once
// Report templates: the page settings and the columns of a tabular report of
// data records, and their text file form (".dgp").
//
// The file holds one "Key=Value" entry per line, lines ended by CR LF: a
// comment line, the page settings, then per column an empty line, "# " +
// field name, an empty line and the column's entries. Numbers are written
// with "." and read with "." or ","; texts are written in the code page, or
// as UTF-8 with a byte-order mark when the code page cannot hold one of them.
// Reading is all-or-nothing: a file that cannot be read, holds a value that
// is not a number where one is needed or lies outside the dialog's ranges
// changes nothing, and the error names the file and the line.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/CodePage.h"
#include "core/Color.h"
#include "core/Extended.h"
#include "print/PageStyle.h"
#include "print/PaperSize.h"

namespace ornis {

// Alignments of titles, values, header and footer.
enum TReportAlignment : std::int32_t { raLeft = 0, raRight = 1, raCentre = 2 };

inline const QString kDefaultReportTitle = QStringLiteral("Pavorin Report");
inline const QString kDefaultFooterCaption = QStringLiteral("Page {PAGE} / {NUMPAGES},   {DATE}  {TIME}");
inline const QString kReportFontName = QStringLiteral("宋体");

// The page settings of a report; the field names are the keys of the file.
struct TdzPreviewInfo {
  TdzPaperSize PaperSize = TdzPaperSize::A4;
  std::int32_t Orientation = 0;  // 0 portrait, 1 landscape
  QString Title = kDefaultReportTitle;
  Extended RowHeight = 4;  // millimetres
  Extended LeftMargin = 15;
  Extended TopMargin = 20;
  Extended RightMargin = 15;
  Extended BottomMargin = 20;
  QString ColumnHeaderFontName = kReportFontName;
  std::int32_t ColumnHeaderFontSize = 12;
  TColor ColumnHeaderFontColor = clBlack;
  std::int32_t ColumnHeaderFontStyle = 0;  // 1 bold, 2 italic, 4 underline, 8 strike-out
  bool HeaderVisible = true;
  std::int32_t HeaderAlignment = raCentre;
  QString HeaderCaption = kDefaultReportTitle;
  bool HeaderShowLine = false;
  QString HeaderFontName = kReportFontName;
  std::int32_t HeaderFontSize = 16;
  TColor HeaderFontColor = clBlack;
  std::int32_t HeaderFontStyle = 0;
  Extended HeaderDistance = 5;
  bool FooterVisible = true;
  std::int32_t FooterAlignment = raLeft;
  QString FooterCaption = kDefaultFooterCaption;
  bool FooterShowLine = true;
  QString FooterFontName = kReportFontName;
  std::int32_t FooterFontSize = 11;
  TColor FooterFontColor = clBlack;
  std::int32_t FooterFontStyle = 0;
  bool OddEvenBackColor = true;

  TdzFont ColumnHeaderFont() const;
  TdzFont HeaderFont() const;
  TdzFont FooterFont() const;
  void SetColumnHeaderFont(const TdzFont& font);
  void SetHeaderFont(const TdzFont& font);
  void SetFooterFont(const TdzFont& font);

  bool operator==(const TdzPreviewInfo&) const = default;
};

// One column of a report, in the order of the columns on paper.
struct TdzColumnInfo {
  QString FieldName;
  QString ColumnHeaderName;
  std::int32_t ColumnHeaderAlignment = raLeft;
  Extended ColumnWidth = 30;  // millimetres
  Extended ColumnMargin = 3;  // gap to the next column
  std::int32_t Alignment = raLeft;
  QString FontName = kReportFontName;
  std::int32_t FontSize = 9;
  TColor FontColor = clBlack;
  std::int32_t FontStyle = 0;

  TdzFont Font() const;
  void SetFont(const TdzFont& font);

  bool operator==(const TdzColumnInfo&) const = default;
};

struct TReportTemplate {
  TdzPreviewInfo Info;
  std::vector<TdzColumnInfo> Columns;

  bool operator==(const TReportTemplate&) const = default;
};

// The page settings to their defaults.
void ResetReport(TdzPreviewInfo& info);
// A column with the defaults for a field (its title is the field name).
TdzColumnInfo NewColumn(const QString& fieldName);

// Limits of what a template may hold.
inline constexpr qint64 kMaxTemplateBytes = 1024 * 1024;
inline constexpr int kMaxTemplateLineBytes = 64 * 1024;
inline constexpr int kMaxTemplateColumns = 256;
inline constexpr int kMaxTemplateValueLength = 255;

// The names of the paper sizes in the file ("A3" ... "Letter"); empty for
// Custom.
QString PaperSizeName(TdzPaperSize size);
// The page's width in millimetres in the orientation (0 for Custom).
Extended ReportPageWidth(TdzPaperSize size, std::int32_t orientation);

// The template as the bytes of a file. Texts go out in the code page, or as
// UTF-8 with a byte-order mark when the page cannot hold one of them.
QByteArray WriteTemplate(const TReportTemplate& report, const CodePage& page = DefaultCodePage());

// Reads a template from the bytes of a file named fileName (for messages).
// On success fills out and returns true; otherwise leaves out as it was and
// puts a message naming the file and the line into error.
bool ReadTemplate(const QByteArray& bytes, const QString& fileName, TReportTemplate& out, QString* error,
                  const CodePage& page = DefaultCodePage());

// The file operations: SaveTemplate replaces the file only when it was
// written whole; LoadTemplate replaces out only when the whole file was read.
bool SaveTemplate(const TReportTemplate& report, const QString& path, QString* error,
                  const CodePage& page = DefaultCodePage());
bool LoadTemplate(const QString& path, TReportTemplate& out, QString* error,
                  const CodePage& page = DefaultCodePage());

// A file named by the catalogue's template list, relative to the template
// folder: its path, or an empty string when the name is absolute or leads
// out of the folder (also through a symbolic link).
QString TemplateFolderFile(const QString& templateFolder, const QString& relativeName);

}  // namespace ornis
