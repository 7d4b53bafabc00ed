#pragma once

// Dialog 1065 "Select Attributes/Groups"; its two lists are also those of the
// Enter Data dialog (500), which derives from it.
namespace AttrDisplayIds {
constexpr int Dialog = 1065;
constexpr int Attributes = 1066, Groups = 1067;
constexpr int AttributesBox = 6109, GroupsBox = 6110, Note = 801;
}  // namespace AttrDisplayIds
