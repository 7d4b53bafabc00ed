#pragma once

// TListViewCtrl: a report view (rows of text cells under column headings),
// each row with a 32-bit item value. It keeps the rows it is given
// (InsertItem, SetItemText), or in virtual mode it keeps none: it shows a
// number of rows and asks for a cell's text when it shows the cell, and for
// a row's item value when asked for it, so that rows cost nothing until they
// are seen.
//
// Notifications to the parent: LVN_ITEMCHANGED when the selection changes
// (also when code changes it), LVN_COLUMNCLICK with the column (iSubItem)
// when a heading is clicked, LVN_BEGINDRAG with the row (iItem) and the
// press point (ptAction) when the user starts dragging from a row; the drag
// is then the parent's (mouse capture, a TImageList picture). Mouse events
// over the rows reach the control's Ev... handlers, in the control's
// coordinates (the headings included).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/owl/Color.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Gdi.h"

namespace owl {

class TImageList;

// Alignment of a column's heading and cells.
constexpr int LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2;

class TListViewCtrl : public TControl {
public:
    using TCellText = std::function<std::string(int row, int column)>;
    using TItemValue = std::function<uint32(int row)>;

    TListViewCtrl(TWindow* parent, int resourceId, TModule* module = nullptr);
    TListViewCtrl(TWindow* parent, int id, int x, int y, int w, int h,
                  uint32 style = LVS_REPORT | LVS_SHOWSELALWAYS, TModule* module = nullptr);

    int InsertColumn(int index, const std::string& heading, int width, int format = LVCFMT_LEFT);
    bool DeleteColumn(int index);
    int GetColumnCount() const;
    std::string GetColumnText(int index) const;
    int GetColumnWidth(int index) const;
    void SetColumnWidth(int index, int width);

    // Kept rows. Appends (index -1) or inserts a row; returns its index.
    int InsertItem(const std::string& text, int index = -1, uint32 itemData = 0);
    bool SetItemText(int row, int column, const std::string& text);
    void SetItemData(int row, uint32 data);
    bool DeleteItem(int row);

    // Virtual mode from now on: the rows kept so far go, and cell texts and
    // item values come from text and value, called only for rows shown or
    // asked for.
    void SetVirtual(TCellText text, TItemValue value);
    bool IsVirtual() const;
    // Virtual mode: the number of rows. The rows are asked for afresh and
    // the selection is cleared.
    void SetItemCount(int count);
    // Shows rows first to last afresh (their texts changed).
    void RedrawItems(int first, int last);

    std::string GetItemText(int row, int column) const;
    uint32 GetItemData(int row) const;
    int GetItemCount() const;
    // Removes every row (virtual mode: the count becomes 0).
    bool DeleteAllItems();

    // Selection of whole rows.
    int GetSelectedCount() const;
    // The selected rows in ascending order.
    std::vector<int> GetSelIndexes() const;
    bool SetSel(int row, bool select);
    // Selects or deselects many rows at once (one LVN_ITEMCHANGED).
    void SetSel(const std::vector<int>& rows, bool select);
    void SelectAll(bool select);
    // Selects exactly the rows that were not selected.
    void InvertSelection();

    // The first row shown.
    int GetTopIndex() const;
    // Scrolls as little as makes the row wholly (or with partialOk, partly) seen.
    bool EnsureVisible(int row, bool partialOk = false);
    // The row's rectangle over all its cells, in the control's coordinates.
    bool GetItemRect(int row, TRect& rect) const;
    // A picture of the row as shown, for dragging; upLeft receives its
    // top-left corner in the control's coordinates. Null for a row not shown.
    std::unique_ptr<TImageList> CreateDragImage(int row, TPoint* upLeft) const;

    // The width of text in the control's font.
    int GetStringWidth(const std::string& text) const;
    void SetTextColor(const TColor& color);
    // The background of the control; SetTextBkColor, of the cells' texts.
    void SetBkColor(const TColor& color);
    void SetTextBkColor(const TColor& color);
    void SetDisplayFont(const TFont& font);
    TLogFont GetDisplayFont() const;

protected:
    bool Accepts(const QWidget* w) const override;
    TControlKind Kind() const override { return TControlKind::ListView; }
};

}  // namespace owl
