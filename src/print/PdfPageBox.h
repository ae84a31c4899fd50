#pragma once
// QPrinter's PDF engine writes each page box in whole points, so a 210 mm
// page becomes 595 pt (209.90 mm). This puts the exact size back: every
// "/MediaBox [0 0 W H]" is rewritten in place, with the same length, as a
// box whose top edge stays where the page's content is anchored (H) and
// whose width and height are exact. The file's cross-reference offsets stay
// valid because no byte moves.
#include <QString>

namespace ornis {

// widthPt, heightPt: the exact page size in points. Returns the number of
// boxes corrected, or -1 when the file cannot be read or written.
int CorrectPdfPageBoxes(const QString& path, double widthPt, double heightPt);

}  // namespace ornis
