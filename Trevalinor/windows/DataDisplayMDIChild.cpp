/*
 * Shows one dataset in a virtual grid and handles the window's own commands: selection, column
 * widths, sorting by a clicked heading, the context menu and closing. SetupWindow creates the
 * grid, which pulls each cell's text and item data through callbacks into Rows, the map from row
 * numbers to datum ids. Every method that touches the grid checks for it first, so calls before
 * SetupWindow or after destruction do nothing. Dataset changes arrive through UpdateDisplay, which
 * refills, rewrites or appends rows and then brings the column and window widths into step.
 * Commands that act on the whole dataset go to the MDI client, which also decides whether they are
 * enabled.
 */
#include "Trevalinor/windows/DataDisplayMDIChild.h"

#include <algorithm>

#include "Trevalinor/dialogs/dataentry/EnterDataDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/PrintedTable.h"
#include "ornShared/FloatToInt.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/Menu.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/SortByField.h"
#include "tlCore/files/kxTokenList.h"

namespace {

using kxCore::SelectionManager;

// The window's first size; it widens to its columns.
constexpr int Initial_Width = 640, Initial_Height = 420;

// Commands the window passes on to the client as they come.
constexpr int CM_DATAWINDOWPLOT = 1308;

}  // namespace

// Several command ids share a handler; the EV_COMMAND_AND_ID entries hand the id to
// CmPassToClient, so one method forwards them all.
DEFINE_RESPONSE_TABLE1(TDataDisplayMDIChild, TGenericMDIChild)
EV_COMMAND(CM_SELECTALL, CmSelectAll), EV_COMMAND(CM_SELECTALLROWS, CmSelectAll),
    EV_COMMAND(CM_INVERTSELECTION, CmInvertSelection), EV_COMMAND(CM_DESELECTALL, CmDeselectAll),
    EV_COMMAND(CM_UPDATESELCOUNT, CmUpdateSelCount),
    EV_COMMAND(CM_AUTOCOLUMNWIDTHS, CmAutoSetColumnWidths),
    EV_COMMAND_AND_ID(CM_DISPLAYOPTIONS, CmPassToClient),
    EV_COMMAND_AND_ID(CM_COMPUTEANGLE, CmPassToClient),
    EV_COMMAND_AND_ID(CM_INTERSECTIONLINE, CmPassToClient),
    EV_COMMAND_AND_ID(CM_DECIMATE, CmPassToClient), EV_COMMAND_AND_ID(CM_ANALYZE, CmPassToClient),
    EV_COMMAND_AND_ID(CM_DATAWINDOWMENU, CmPassToClient),
    EV_COMMAND_AND_ID(CM_PLOT, CmPassToClient),
    EV_COMMAND_AND_ID(CM_DATAWINDOWPLOT, CmPassToClient),
    EV_COMMAND_AND_ID(CM_ROTATE, CmPassToClient), EV_COMMAND_AND_ID(CM_SORT, CmPassToClient),
    EV_COMMAND_AND_ID(CM_SUBSET, CmPassToClient),
    EV_COMMAND_ENABLE(CM_DISPLAYOPTIONS, CePassToClient),
    EV_COMMAND_ENABLE(CM_COMPUTEANGLE, CePassToClient),
    EV_COMMAND_ENABLE(CM_INTERSECTIONLINE, CePassToClient),
    EV_COMMAND_ENABLE(CM_DECIMATE, CePassToClient), EV_COMMAND_ENABLE(CM_ANALYZE, CePassToClient),
    EV_COMMAND_ENABLE(CM_DATAWINDOWMENU, CePassToClient),
    EV_COMMAND_ENABLE(CM_PLOT, CePassToClient),
    EV_COMMAND_ENABLE(CM_DATAWINDOWPLOT, CePassToClient),
    EV_COMMAND_ENABLE(CM_ROTATE, CePassToClient), EV_COMMAND_ENABLE(CM_SORT, CePassToClient),
    EV_COMMAND_ENABLE(CM_SUBSET, CePassToClient),
    EV_LVN_COLUMNCLICK(TDataDisplayMDIChild::Grid_Id, LvnColumnClick),
    EV_LVN_ITEMCHANGED(TDataDisplayMDIChild::Grid_Id, LvnItemChanged),
    // Editing, the clipboard and dragging.
    EV_COMMAND(CM_ENTERDATAAPPLY, CmEnterDataApply), EV_COMMAND(CM_ADDDATA, CmAddData),
    EV_COMMAND(CM_ADDDATATOWINDOW, CmAddData), EV_COMMAND(CM_EDITSELECTED, CmEditSelected),
    EV_COMMAND(CM_MODIFYSELECTED, CmEditSelected), EV_COMMAND(CM_EDITSELECTIONKEY, CmEditSelected),
    EV_COMMAND(CM_EDITSELECTEDDATA, CmEditSelected),
    EV_COMMAND(CM_DELETESELECTED, CmDeleteSelected),
    EV_COMMAND(CM_DELETESELECTIONKEY, CmDeleteSelected), EV_COMMAND(CM_CUT, CmEditCut),
    EV_COMMAND(CM_COPYROWS, CmEditCopy), EV_COMMAND(CM_COPY, CmEditCopy),
    EV_COMMAND(CM_PASTE, CmEditPaste), EV_COMMAND(CM_CREATEATTRIBUTEWINDOW, CmCreateAttribute),
    EV_LVN_BEGINDRAG(TDataDisplayMDIChild::Grid_Id, LvnBeginDrag), END_RESPONSE_TABLE;

