#pragma once

// Numbers as the option dialogs read them from their edits: the number the
// text begins with (after blanks and a sign), whatever follows it ("95%" is
// 95), read in the C locale; and a number shown with two decimals.

#include <string>

// False, and value 0, when the text begins with no whole number or one that
// does not fit an int.
bool LeadingInteger(const std::string& text, int& value);
// 0 when the text begins with no decimal number.
double LeadingDecimal(const std::string& text);
// Two decimals with a point for the decimal, whatever the user's locale.
std::string TwoDecimals(double value);
