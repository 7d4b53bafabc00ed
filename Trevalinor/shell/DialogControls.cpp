/*
 * Provides thin wrappers over the owl controls that the dialogs use. Each wrapper tests its
 * pointer first, so a null control reads as empty or false and ignores writes. String lists move
 * in and out of list and combo boxes as std::list. The list-box readers go through GetSelIndexes,
 * so single- and multiple-selection boxes are read the same way.
 */
#include "Trevalinor/shell/DialogControls.h"

#include <vector>

#include "tlCore/data/ErrorManager.h"

void NotifyError(const std::string& title, const std::string& message) {
    // The error manager shows the box with a single button labelled "Ok".
    kxCore::ErrorManager::instance().notify(title, message, "Ok");
}

bool GetCheckBoxState(const owl::TCheckBox* box) {
    // Only the fully checked state counts, so an indeterminate box reads as false.
    return box && box->GetCheck() == owl::BF_CHECKED;
}

void SetCheckBoxState(owl::TCheckBox* box, bool checked) {
    if (box) box->SetCheck(checked ? owl::BF_CHECKED : owl::BF_UNCHECKED);
}

void EnableControl(owl::TWindow* control, bool enable) {
    if (control) control->EnableWindow(enable);
}

void ShowControl(owl::TWindow* control, bool show) {
    if (control) control->ShowWindow(show ? owl::SW_SHOWNORMAL : owl::SW_HIDE);
}

void SetControlText(owl::TWindow* control, const char* text) {
    // A null C string is set as an empty text.
    SetControlText(control, std::string(text ? text : ""));
}

void SetControlText(owl::TWindow* control, const std::string& text) {
    if (control) control->SetWindowText(text);
}

bool GetControlText(const owl::TWindow* control, std::string& text, int count) {
    GetControlText(control, text);
    // count works like the size of a character buffer with its terminator: count 10 keeps 9
    // characters, and a count of 0 or below empties the text.
    std::size_t keep = count > 0 ? std::size_t(count - 1) : 0;
    if (text.size() > keep) text.resize(keep);
    return !text.empty();
}

bool GetControlText(const owl::TWindow* control, std::string& text) {
    text = control ? control->GetWindowText() : std::string();
    return !text.empty();
}

void SetListBoxSelIndex(owl::TListBox* box, int index) {
    if (!box) return;
    // index is used only on a single-selection box; a multiple-selection box is always sent -1
    // instead.
    box->SetSelIndex(box->IsMultipleSel() ? -1 : index);
}

void SetComboBoxSelIndex(owl::TComboBox* box, int index) {
    if (box) box->SetSelIndex(index);
}

void SetComboBoxText(owl::TComboBox* box, const std::string& text) {
    // An empty text changes nothing, so the box keeps its current selection and edit text.
    if (!box || text.empty()) return;
    // The matching item is selected first, searching from item 0. The edit text is then set whole,
    // so it shows even when no item matches.
    box->SetSelString(text, 0);
    box->SetText(text);
}

bool GetComboBoxText(const owl::TComboBox* box, std::string& text) {
    return GetControlText(box, text);
}

void SelectListBoxStrings(owl::TListBox* box, const std::list<std::string>& strings) {
    if (!box) return;
    for (const auto& s : strings) {
        // Strings not found exactly are skipped. In a single-selection box each found string
        // replaces the previous choice, so the last one found stays selected.
        int index = box->FindStringExact(s, 0);
        if (index < 0) continue;
        if (box->IsMultipleSel()) {
            box->SetSel(index, true);
        } else {
            box->SetSelIndex(index);
        }
    }
}

void FillListBox(owl::TListBox* box, const std::list<std::string>& strings) {
    if (!box) return;
    // The old items are removed before the new ones are added in list order.
    box->ClearList();
    for (const auto& s : strings) box->AddString(s);
}

void FillListBoxData(owl::TListBoxData* data, const std::list<std::string>& strings) {
    if (!data) return;
    data->Clear();
    // The false adds each string unselected.
    for (const auto& s : strings) data->AddString(s, false);
}

void FillComboBox(owl::TComboBox* box, const std::list<std::string>& strings) {
    if (!box) return;
    // The edit text is emptied as well as the list, so no old text stays in the box.
    box->SetText("");
    box->ClearList();
    for (const auto& s : strings) box->AddString(s);
}

bool GetListBoxSelString(const owl::TListBox* box, std::string& text) {
    text.clear();
    if (!box) return false;
    std::vector<int> selected;
    // With nothing selected the result is false and text stays empty. Otherwise only the first
    // selected string is returned.
    if (box->GetSelIndexes(selected) < 1) return false;
    text = box->GetString(selected.front());
    return !text.empty();
}

bool GetComboBoxStrings(const owl::TComboBox* box, std::list<std::string>& strings) {
    strings.clear();
    if (!box || box->GetCount() == 0) return false;
    for (int i = 0; i < box->GetCount(); ++i) {
        std::string s = box->GetString(i);
        // Empty items are skipped, so strings may hold fewer entries than the box has items.
        if (!s.empty()) strings.push_back(s);
    }
    return !strings.empty();
}

bool GetListBoxSelStrings(const owl::TListBox* box, std::list<std::string>& strings) {
    strings.clear();
    if (!box) return false;
    std::vector<int> selected;
    if (box->GetSelIndexes(selected) < 1) return false;
    for (int i : selected) {
        std::string s = box->GetString(i);
        // Empty selected items are dropped here too, so the result is true only when some selected
        // item has text.
        if (!s.empty()) strings.push_back(s);
    }
    return !strings.empty();
}