// Only the dataset id and copies of the settings and colours are stored here; the grid does not
// exist until SetupWindow.
TDataDisplayMDIChild::TDataDisplayMDIChild(TTalvioMDIClient& client,
                                           const kxCore::DatasetId& dataset,
                                           const kxCore::DataDisplayParams& display,
                                           const kxCore::DataDisplayColors& colors,
                                           const kxCore::DocumentId& id, owl::TModule* module)
    : TGenericMDIChild(client, id, nullptr, module),
      Dataset(dataset),
      Display(display),
      Colors(colors) {}

// The grid asks this window for its cells while it goes, so it goes first.
TDataDisplayMDIChild::~TDataDisplayMDIChild() {
    ReleaseEnterDataDlg();
    delete Grid;
    // Nulling the pointer makes every later grid check in this class return early during the rest
    // of destruction.
    Grid = nullptr;
}

void TDataDisplayMDIChild::Notify(const std::string& title, const std::string& message) const {
    kxCore::ErrorManager::instance().notify(title, message, "Ok");
}

// The grid is made before the frame's set-up shows the window: showing it
// activates it, and activation reads the grid's selection.
void TDataDisplayMDIChild::SetupWindow() {
    // Deleting a null pointer does nothing, so the first call is harmless; a repeated set-up
    // replaces the old grid.
    delete Grid;
    const owl::TRect client = GetClientRect();
    // Before the window is shown its client area can be empty, so the grid starts at 400 by 400 at
    // least and is fitted to the window after the base set-up.
    Grid = new TCustomDisplayBrowse(this, Grid_Id, 0, 0, std::max(client.Width(), 400),
                                    std::max(client.Height(), 400));
    Grid->Create();
    // The grid is virtual: it asks for each cell as it paints, and the lambda looks the dataset up
    // by id on each call, so it always reads the dataset's current state.
    Grid->SetVirtualRows(
        [this](int row, int column) {
            kxCore::DataManager& data = kxCore::DataManager::instance();
            return Rows.CellText(data.getDatasetFromId(Dataset).get(), Display, row, column);
        },
        [this](int row) { return static_cast<owl::uint32>(Rows.Id(row).data()); });
    // The base set-up runs only once the grid exists (see the comment above); the window is then
    // sized and the grid stretched to the new client area.
    TGenericMDIChild::SetupWindow();
    ResizeWindow(Initial_Width, Initial_Height);
    const owl::TRect area = GetClientRect();
    Grid->SetWindowPos(0, 0, area.Width(), area.Height());
    UpdateCaption(GetTitle());
    SetColumnHeadings();
    SetDisplayColors(Colors);
    Grid->Invalidate();
}

