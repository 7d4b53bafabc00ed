#pragma once

#include <string>

namespace ornGui {

// Button sets a modal service can offer. The numbers are part of the
// interface: services map them to their toolkit's buttons.
enum Button_Type {
    Button_Default = 0,
    Button_YesNo = 1,
    Button_Ok = 2,
    Button_NoYes = 3,  // Yes and No, No the default choice
    Button_YesNoCancel = 4
};

enum Icon_Type {
    Icon_None = 0,
    Icon_Exclamation = 1,
    Icon_Information = 2,
    Icon_Question = 3,
    Icon_Stop = 4
};

// Answer codes that execute() of a message service returns.
enum Answer_Code : unsigned {
    Answer_None = 0,
    Answer_Ok = 1,
    Answer_Cancel = 2,
    Answer_Yes = 6,
    Answer_No = 7
};

// Names used by the "Buttons" and "Icon" parameters: "Ok", "YesNo", "NoYes",
// "YesNoCancel"; "None", "Exclamation", "Information", "Question", "Stop".
// Exact, case-sensitive matches; false and no change for any other text.
bool buttonTypeFromName(const std::string& name, Button_Type& type);
bool iconTypeFromName(const std::string& name, Icon_Type& type);
// The name of a value; the empty string for a value without one.
std::string buttonTypeName(Button_Type type);
std::string iconTypeName(Icon_Type type);

}  // namespace ornGui
