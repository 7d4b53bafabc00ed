#pragma once

// Dialog 976 "Enter Data (Text Entry)": the text buffer that typed, pasted
// or imported column text is read from. Dialog 951 "Error Report" reuses its
// edit, buttons and handlers.
namespace TextEntryIds {
constexpr int Dialog = 976;
constexpr int Buffer = 979, Import = 955, Export = 956, SetFormat = 977, Paste = 24324;
constexpr int Prompt = 6101, Hint = 6102;
}  // namespace TextEntryIds
