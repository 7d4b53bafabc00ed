#pragma once

// The dialog controls: static text, edit, push button, check box, radio
// button, group box, combo box, list box (with its transfer data), slider and
// gauge. Texts cross as std::string. A text limit counts a terminating null,
// as the controls' own limits do: a limit of n lets a person type at most
// n - 1 characters, and 0 means none. An edit's or combo's limit bounds
// typing and pasting only: text set by code and entries picked from a list
// are kept whole. A static's limit cuts the text it is given.

#include <string>
#include <vector>

#include "platform/owl/Control.h"

namespace owl {

class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int resourceId, uint textLimit = 0, TModule* module = nullptr);
    void SetText(const std::string& text);
    std::string GetText() const { return GetWindowText(); }
    void SetWindowText(const std::string& text) override { SetText(text); }
    uint GetTextLimit() const { return TextLimit; }
    // Transfers to and from *target when TransferData runs.
    void SetTransferBuffer(std::string* target) { Transfer = target; }
    void TransferData(TTransferDirection direction) override;

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::Static; }

private:
    uint TextLimit;
    std::string* Transfer = nullptr;
};

class TEdit : public TControl {
public:
    TEdit(TWindow* parent, int resourceId, uint textLimit = 0, TModule* module = nullptr);
    TEdit(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h,
          uint textLimit = 0, bool multiline = false, TModule* module = nullptr);

    void SetText(const std::string& text);
    std::string GetText() const { return GetWindowText(); }
    int GetTextLen() const { return static_cast<int>(GetText().size()); }
    void SetWindowText(const std::string& text) override { SetText(text); }
    void LimitText(uint textLimit);
    uint GetTextLimit() const { return TextLimit; }
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    bool IsMultiLine() const;
    int GetNumLines() const;
    // Character positions; end is one past the last selected.
    void SetSelection(int start, int end);
    void GetSelection(int& start, int& end) const;
    // Replaces the selection with text.
    void Insert(const std::string& text);
    void Paste();
    void Clear() { SetText(""); }
    void SetTransferBuffer(std::string* target) { Transfer = target; }
    void TransferData(TTransferDirection direction) override;

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::Edit; }
    void Bound() override;

private:
    uint TextLimit;
    std::string* Transfer = nullptr;
};

class TButton : public TControl {
public:
    TButton(TWindow* parent, int resourceId, TModule* module = nullptr);

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::PushButton; }
};

class TGroupBox : public TControl {
public:
    TGroupBox(TWindow* parent, int resourceId, TModule* module = nullptr);

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::GroupBox; }
};

class TCheckBox : public TControl {
public:
    TCheckBox(TWindow* parent, int resourceId, TGroupBox* group = nullptr,
              TModule* module = nullptr);
    // BF_UNCHECKED, BF_CHECKED or BF_GRAYED (indeterminate).
    int GetCheck() const;
    void SetCheck(int state);
    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }
    bool IsChecked() const { return GetCheck() == BF_CHECKED; }
    void SetTransferBuffer(uint16* target) { Transfer = target; }
    void TransferData(TTransferDirection direction) override;

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::AutoCheckBox; }

private:
    uint16* Transfer = nullptr;
};

class TRadioButton : public TCheckBox {
public:
    TRadioButton(TWindow* parent, int resourceId, TGroupBox* group = nullptr,
                 TModule* module = nullptr);

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::AutoRadioButton; }
};

// Lists shared by list and combo boxes: case-insensitive searches that start
// after startIndex and wrap to the beginning (startIndex -1: from the start).
class TComboBox : public TControl {
public:
    TComboBox(TWindow* parent, int resourceId, uint textLimit = 0, TModule* module = nullptr);

    int AddString(const std::string& text);  // sorted into place with CBS_SORT
    int InsertString(const std::string& text, int index);
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    int GetStringLen(int index) const { return static_cast<int>(GetString(index).size()); }
    int GetSelIndex() const;
    // Selects index; -1 clears the selection.
    int SetSelIndex(int index);
    int FindString(const std::string& prefix, int startIndex) const;
    int FindStringExact(const std::string& text, int startIndex) const;
    // Selects the first entry after startIndex (wrapping) that begins with
    // prefix; CB_ERR and no change when none does.
    int SetSelString(const std::string& prefix, int startIndex);
    // The edit text, or for a drop-down list the selected entry's text.
    std::string GetText() const { return GetWindowText(); }
    int GetTextLen() const { return static_cast<int>(GetText().size()); }
    // Sets the edit text; a drop-down list selects the entry equal to text
    // (ignoring case) and keeps its selection when there is none.
    void SetText(const std::string& text);
    void SetWindowText(const std::string& text) override { SetText(text); }
    void Clear() { SetText(""); }
    bool IsDropDownList() const;

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::ComboBox; }
    void Bound() override;

private:
    uint TextLimit;
};

// The contents and selection of a list box, for transfers.
class TListBoxData {
public:
    void AddString(const std::string& text, bool isSelected = false);
    void Clear() {
        Strings.clear();
        SelIndices.clear();
    }
    void ResetSelections() { SelIndices.clear(); }
    int GetSelCount() const { return static_cast<int>(SelIndices.size()); }
    std::string GetSelString(int index = 0) const;
    void Select(int index);
    void SelectString(const std::string& text);

    std::vector<std::string> Strings;
    std::vector<int> SelIndices;
};

class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int resourceId, TModule* module = nullptr);

    int AddString(const std::string& text);  // sorted into place with LBS_SORT
    int InsertString(const std::string& text, int index);
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    int GetStringLen(int index) const { return static_cast<int>(GetString(index).size()); }
    bool IsMultipleSel() const { return (Style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    // Single selection: the selected index or -1 (LB_ERR on a multiple box).
    int GetSelIndex() const;
    // Single selection: selects index, -1 clears. Multiple: -1 clears all,
    // any other index is refused with LB_ERR.
    int SetSelIndex(int index);
    int GetSelCount() const;
    // The selected indexes in ascending order.
    int GetSelIndexes(std::vector<int>& indexes) const;
    // Multiple selection: selects or deselects one entry (-1: all).
    int SetSel(int index, bool select);
    int FindString(const std::string& prefix, int startIndex) const;
    int FindStringExact(const std::string& text, int startIndex) const;
    int SetSelString(const std::string& prefix, int startIndex);
    int GetTopIndex() const;
    void SetTransferBuffer(TListBoxData* target) { Transfer = target; }
    void TransferData(TTransferDirection direction) override;

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::ListBox; }

private:
    TListBoxData* Transfer = nullptr;
};

class TSlider : public TControl {
public:
    TSlider(TWindow* parent, int resourceId, TModule* module = nullptr);
    void SetRange(int min, int max, bool redraw = true);
    void GetRange(int& min, int& max) const;
    // Ticks every tickGap; with snap a position moves in whole gaps.
    void SetRuler(int tickGap, bool snap = false);
    void SetPosition(int position, bool redraw = true);
    int GetPosition() const;

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::Slider; }
};

class THSlider : public TSlider {
public:
    using TSlider::TSlider;
};

class TGauge : public TControl {
public:
    TGauge(TWindow* parent, int resourceId, TModule* module = nullptr);
    void SetRange(int min, int max);
    void SetStep(int step) { Step = step; }
    void SetValue(int value);
    int GetValue() const;
    void StepIt() { SetValue(GetValue() + Step); }

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::Gauge; }

private:
    int Step = 10;
};

}  // namespace owl
