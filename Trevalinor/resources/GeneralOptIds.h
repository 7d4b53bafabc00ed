#pragma once

// Dialog 875 "General Options": how data are entered and what happens to
// datasets and windows as they open and close.
namespace GeneralOptIds {
constexpr int Dialog = 875;
constexpr int EntryByDialog = 879, EntryByText = 878;
constexpr int DisplayOnOpen = 920, CloseDatasetOnClose = 880, PromptSaveOnClose = 881;
constexpr int EntryGroup = 6082, DatasetGroup = 6083;
}  // namespace GeneralOptIds