// The grid always fills the client area; before SetupWindow there is no grid, and only the base
// handler runs.
void TDataDisplayMDIChild::EvSize(owl::uint sizeType, const owl::TSize& size) {
    if (Grid) {
        const owl::TRect client = GetClientRect();
        Grid->SetWindowPos(0, 0, client.Width(), client.Height());
    }
    TGenericMDIChild::EvSize(sizeType, size);
}

// --- The window base's slots ---

void TDataDisplayMDIChild::Refresh() {
    UpdateDisplay();
}

bool TDataDisplayMDIChild::QuerySave() {
    // Yes saves, No closes without saving, and Cancel keeps the window open.
    const int answer = kxCore::ErrorManager::instance().query(
        "Dataset has changed", "Do you want to save the dataset?\n\"" + GetTitle() + "\"", "YesNo");
    if (answer == owl::IDCANCEL) return false;
    if (answer != owl::IDYES) return true;
    // A dataset without a file needs Save As, since plain Save has nowhere to write.
    SendCommandToClient(Untitled ? CM_SAVEAS : CM_SAVE);
    // A save that failed or was cancelled leaves the changes unsaved: the
    // window stays open rather than losing them.
    return !Changed;
}

std::string TDataDisplayMDIChild::GetTitle() {
    return kxCore::DataManager::instance().getDatasetDisplayName(Dataset, 0);
}

void TDataDisplayMDIChild::SetTitle(const std::string& title) {
    kxCore::DataManager::instance().setDatasetDisplayName(Dataset, title);
    UpdateCaption(GetTitle());
}

bool TDataDisplayMDIChild::UsesDataset(const kxCore::DatasetId& id) {
    // An invalid id never matches, even when this window's own Dataset is invalid too.
    return id.good() && id == Dataset;
}

kxCore::DatasetId TDataDisplayMDIChild::GetDatasetId() {
    return Dataset;
}

TWindowKind TDataDisplayMDIChild::GetWindowKind() {
    return TWindowKind::Data;
}

bool TDataDisplayMDIChild::CanClose() {
    TModalBracket bracket(Client);
    // The question comes only when there are unsaved changes and the display settings ask for it;
    // a refusal stops the close before the client is told the child is closing.
    if (Changed && Display.getQueryOnClose() && !QuerySave()) return false;
    SendCommandToClient(CM_CHILDCLOSING);
    return TGenericMDIChild::CanClose();
}

// --- Rows ---

void TDataDisplayMDIChild::UpdateDisplay(const std::shared_ptr<kxCore::GeoData>& datum,
                                         bool rewrite) {
    // Without a grid nothing is updated; Rows is not touched either.
    if (!Grid) return;
    kxCore::DataManager& data = kxCore::DataManager::instance();
    const kxCore::DataManager::DatasetPtr dataset = data.getDatasetFromId(Dataset);
    if (!datum) {
        // Full refill: rows are rebuilt from the dataset in its current order.
        Rows.Rebuild(dataset.get());
        std::vector<int> reselect;
        if (!RememberedSelection.empty()) {
            // Each id found is erased, so the walk stops as soon as every remembered id has its
            // row. Example: remembered {7, 9}, row ids [3, 7, 5, 9] gives reselect [1, 3]. Ids
            // with no row stay in the set.
            for (int row = 0; row < Rows.Count() && !RememberedSelection.empty(); ++row) {
                if (RememberedSelection.erase(Rows.Id(row)) != 0) reselect.push_back(row);
            }
        }
        Grid->SetRowCount(Rows.Count());
        if (!reselect.empty()) Grid->SelectRows(reselect, true);
        // New rows come without a selection (the grid says nothing of that).
        CmUpdateSelCount();
    } else if (rewrite) {
        // Rewrite: the datum argument is not read here; only the edit row is redrawn, and an
        // EditRow of -1 or one past the end redraws nothing.
        Rows.Forget();
        if (EditRow >= 0 && EditRow < Rows.Count()) Grid->RedrawItems(EditRow, EditRow);
    } else {
        // Append: the new datum's row goes at the end and the grid's virtual count grows by one.
        Rows.Append(*datum);
        Grid->SetRowCount(Rows.Count());
        CmUpdateSelCount();
    }
    // With maintained widths, columns are auto-sized after every kind of update; otherwise they
    // only widen, and only on a full refill.
    if (Display.getMaintainColumnWidths()) {
        Grid->AutoSizeColumns();
        FitWindowToColumns();
    } else if (!datum) {
        // No value is cut while the columns could show it: they widen to
        // the widest, and only the user narrows them.
        Grid->WidenColumns();
        FitWindowToColumns();
    }
}

