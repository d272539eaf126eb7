#pragma once

#include <QString>

namespace ui {

// Numbers that the player sees exist only as label captions. These conversions are the
// only way between the two, and the floating-point steps of the handlers go through the
// checks below, so that an impossible value stops the handler instead of showing garbage.

// Decimal text to a double: optional blanks and sign, digits with an optional fraction
// and exponent. Anything else ("--", "", "abc") raises a RuntimeError.
double number(const QString &text);

// Plain decimal text: whole values as digits with no sign for 0 and above, no separators,
// no leading zeros and no decimal point ("39", "0", "368631").
QString text(double value);

// A double-precision step's result; raises a RuntimeError on overflow or an invalid operation.
double checked(double value);

// Narrowing to the nearest single-precision value; raises a RuntimeError on overflow.
float narrow(double value);

// A value stored into a 16-bit game field; raises a RuntimeError outside -32768..32767.
qint16 whole16(double value);

} // namespace ui
