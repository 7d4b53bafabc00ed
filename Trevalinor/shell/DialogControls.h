#pragma once

// The control helpers every dialog, page and option mix-in uses to read and
// set its controls: check states, texts, list and combo selections, and lists
// filled from and read into lists of strings. They hide the difference
// between single- and multiple-selection list boxes. Texts are read whole
// into std::string; only the limits the controls themselves set apply. A null
// control reads as empty and ignores what is set.

#include <list>
#include <string>

#include "platform/owl/Controls.h"

// Shows an error message box with the title, the message and one "Ok".
void NotifyError(const std::string& title, const std::string& message);

bool GetCheckBoxState(const owl::TCheckBox* box);
void SetCheckBoxState(owl::TCheckBox* box, bool checked);
void EnableControl(owl::TWindow* control, bool enable);
void ShowControl(owl::TWindow* control, bool show);
void SetControlText(owl::TWindow* control, const char* text);
void SetControlText(owl::TWindow* control, const std::string& text);
// The window text, at most count - 1 characters; true when not empty.
bool GetControlText(const owl::TWindow* control, std::string& text, int count);
// The whole window text; true when not empty.
bool GetControlText(const owl::TWindow* control, std::string& text);
void SetListBoxSelIndex(owl::TListBox* box, int index);
void SetComboBoxSelIndex(owl::TComboBox* box, int index);
void SetComboBoxText(owl::TComboBox* box, const std::string& text);
bool GetComboBoxText(const owl::TComboBox* box, std::string& text);
void SelectListBoxStrings(owl::TListBox* box, const std::list<std::string>& strings);
void FillListBox(owl::TListBox* box, const std::list<std::string>& strings);
void FillListBoxData(owl::TListBoxData* data, const std::list<std::string>& strings);
void FillComboBox(owl::TComboBox* box, const std::list<std::string>& strings);
bool GetListBoxSelString(const owl::TListBox* box, std::string& text);
bool GetComboBoxStrings(const owl::TComboBox* box, std::list<std::string>& strings);
bool GetListBoxSelStrings(const owl::TListBox* box, std::list<std::string>& strings);
