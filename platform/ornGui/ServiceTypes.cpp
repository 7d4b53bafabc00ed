/*
 * Converts button and icon values to and from their names through two small tables, searched
 * linearly by the shared fromName and toName templates.
 */
#include "platform/ornGui/ServiceTypes.h"

#include <array>
#include <utility>

namespace ornGui {

namespace {

// Button_Default has no entry, so it has no name and no text maps to it.
const std::array<std::pair<Button_Type, const char*>, 4> buttonNames{{
    {Button_YesNo, "YesNo"},
    {Button_Ok, "Ok"},
    {Button_NoYes, "NoYes"},
    {Button_YesNoCancel, "YesNoCancel"},
}};

const std::array<std::pair<Icon_Type, const char*>, 5> iconNames{{
    {Icon_None, "None"},
    {Icon_Exclamation, "Exclamation"},
    {Icon_Information, "Information"},
    {Icon_Question, "Question"},
    {Icon_Stop, "Stop"},
}};

template <typename T, typename Table>
bool fromName(const Table& table, const std::string& name, T& type) {
    // The first match wins; the names in each table are distinct, so the order of entries does not
    // change the result.
    for (const auto& [value, text] : table) {
        if (name == text) {
            type = value;
            return true;
        }
    }
    return false;
}

template <typename T, typename Table>
std::string toName(const Table& table, T type) {
    for (const auto& [value, text] : table) {
        if (value == type) return text;
    }
    // Reached for Button_Default or for any integer cast to one of the enums that has no table
    // entry.
    return std::string();
}

}  // namespace

bool buttonTypeFromName(const std::string& name, Button_Type& type) {
    return fromName(buttonNames, name, type);
}

bool iconTypeFromName(const std::string& name, Icon_Type& type) {
    return fromName(iconNames, name, type);
}

std::string buttonTypeName(Button_Type type) {
    return toName(buttonNames, type);
}

std::string iconTypeName(Icon_Type type) {
    return toName(iconNames, type);
}

}  // namespace ornGui
