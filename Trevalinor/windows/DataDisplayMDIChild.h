#pragma once

// TDataDisplayMDIChild: the MDI child that shows one dataset as a table, one
// row per datum in the dataset's order and one column per field its display
// settings choose. It keeps its own display settings and colours, builds its
// caption from the dataset's name and the strike convention, keeps the
// grid's selection in step with the core's selection, sorts the dataset when
// a heading is clicked, offers a context menu, and passes the commands that
// work on the whole dataset on to the MDI client.
//
// Editing (DataDisplayMDIChildEditing.cpp): data are added and changed
// through the Enter Data dialog, whose Apply comes back as 511, and deleted
// after a question. The clipboard (DataDisplayMDIChildClipboard.cpp): a
// copy puts the selected rows on the clipboard as text and, for pasting
// into a data window, in the program's own format; a paste adds them (or
// plain text from elsewhere) to this dataset. Dragging rows onto another
// data window copies and pastes them. Printing
// (DataDisplayMDIChildPrinting.cpp): the table laid out for the paper
// (PrintedTable) over as many pages as it takes, with the window's title and
// the headings on each.
//
// Rows stand for data by id (DataTableRows): what a row shows, and what an
// operation on a selected row acts on, is the datum whose id the row holds,
// whatever happened to the dataset's order meanwhile. The rows are built
// afresh at every full refill (UpdateDisplay with no datum), which the client
// runs in every data window of a dataset after a change to it.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/windows/DataTableRows.h"
#include "Trevalinor/windows/WinDataDisplayParams.h"
#include "Trevalinor/windows/WinGeoDataParams.h"
#include "platform/owl/Gdi.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/GeoDataChanged.h"
#include "tlCore/data/GeoDataId.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/DataDisplayColors.h"

class PrintedTable;
class TCustomDisplayBrowse;
class TEnterDataDlg;

namespace kxCore {
class Data;
class GeoData;
}  // namespace kxCore

class TDataDisplayMDIChild : public TGenericMDIChild {
public:
    // The grid's child id.
    static constexpr int Grid_Id = 1095;

    TDataDisplayMDIChild(TTalvioMDIClient& client, const kxCore::DatasetId& dataset,
                         const kxCore::DataDisplayParams& display,
                         const kxCore::DataDisplayColors& colors, const kxCore::DocumentId& id,
                         owl::TModule* module = nullptr);
    ~TDataDisplayMDIChild() override;

    // The generic window's slots.
    void Refresh() override;
    bool Print(owl::TPrinter* printer) override;
    bool QuerySave() override;
    std::string GetTitle() override;
    void SetTitle(const std::string& title) override;
    bool UsesDataset(const kxCore::DatasetId& id) override;
    kxCore::DatasetId GetDatasetId() override;
    TWindowKind GetWindowKind() override;
    bool CanClose() override;

    // With no datum, every row afresh from the dataset (the selection that
    // RememberedSelection names is selected again); with a datum, its row
    // rewritten (rewrite: the row EditRow) or appended.
    void UpdateDisplay(const std::shared_ptr<kxCore::GeoData>& datum = nullptr,
                       bool rewrite = false);
    // A copy of params; with rebuild, new headings and rows too.
    void SetDisplayParams(const kxCore::DataDisplayParams& params, bool rebuild);
    const WinDataDisplayParams& GetDisplayParams() const { return Display; }
    void SetDisplayColors(const kxCore::DataDisplayColors& colors);
    const kxCore::DataDisplayColors* GetDisplayColors() const { return &Colors; }
    // -1 without a grid.
    int SetDisplayFont(std::shared_ptr<owl::TFont> font);
    // The grid's font; false without a grid.
    bool GetDisplayFont(owl::TLogFont& font) const;

    int GetSelCount() const;
    // The selected rows in ascending order; false (and none) without a grid.
    bool GetSelectedRows(std::vector<unsigned>& rows) const;
    // The ids of the data in the selected rows, in row order.
    bool GetSelectedIds(std::vector<kxCore::GeoDataId>& ids) const;
    // The selected rows' data become the core's selection of that kind.
    void UpdateSelection(kxCore::SelectionManager::Selection_Type kind);
    // Selects exactly the rows of the data the core holds as selected.
    void ShowSelection();

