#pragma once

// Dialog 1045 "Modify Data Attribute": one attribute or group label. Its edit
// and prompt are those of the string input dialog (StringInputIds).
namespace ModifyDataAttrIds {
constexpr int Dialog = 1045;
}  // namespace ModifyDataAttrIds
