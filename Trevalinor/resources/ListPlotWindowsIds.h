#pragma once

// Dialog (and page) 1015 "List Active Plot Windows".
namespace ListPlotWindowsIds {
constexpr int Dialog = 1015, CloseSelected = 1016, SelectedCount = 1017, SelectedNames = 1018,
              WindowList = 1019, ListLabel = 6103, SelectedLabel = 6105;
}
