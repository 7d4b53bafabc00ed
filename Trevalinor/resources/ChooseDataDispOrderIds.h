#pragma once

// Dialog 1080 "Choose Data Display Headings": the "Column Order" page of the
// data display options sheet.
namespace ChooseDataDispOrderIds {
constexpr int Dialog = 1080;
constexpr int StandardChoices = 1081, GroupChoices = 1087, Headings = 1082;
constexpr int Add = 1083, Remove = 1084, Up = 1085, Down = 1086;
constexpr int StandardLabel = 6111, GroupLabel = 6112, HeadingsLabel = 6113;
}  // namespace ChooseDataDispOrderIds
