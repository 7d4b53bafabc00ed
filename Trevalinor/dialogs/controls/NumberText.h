#pragma once

// Real numbers in dialog fields, in the C locale whatever the user's own:
// a field's whole text read as one finite number, and a number written in
// the shortest form that reads back as the same number (4512345.5, 3, 2.5,
// 1e+20).

#include <string>

// The whole number a text begins with ("12abc" is 12); false when it begins
// with no digit. Nine digits at most are read.
bool ReadLeadingInteger(const std::string& text, long& value);
// False for an empty text, trailing characters, infinities and NaN.
bool ReadFiniteNumber(const std::string& text, double& value);
std::string ShortestNumberText(double value);
// The number with a fixed count of decimals (12.5000); empty if it does not fit.
std::string FixedNumberText(double value, int decimals);