void TDataDisplayMDIChild::SetDisplayParams(const kxCore::DataDisplayParams& params, bool rebuild) {
    // Rows.Forget runs in both paths before anything is redrawn or rebuilt.
    Display = params;
    Rows.Forget();
    UpdateCaption(GetTitle());
    if (rebuild) {
        SetColumnHeadings();
        UpdateDisplay();
    } else if (Grid) {
        // Without rebuild the headings and row count stay as they were, and every existing row is
        // redrawn under the new settings.
        Grid->RedrawItems(0, Rows.Count() - 1);
    }
}

void TDataDisplayMDIChild::SetDisplayColors(const kxCore::DataDisplayColors& colors) {
    // The colours are stored even without a grid; SetupWindow applies them once the grid exists.
    Colors = colors;
    if (!Grid) return;
    Grid->SetDisplayBackColor(Colors.getWindowBackgroundColor());
    Grid->SetDisplayTextColor(Colors.getTextColor());
    Grid->SetDisplayHeaderColor(Colors.getHeaderColor());
    Invalidate();
}

int TDataDisplayMDIChild::SetDisplayFont(std::shared_ptr<owl::TFont> font) {
    if (!Grid) return -1;
    Grid->SetDisplayFont(std::move(font));
    return 0;
}

bool TDataDisplayMDIChild::GetDisplayFont(owl::TLogFont& font) const {
    if (!Grid) return false;
    font = Grid->GetDisplayFont();
    return true;
}

void TDataDisplayMDIChild::SetColumnHeadings() {
    kxCore::kxTokenList headings(kxCore::DataDisplayParams::Max_Num_Columns);
    // On failure the warning shows (with or without a grid) and the old headings stay in place.
    if (!Display.columnStrings(headings, "Group : ")) {
        Notify("Display warning", "Warning : No valid column labels");
        return;
    }
    if (!Grid) return;
    Grid->SetColumnHeadings(headings, false);
    Rows.Forget();
    FitWindowToColumns();
}

void TDataDisplayMDIChild::UpdateCaption(const std::string& title) {
    // The caption tells which strike convention the grid shows, e.g. "Faults (displayed as RHR)".
    SetCaption(title + (Display.isRHR() ? " (displayed as RHR)" : " (displayed as entered)"));
}

void TDataDisplayMDIChild::FitWindowToColumns() {
    if (!Grid) return;
    // Ten percent beyond the columns' total, e.g. 800 pixels of columns gives a target of 880; the
    // window's outer width is compared, and a window already wide enough keeps its size.
    const int target = ornShared::FloatToInt_Global(Grid->GetTotalColumnWidth() * 1.1);
    const owl::TRect outer = GetWindowRect();
    if (outer.Width() < target) ResizeWindow(target, outer.Height());
}

// --- Selection ---

int TDataDisplayMDIChild::GetSelCount() const {
    // Zero when there is no grid.
    return Grid ? Grid->GetSelectedCount() : 0;
}

bool TDataDisplayMDIChild::GetSelectedRows(std::vector<unsigned>& rows) const {
    rows.clear();
    if (!Grid) return false;
    for (int row : Grid->GetSelIndexes()) rows.push_back(static_cast<unsigned>(row));
    return true;
}