    void SetColumnHeadings();
    void UpdateCaption(const std::string& title);
    // Widens the window to its columns (never narrows it).
    void FitWindowToColumns();

    TCustomDisplayBrowse* GetGrid() const { return Grid; }
    const DataTableRows& GetRows() const { return Rows; }

    // --- Editing ---
    // Add Data on a window just opened on a new dataset (which has no file).
    void AddDataToNewDataset();
    // The entry parameters for a new datum: fields empty, the dataset's
    // stations and the type and slip labels offered.
    void InitEntryParams();
    // The entry parameters from a datum; false (after saying so) without one.
    bool LoadEntryParams(const std::shared_ptr<kxCore::GeoData>& datum);
    // Runs the Enter Data dialog (kept for the next run unless release);
    // true when Apply was pressed in the run.
    bool RunEnterDataDlg(bool release);
    void ReleaseEnterDataDlg();

    // --- Printing ---
    int GetPageCount(owl::TDC& dc, const owl::TRect& page) override;
    void PaintPage(owl::TDC& dc, int page, owl::TRect& rect) override;

    // Ids to select again at the next full refill.
    std::set<kxCore::GeoDataId> RememberedSelection;
    // The row of the datum being edited singly; -1 when none.
    int EditRow = -1;
    // What the Enter Data dialog shows and fills, and the fields its last
    // Apply changed.
    WinGeoDataParams EntryParams;
    kxCore::GeoDataChanged ChangedFields;
    std::shared_ptr<TEnterDataDlg> EnterDataDlg;
    // An edit of selected data is running; the datum loaded is a result
    // datum; several rows were selected; they all get the same values.
    bool Editing = false;
    bool SpecialDatum = false;
    bool MultipleRows = false;
    bool SameValuesForAll = false;

protected:
    void SetupWindow() override;
    void EvSize(owl::uint sizeType, const owl::TSize& size) override;
    void EvLButtonDown(owl::uint modKeys, const owl::TPoint& point) override;
    void EvRButtonDown(owl::uint modKeys, const owl::TPoint& point) override;

    void CmSelectAll();
    void CmInvertSelection();
    void CmDeselectAll();
    void CmUpdateSelCount();
    void CmAutoSetColumnWidths();
    void CmPassToClient(int id);
    void CePassToClient(owl::TCommandEnabler& ce);
    void LvnColumnClick(owl::TLwNotify& info);
    void LvnItemChanged(owl::TLwNotify& info);

    // Editing, the clipboard, dragging.
    void CmAddData();
    void CmEnterDataApply();
    void CmEditSelected();
    void CmDeleteSelected();
    void CmEditCut();
    void CmEditCopy();
    void CmEditPaste();
    void CmCreateAttribute();
    void LvnBeginDrag(owl::TLwNotify& info);
    void EvLButtonDblClk(owl::uint modKeys, const owl::TPoint& point) override;
    void EvLButtonUp(owl::uint modKeys, const owl::TPoint& point) override;

private:
    void ShowContextMenu(const owl::TPoint& screenPoint);
    // Whether choosing the command here would do something.
    bool CommandAvailable(int id);
    void Notify(const std::string& title, const std::string& message) const;

    // No edit running: edit row -1, every edit flag off.
    void ResetEditState();
    // Apply of the Enter Data dialog on the edit row's datum, or on every
    // selected datum (merge: each keeps its own values where nothing was
    // typed). False after saying why.
    bool ModifyEditRow(kxCore::Data& data);
    bool ModifySelected(kxCore::Data& data);
    // Copies the selected rows to the clipboard; false (the clipboard left
    // as it was) when nothing was copied.
    bool CopySelected();
    // Deletes the selected data, after asking when ask is set.
    void DeleteSelected(bool ask);
    // The table laid out for pages of page's size, in dc's selected font.
    const PrintedTable& LayOutTable(owl::TDC& dc, const owl::TRect& page, bool afresh);

    kxCore::DatasetId Dataset;
    WinDataDisplayParams Display;
    kxCore::DataDisplayColors Colors;
    TCustomDisplayBrowse* Grid = nullptr;
    DataTableRows Rows;
    std::unique_ptr<PrintedTable> PrintLayout;

    DECLARE_RESPONSE_TABLE(TDataDisplayMDIChild);
};
