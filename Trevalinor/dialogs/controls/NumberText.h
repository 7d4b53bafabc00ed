#pragma once

// Numbers in dialog fields, in the C locale whatever the user's own: the
// number a field's text begins with, a field's whole text read as one finite
// number, and a number written in the shortest form that reads back as the
// same number (4512345.5, 3, 2.5, 1e+20) or with fixed decimals.

#include <string>

// The whole number a text begins with ("12abc" is 12); false when it begins
// with no digit. Nine digits at most are read.
bool ReadLeadingInteger(const std::string& text, long& value);
// The number the text begins with after blanks and a sign, whatever follows
// it ("95%" is 95). False, and value 0, when the text begins with no whole
// number or one that does not fit an int.
bool LeadingInteger(const std::string& text, int& value);
// 0 when the text begins with no finite decimal number.
double LeadingDecimal(const std::string& text);
// False for an empty text, trailing characters, infinities and NaN.
bool ReadFiniteNumber(const std::string& text, double& value);
std::string ShortestNumberText(double value);
// The number with a fixed count of decimals (12.5000); empty if it does not fit.
std::string FixedNumberText(double value, int decimals);