bool TDataDisplayMDIChild::GetSelectedIds(std::vector<kxCore::GeoDataId>& ids) const {
    ids.clear();
    if (!Grid) return false;
    // Rows.Id turns each selected row into its datum's id, so the ids still name the right data
    // after the dataset's order changes.
    for (int row : Grid->GetSelIndexes()) ids.push_back(Rows.Id(row));
    return true;
}

void TDataDisplayMDIChild::UpdateSelection(SelectionManager::Selection_Type kind) {
    SelectionManager& selection = SelectionManager::instance();
    std::vector<kxCore::GeoDataId> ids;
    // Without a grid the core's selection of this kind is cleared rather than left stale.
    if (!GetSelectedIds(ids)) {
        Notify("Internal error: Selection update",
               "Warning: an internal error occured.\nIf this occurs frequently, please submit a "
               "bug report.");
        selection.clearSelection(kind);
        return;
    }
    selection.setSelectedData(ids, kind);
}

void TDataDisplayMDIChild::ShowSelection() {
    if (!Grid) return;
    // The grid is cleared first so that only the rows of the core's selection end up selected.
    Grid->SelectAllRows(false);
    const std::vector<kxCore::GeoDataId>& selected =
        SelectionManager::instance().getSelectedData(SelectionManager::Current_Selection);
    RememberedSelection.clear();
    // The full refill reselects these ids; the set is then cleared so that ids with no row in this
    // dataset are not reselected at a later refill.
    RememberedSelection.insert(selected.begin(), selected.end());
    UpdateDisplay();
    RememberedSelection.clear();
}

void TDataDisplayMDIChild::CmSelectAll() {
    if (!Grid) return;
    Grid->SelectAllRows(true);
    CmUpdateSelCount();
}

void TDataDisplayMDIChild::CmInvertSelection() {
    // With nothing selected, inverting is skipped and the status stays as it was.
    if (!Grid || Grid->GetSelectedCount() == 0) return;
    Grid->InvertSelection(false);
    CmUpdateSelCount();
}

void TDataDisplayMDIChild::CmDeselectAll() {
    if (Grid) Grid->SelectAllRows(false);
    // The core's current selection is cleared even when there is no grid.
    SelectionManager::instance().clearSelection(SelectionManager::Current_Selection);
    CmUpdateSelCount();
}

// The count is the active window's: a window refilled in the background
// (another window changed its dataset) does not speak for the one in use.
void TDataDisplayMDIChild::CmUpdateSelCount() {
    // The status line reads, for example, "3 of 120 data selected".
    if (Client.GetActiveChild() != this) return;
    const int count = GetSelCount();
    SelectionManager::instance().setSelCount(SelectionManager::Current_Selection,
                                             static_cast<unsigned>(count));
    Client.SetStatusText(
        (std::to_string(count) + " of " + std::to_string(Rows.Count()) + " data selected").c_str());
}

void TDataDisplayMDIChild::LvnItemChanged(owl::TLwNotify&) {
    CmUpdateSelCount();
}

void TDataDisplayMDIChild::EvLButtonDown(owl::uint modKeys, const owl::TPoint& point) {
    // The base handles the click first, so the count read afterwards includes its effect on the
    // selection.
    TGenericMDIChild::EvLButtonDown(modKeys, point);
    CmUpdateSelCount();
}

// --- Columns ---

void TDataDisplayMDIChild::CmAutoSetColumnWidths() {
    if (!Grid) return;
    // The wait cursor lasts until the method returns, which covers the auto-sizing.
    owl::TWaitCursor wait;
    Grid->AutoSizeColumns();
    FitWindowToColumns();
}

