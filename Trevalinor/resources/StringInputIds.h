#pragma once

// Dialog 921 "Enter Label": the one-line text entry.
namespace StringInputIds {
constexpr int Dialog = 921, Edit = 922, Prompt = 923;
}
