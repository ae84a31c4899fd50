#pragma once
// Check characters of the symbologies. Inputs are ASCII texts that already
// passed the type's character check (digits are '0'..'9').
#include <string>
#include <string_view>
#include <vector>

namespace ornis::barcode {

inline bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// (10 - sum mod 10) mod 10 with the weights w1, w2, w1, ... from the left.
int Mod10Check(std::string_view digits, int w1, int w2);

// The UPC-A number (11 digits, no check) of a UPC-E text "N dddddd" (its
// first 7 characters) by the standard zero expansion, with the given
// number-system digit.
std::string UpcEExpand(std::string_view upce7, char numberSystem);

// ISBN-10 check of the first 9 digits found in text: sum of j * digit j,
// mod 11; 10 is written 'X'.
char IsbnCheck(std::string_view text);

// OPC: digits in odd positions doubled (minus 9 above 9), all added.
int OpcCheck(std::string_view digits9);

// PZN: (sum of (i + 1) * digit i, i = 1..6) mod 11, 0..10.
int PznCheck(std::string_view digits6);

// MSI modulo 10: from the right, the digits in odd positions form a number
// that is doubled and whose digits are added; the other digits are added.
// Characters A-F count with their values 10-15.
int MsiCheck(std::string_view text);

// Codabar: (16 - sum of the character values mod 16) mod 16, values being
// positions in "0123456789-$:/.+ABCD".
int CodabarCheck(std::string_view text);

// Code 11 check of a text of digits and '-' (value 10): sum of value * weight mod 11,
// weights 1, 2, ... from the right, wrapping after maxWeight.
int Code11Check(std::string_view text, int maxWeight);

// Code 93 check of values 0..46: weights 1.. from the right wrapping after
// maxWeight (20 for C, 15 for K), mod 47.
int Code93Check(const std::vector<int>& values, int maxWeight);

}  // namespace ornis::barcode
