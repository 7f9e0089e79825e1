#pragma once

#include <string>
#include <string_view>

// A fixed-point format such as "%4.4f": at least `width` characters,
// exactly `precision` decimals.
struct NumberFormat {
    int width;
    int precision;
};

// Writes `value` in fixed-point form: first reduced to 18 significant
// digits, then rounded half away from zero to the format's precision, with
// `separator` (one character, in UTF-8) between the integer and the decimal
// digits, padded on the left with blanks to the format's width in
// characters. No exponent, no thousands separator. An infinite or NaN value,
// or a negative precision, ends the program.
std::string formatFixed(double value, NumberFormat format, std::string_view separator);

// The text of a result value label: prefix, number, suffix.
std::string resultText(double value, NumberFormat format, std::string_view separator, std::string_view prefix,
                       std::string_view suffix);

// The separator that the user's setting gives: the setting itself when it
// is one character, else a full stop (a longer setting, or none).
std::string decimalSeparator(std::string_view setting);
