/*
 * Gives the portrait width and height of each standard paper size in hundredths of a millimetre.
 */
#include "print/PaperSize.h"

namespace ornis {

bool PaperDimensions(TdzPaperSize size, std::int32_t& width, std::int32_t& height) {
  switch (size) {
    // For example, 42000 hundredths is 420 mm.
    case TdzPaperSize::A3: width = 42000; height = 59400; return true;
    case TdzPaperSize::A4: width = 21000; height = 29700; return true;
    case TdzPaperSize::A5: width = 14800; height = 21000; return true;
    case TdzPaperSize::A6: width = 10500; height = 14800; return true;
    case TdzPaperSize::B4: width = 25700; height = 36400; return true;
    case TdzPaperSize::B5: width = 17600; height = 25000; return true;
    case TdzPaperSize::C5: width = 22900; height = 16300; return true;
    case TdzPaperSize::Legal: width = 21590; height = 35560; return true;   // 8.5 x 14 in
    case TdzPaperSize::Letter: width = 21590; height = 27940; return true;  // 8.5 x 11 in
    // Custom and any value not listed return false and leave width and height unchanged.
    default: return false;
  }
}

}  // namespace ornis
