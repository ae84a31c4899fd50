#pragma once
// Encoders of the symbology families (internal to the barcode library).
// Each appends to out.modules and sets the positions it knows; texts have
// passed CheckBarCode and are ASCII.
#include <string>
#include <string_view>

#include "barcode/ModuleString.h"

namespace ornis::barcode {

// Appends element widths ("212222": bar 2, space 1, ...) starting with a bar.
inline void AppendWidths(std::string& m, std::string_view widths, char bar) {
  bool isBar = true;
  for (char w : widths) {
    m.append(static_cast<std::size_t>(w - '0'), isBar ? bar : '0');
    isBar = !isBar;
  }
}

// Appends `elements` elements, bar first, from a bit pattern read from its
// highest bit: 1 is a wide (2-module) element, 0 a narrow one.
inline void AppendWideNarrow(std::string& m, unsigned pattern, int elements, char bar) {
  for (int i = elements - 1; i >= 0; --i) {
    const bool isBar = (elements - 1 - i) % 2 == 0;
    m.append((pattern >> i) & 1u ? 2u : 1u, isBar ? bar : '0');
  }
}

// Appends `count` modules from a bit pattern read from its highest bit (1 = bar).
inline void AppendBits(std::string& m, unsigned bits, int count, char bar) {
  for (int i = count - 1; i >= 0; --i) m.push_back((bits >> i) & 1u ? bar : '0');
}

// Appends a module string written with '0' and '1' ('2' kept), using bar for '1'.
inline void AppendPattern(std::string& m, std::string_view pattern, char bar = '1') {
  for (char c : pattern) m.push_back(c == '1' ? bar : c);
}

// Marks the symbol as one without guards: the digits go under all of it.
inline void SetPlainLayout(TBarcodeModules& out) {
  out.mainStart = 0;
  out.leftGuardEnd = 0;
  out.mainEnd = out.centreGuardStart = out.centreGuardEnd = out.rightGuardStart = out.Count();
}

void EncodeEan13(std::string_view text, const TModuleOptions& o, bool upcA, TBarcodeModules& out);
void EncodeEan8(std::string_view text, TBarcodeModules& out);
void EncodeUpcE(std::string_view text, const TModuleOptions& o, bool numberSystem1, TBarcodeModules& out);

void EncodeCode39(std::string_view text, TBarcodeModules& out);
void EncodeCode93(std::string_view text, const TModuleOptions& o, TBarcodeModules& out);
void EncodeCode128(std::string_view text, const TModuleOptions& o, TBarcodeModules& out);
void EncodeEan128(std::string_view text, const TModuleOptions& o, TBarcodeModules& out);
void EncodeCodabar(std::string_view text, const TModuleOptions& o, TBarcodeModules& out);
void EncodeAbcCodabar(std::string_view text, TBarcodeModules& out);

// Interleaved 2 of 5 with its blank margins; narrowBars draws every bar narrow.
void AppendInterleaved(std::string& m, std::string_view digits, bool narrowBars);
void EncodeUpcShipping(std::string_view text, TBarcodeModules& out);
void EncodeTwoOfFive(TTypBarCode t, std::string_view text, TBarcodeModules& out);

void EncodeMsi(std::string_view text, TBarcodeModules& out);
void EncodePostNet(std::string_view text, TBarcodeModules& out);
void EncodeCode11(std::string_view text, TBarcodeModules& out);

}  // namespace ornis::barcode