// A heading sorts the dataset by its field; the core alternates the
// direction each time the same field is sorted. Every window on the dataset
// shows the new order.
void TDataDisplayMDIChild::LvnColumnClick(owl::TLwNotify& info) {
    unsigned field = 0;
    // A column that maps to no field does not sort anything.
    if (!Display.columnType(info.iSubItem, field)) return;
    owl::TWaitCursor wait;
    kxCore::SortByField sort;
    sort.key = field;
    sort.useDirection = false;
    kxCore::DataManager::instance().sortData(Dataset, sort);
    // The sort changes the dataset itself, so every data window on it is refreshed, this one
    // included.
    Client.RefreshDataWindows(Dataset);
}

// --- Commands for the client ---

void TDataDisplayMDIChild::CmPassToClient(int id) {
    SendCommandToClient(id);
}

// A command passed on is available where the client carries it out, by the
// client's own rule for it.
void TDataDisplayMDIChild::CePassToClient(owl::TCommandEnabler& ce) {
    // A command the client does not carry out is shown disabled here.
    if (!Client.HasCommand(ce.GetId())) {
        ce.Enable(false);
        return;
    }
    // When the client has no enabler of its own for the command, the command is enabled.
    if (!Client.DispatchEnable(ce)) ce.Enable(true);
}

// A command this window does not handle is unavailable. The window's own enabler is asked first
// (for forwarded commands that is CePassToClient), then the client's; with neither, the command
// counts as available.
bool TDataDisplayMDIChild::CommandAvailable(int id) {
    if (!HasCommand(id)) return false;
    owl::TCommandEnabler ce(id);
    if (DispatchEnable(ce) || Client.DispatchEnable(ce)) return ce.GetEnabled();
    return true;
}

// --- Context menu ---

void TDataDisplayMDIChild::EvRButtonDown(owl::uint modKeys, const owl::TPoint& point) {
    TGenericMDIChild::EvRButtonDown(modKeys, point);
    if (!Grid) return;
    // The grid sits at the client origin, so converting through it gives the same screen point as
    // converting through the window.
    ShowContextMenu(Grid->ClientToScreen(point));
}

void TDataDisplayMDIChild::ShowContextMenu(const owl::TPoint& screenPoint) {
    // The status count is refreshed before the menu opens, and the menu's layout follows the same
    // count.
    CmUpdateSelCount();
    const int selected = GetSelCount();
    owl::TPopupMenu menu;
    auto item = [&](int id, const char* text) {
        menu.AppendMenu(CommandAvailable(id) ? owl::MF_STRING : owl::MF_GRAYED, id, text);
    };
    auto separator = [&] { menu.AppendMenu(owl::MF_SEPARATOR); };
    item(CM_SELECTALL, "Select All");
    // Deselect, invert, cut and copy are offered only when something is selected.
    if (selected >= 1) {
        item(CM_DESELECTALL, "Deselect All");
        item(CM_INVERTSELECTION, "Select Inverse");
        separator();
        item(CM_CUT, "Cut");
        item(CM_COPYROWS, "Copy");
    }
    separator();
    item(CM_ADDDATA, "Add New...");
    item(CM_DECIMATE, "Decimate...");
    item(CM_PLOT, "Plot...");
    item(CM_ROTATE, "Rotate...");
    item(CM_SORT, "Sort...");
    item(CM_SUBSET, "Subset...");
    separator();
    // Angle and intersection line need exactly two selected data, so they appear only then.
    if (selected == 2) {
        item(CM_COMPUTEANGLE, "Compute Angle Between Data");
        item(CM_INTERSECTIONLINE, "Compute Intersection Line");
    }
    item(CM_ANALYZE, "Analyze...");
    separator();
    if (selected >= 1) {
        item(CM_DATAWINDOWMENU, "Create Subset From Selected");
        item(CM_DELETESELECTED, "Delete Selected");
        item(CM_EDITSELECTED, "Edit Selected");
        separator();
    }
    item(CM_AUTOCOLUMNWIDTHS, "Auto-Set Column Widths");
    item(CM_DISPLAYOPTIONS, "Display Options...");
    // TPM_RIGHTBUTTON lets the right mouse button choose an item as well as the left.
    menu.TrackPopupMenu(owl::TPM_LEFTALIGN | owl::TPM_RIGHTBUTTON, screenPoint, *this);
}
