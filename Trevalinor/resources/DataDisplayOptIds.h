#pragma once

// Dialog 960 "Data Display Options": the "Display Options" page of the data
// display options sheet.
namespace DataDisplayOptIds {
constexpr int Dialog = 960;
constexpr int Rhr = 876, RakeAsEntered = 972, RakeInRhr = 973, TrendPlungeWithRake = 974,
              MaintainWidths = 102;
constexpr int TextFont = 967, WindowColor = 961, TextColor = 962, HeaderColor = 971;
constexpr int OptionsGroup = 6093, FontColorGroup = 6094, Separator1 = 6095, Separator2 = 6096;
}  // namespace DataDisplayOptIds
