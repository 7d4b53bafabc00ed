// Dialog 300 "Define Custom Format": the column kinds, delimiters and
// parsing options of column text, under a preview of the first lines.

#include "Trevalinor/resources/CustomFormatIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::Absolute;
using owl::TLayout::EndGroup;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
// Every column combo is a drop-down list, so a column's kind can only be picked from its list.
constexpr owl::uint32 List = owl::CBS_DROPDOWNLIST;

// The kind of column n (0 to 11), six columns to a row; the last two are
// hidden.
owl::TControlTemplate ColumnCombo(int n) {
    // Columns[n] maps the index to the column's id, so n must be 0 to 11. A remainder of 0 starts
    // a row: n 0 and n 6 begin rows, while n 7 gives 7 % 6 = 1 and goes beside n 6. Each combo is
    // 60 wide.
    return {CustomFormatIds::Columns[n],
            TControlKind::ComboBox,
            "",
            List,
            n >= 10,
            n % 6 ? SameRow : 0u,
            0,
            0,
            60};
}

// The preview and the column combos come first, then the delimiters and options. The export-only
// controls are in the template but hidden.
std::vector<owl::TControlTemplate> Controls() {
    // The preview is a custom control 460 by 110 inside the 475-wide dialog. PreviewError is
    // multiline and read-only, and it is placed Absolute at 10, 24 instead of in the flowing
    // layout.
    std::vector<owl::TControlTemplate> controls = {
        {CustomFormatIds::SourceName, TControlKind::Static, ""},
        {CustomFormatIds::Preview, TControlKind::Custom, "", 0, false, 0, 0, 0, 460, 110},
        // Over the grid's place, shown only when the preview fails.
        {CustomFormatIds::PreviewError, TControlKind::Edit, "",
         owl::ES_MULTILINE | owl::ES_READONLY, true, Absolute, 10, 24, 300, 24},
        {CustomFormatIds::ColumnsGroup, TControlKind::GroupBox, "Data type of each column"}};
    // Adds one combo per entry of Columns, in column order. ColumnCount has to match the array's
    // size.
    for (int n = 0; n < CustomFormatIds::ColumnCount; ++n) controls.push_back(ColumnCombo(n));
    // The import delimiter boxes share one row through SameRow, with the hidden ExportDelimiter
    // combo last on that row. WS_GROUP on ExportAsList makes it and ExportUnderHeadings their own
    // radio pair.
    const std::vector<owl::TControlTemplate> rest = {
        {CustomFormatIds::DelimitersGroup, TControlKind::GroupBox, "Column delimeters"},
        {CustomFormatIds::Tab, TControlKind::AutoCheckBox, "Tab"},
        {CustomFormatIds::Space, TControlKind::AutoCheckBox, "Space", 0, false, SameRow},
        {CustomFormatIds::Comma, TControlKind::AutoCheckBox, "Comma", 0, false, SameRow},
        {CustomFormatIds::Colon, TControlKind::AutoCheckBox, "Colon", 0, false, SameRow},
        {CustomFormatIds::Semicolon, TControlKind::AutoCheckBox, "Semicolon", 0, false, SameRow},
        {CustomFormatIds::Period, TControlKind::AutoCheckBox, "Period", 0, false, SameRow},
        {CustomFormatIds::ExportDelimiter, TControlKind::ComboBox, "", List, true, SameRow, 0, 0,
         50},
        {CustomFormatIds::OptionsGroup, TControlKind::GroupBox, "Options", 0, false, SameRow},
        {CustomFormatIds::MergeDelimiters, TControlKind::AutoCheckBox,
         "Treat multiple delimeters as one"},
        {CustomFormatIds::SkipWhiteSpace, TControlKind::AutoCheckBox, "Skip white spaces"},
        {CustomFormatIds::QueryNewAttribute, TControlKind::AutoCheckBox, "Query on new attribute"},
        {CustomFormatIds::SuppressErrors, TControlKind::AutoCheckBox, "Suppress error reporting"},
        {CustomFormatIds::ExportRhr, TControlKind::AutoCheckBox, "Export using RHR", 0, true},
        {CustomFormatIds::ExportAttributes, TControlKind::AutoCheckBox, "Export all attributes", 0,
         true},
        {CustomFormatIds::ExportAsList, TControlKind::AutoRadioButton, "Export as list",
         owl::WS_GROUP, true},
        {CustomFormatIds::ExportUnderHeadings, TControlKind::AutoRadioButton,
         "Export under column headings", 0, true},
        {CustomFormatIds::AdvancedOptions, TControlKind::PushButton, "Choose advanced options...",
         0, true, InBody | EndGroup},
        {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
        {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}};
    // The remaining rows go after the combos, which keeps the preview, columns, delimiters order
    // of the layout.
    controls.insert(controls.end(), rest.begin(), rest.end());
    return controls;
}

// Registered while this variable is initialized, at 475 by 250.
const bool customFormatDialogRegistered = owl::RegisterDialogTemplate(
    {CustomFormatIds::Dialog, "Define Custom Format", 475, 250, Controls()});
}  // namespace
