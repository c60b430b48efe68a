// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The toolkit's number services. They never fault: every text has a number
// and every number has a text.
namespace tavrolo::toolkit {

// The number at the start of `text`: leading blanks (spaces and tabs) are
// skipped, then an optional sign, decimal digits and at most one period are
// read, stopping at the first character that cannot continue the number.
// A text with no number at its start reads as 0. Exponents and blanks inside
// the number are not part of the grammar ("1e3" reads as 1). A number too
// large for a double reads as plus or minus infinity.
double TextToNumber(std::string_view text);

// TextToNumber rounded to single precision.
float TextToSingle(std::string_view text);

// A single-precision number as the shortest plain decimal text that reads
// back to the same value: no exponent, no leading blank, a leading "-" when
// negative ("360", "-5", "12.5"). Whole numbers have no decimal point.
std::string NumberToText(float value);

// The largest whole number not above `value`.
double Floor(double value);

}  // namespace tavrolo::toolkit
