#pragma once
// The matrix symbols (QR Code, Micro QR, Data Matrix, PDF417, Micro PDF417,
// Aztec) and GS1-128 are encoded by libzint; what comes back is the module
// matrix, which our own drawing turns into filled rectangles (SymbolDrawing.h).
//
//   TSymbolOptions o;  o.EccLevel = 3;                 // QR level H
//   TSymbolEncoding e = EncodeSymbol(bcQRCode, text, o);
//   if (e.error != erOK) show(e.message);              // says why, names a bad GS1 AI
//   else DrawSymbolMatrix(picture, rect, e.matrix, colours);
#include <QString>
#include <cstdint>
#include <vector>

#include "barcode/BarcodeTypes.h"

namespace ornis {

// The options of the matrix kinds; each kind reads the ones it has.
struct TSymbolOptions {
  // Error correction, by kind: QR 0 L, 1 M, 2 Q, 3 H; Micro QR 0 L, 1 M,
  // 2 Q; PDF417 security level 0 to 8; Aztec 1 to 4 (10, 23, 36, 50 %).
  // -1: the kind's default (QR M, Micro QR L, PDF417 by length, Aztec 23 %).
  int EccLevel = -1;
  // Symbol size, by kind: QR version 1 to 40, Micro QR M1 to M4 (1 to 4),
  // Data Matrix size 1 to 30 (zint's numbering: 1-24 square 10x10 to
  // 144x144, 25-30 rectangular), Aztec 1 to 36 (compact 1-4, full 5-36),
  // PDF417 data columns 1 to 30, Micro PDF417 columns 1 to 4. 0: automatic.
  int SymbolSize = 0;
  // Data Matrix only: 0 square, 1 rectangular (the smallest rectangular
  // size that holds the text; square when none does).
  int Shape = 0;
  // The text is a GS1 element string "(01)...(17)..." (QR, Data Matrix and
  // Aztec; GS1-128 always).
  bool Gs1 = false;
  // Non-ASCII text is marked as UTF-8 with ECI 26 where the kind has ECI
  // (all but Micro QR and GS1); without it the UTF-8 bytes go in unmarked.
  bool Eci = true;
  // Quiet zone in modules on every side; -1: the kind's standard (QR 4,
  // Micro QR 2, Data Matrix 1, PDF417 2, Aztec 1, GS1-128 10 left and right).
  int QuietZone = -1;

  bool operator==(const TSymbolOptions&) const = default;
};

// Largest values the options take (the dialog and the design file use them).
constexpr int kMaxSymbolEccLevel = 8;
constexpr int kMaxSymbolSize = 40;
constexpr int kMaxQuietZone = 40;

// The module matrix of an encoded symbol.
struct TSymbolMatrix {
  int rows = 0;
  int cols = 0;
  std::vector<std::uint8_t> dark;  // rows * cols, row by row, 1 = dark module
  // Height of each row in module widths (1 for the square-module kinds, 3
  // for PDF417 rows, 2 for Micro PDF417; 0 for a linear symbol, whose bars
  // fill the height).
  std::vector<float> rowHeights;
  int quietX = 0;  // quiet modules left and right
  int quietY = 0;  // quiet modules above and below
  QString humanText;  // GS1 text with parentheses; empty for plain matrix symbols

  bool IsLinear() const { return rows == 1 && !rowHeights.empty() && rowHeights[0] == 0; }
  bool Dark(int row, int col) const { return dark[static_cast<std::size_t>(row) * cols + col] != 0; }
  // Total height of the rows in module widths (0 for a linear symbol).
  float HeightInModules() const;
};

struct TSymbolEncoding {
  TLastPaintError error = erOK;
  QString message;  // why the text cannot be encoded, for the person who typed it
  int position = 0;  // 1-based position of a refused character, 0 when none
  QString gs1Ai;     // the application identifier that failed its checks
  TSymbolMatrix matrix;
};

// Encodes text as a symbol of a matrix kind (IsSymbolType(type)).
TSymbolEncoding EncodeSymbol(TTypBarCode type, const QString& text, const TSymbolOptions& options);

// The standard quiet zone of a kind, in modules.
int DefaultQuietZone(TTypBarCode type);

// The error-correction names of a kind for the dialog and the batch program
// ("L", "M", "Q", "H" for QR); empty when the kind has no choice.
QStringList SymbolEccNames(TTypBarCode type);
// The sizes a kind can be fixed to (index 1 ...), by name: "Version 1 (21 x 21)".
QStringList SymbolSizeNames(TTypBarCode type);

}  // namespace ornis
