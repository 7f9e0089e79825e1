#pragma once

#include <QString>

// A fixed-point format such as "%4.4f": at least `width` characters,
// exactly `precision` decimals.
struct NumberFormat {
    int width;
    int precision;
};

// Writes `value` in fixed-point form: first reduced to 18 significant
// digits, then rounded half away from zero to the format's precision, with
// `separator` between the integer and the decimal digits, padded on the left
// with blanks to the format's width. No exponent, no thousands separator.
// An infinite or NaN value, or a negative precision, ends the program.
QString formatFixed(double value, NumberFormat format, QChar separator);

// The text of a result value label: prefix, number, suffix.
QString resultText(double value, NumberFormat format, QChar separator, const QString &prefix,
                   const QString &suffix);
