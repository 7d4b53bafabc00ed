#pragma once

// Dialog 3095 "Change Plot/Dataset Name": a name shown in a static and an edit.
namespace ChooseNameIds {
constexpr int Dialog = 3095, OldName = 801, NameEdit = 922, Prompt = 923;
}
