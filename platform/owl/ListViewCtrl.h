#pragma once

// TListViewCtrl: a report view (rows of text cells under column headings),
// each row with a 32-bit item value. Selecting rows, clicking a heading and
// changing the selection notify the parent (LVN_ITEMCHANGED,
// LVN_COLUMNCLICK); the selection changes also when code changes it.

#include <string>
#include <vector>

#include "platform/owl/Color.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Gdi.h"

namespace owl {

class TListViewCtrl : public TControl {
public:
    TListViewCtrl(TWindow* parent, int resourceId, TModule* module = nullptr);
    TListViewCtrl(TWindow* parent, int id, int x, int y, int w, int h,
                  uint32 style = LVS_REPORT | LVS_SHOWSELALWAYS, TModule* module = nullptr);

    int InsertColumn(int index, const std::string& heading, int width);
    bool DeleteColumn(int index);
    int GetColumnCount() const;
    std::string GetColumnText(int index) const;
    int GetColumnWidth(int index) const;
    void SetColumnWidth(int index, int width);

    // Appends (index -1) or inserts a row; returns its index.
    int InsertItem(const std::string& text, int index = -1, uint32 itemData = 0);
    bool SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    uint32 GetItemData(int row) const;
    void SetItemData(int row, uint32 data);
    int GetItemCount() const;
    bool DeleteItem(int row);
    bool DeleteAllItems();

    int GetSelectedCount() const;
    std::vector<int> GetSelIndexes() const;
    bool SetSel(int row, bool select);
    void SelectAll(bool select);
    int GetTopIndex() const;
    bool EnsureVisible(int row, bool partialOk = false);
    int GetStringWidth(const std::string& text) const;
    void SetTextColor(const TColor& color);
    void SetBkColor(const TColor& color);
    void SetDisplayFont(const TFont& font);

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::ListView; }
};

}  // namespace owl
