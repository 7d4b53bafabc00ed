// The data window's clipboard: copy, cut and paste of rows, and the start of
// a drag of rows onto another data window.

#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataClipboard.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/Clipboard.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"

namespace {

using kxCore::SelectionManager;

// Shown both when the client has no clipboard format and when the copy throws.
const char* const Invalid_Format =
    "An error occurred writing to clipboard -- Invalid clipboard format.\nIf this occurs "
    "frequently, please send bug report.";

}  // namespace

void TDataDisplayMDIChild::CmEditCopy() {
    CopySelected();
}

bool TDataDisplayMDIChild::CopySelected() {
    SelectionManager& selection = SelectionManager::instance();
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    // With nothing selected the core's copied data is cleared as well, so a later paste in the
    // program finds nothing.
    if (!Grid || GetSelCount() == 0) {
        selection.clearSelection(SelectionManager::Copied_Data);
        return false;
    }
    if (Client.GetClipboardFormat() == 0) {
        Notify("Copy data error", Invalid_Format);
        return false;
    }
    try {
        const kxCore::DataManager::DatasetPtr data = manager.getDatasetFromId(Dataset);
        std::vector<unsigned> rows;
        std::vector<kxCore::GeoDataId> ids;
        if (!data || !GetSelectedRows(rows) || !GetSelectedIds(ids)) {
            Notify("Copy data error", "An error occurred copying data to clipboard.");
            selection.clearSelection(SelectionManager::Copied_Data);
            return false;
        }
        // Rows.ListPositions turns the selected rows into the data's positions in the dataset's
        // list, which is what the core copies.
        const std::vector<unsigned> positions = Rows.ListPositions(*data, rows);
        std::string text, unused;
        // While the scratch file is being replaced no copy is held, so a failed write leaves any
        // earlier mark on the clipboard without a match.
        DataClipboard::CopyStarting();
        // Both the text and the scratch file write must report at least one datum, or nothing is
        // put on the clipboard.
        if (manager.dataToClipboard(kxCore::Clipboard_Text, Dataset, text, positions, Display) <
                1 ||
            manager.dataToClipboard(kxCore::Clipboard_Binary, Dataset, unused, positions, Display) <
                1) {
            Notify("Copy data error", "Error writing to clipboard");
            return false;
        }
        // The copy is numbered only after both writes succeed; its mark is what a paste checks.
        const unsigned long copy = DataClipboard::CopyWritten();
        owl::TClipboard clipboard;
        if (!clipboard.Open(this)) {
            Notify("Copy data error", "Error writing to clipboard");
            return false;
        }
        // Emptying first makes this window the clipboard's owner and removes formats left by
        // earlier copies.
        clipboard.Empty();
        const int textFormat = manager.clipboardId(kxCore::Clipboard_Text);
        const int privateFormat = manager.clipboardId(kxCore::Clipboard_Binary);
        // A format the core returns as negative is left off the clipboard.
        if (textFormat >= 0) clipboard.SetText(static_cast<unsigned>(textFormat), text);
        if (privateFormat >= 0)
            clipboard.SetText(static_cast<unsigned>(privateFormat), DataClipboard::Mark(copy));
        clipboard.Close();
        // What Paste finds to paste.
        selection.setSelectedData(ids, SelectionManager::Copied_Data);
        return true;
    } catch (const std::exception&) {
        Notify("Copy data error", Invalid_Format);
        return false;
    }
}

// Only what was copied is deleted.
void TDataDisplayMDIChild::CmEditCut() {
    if (CopySelected()) DeleteSelected(false);
}

void TDataDisplayMDIChild::CmEditPaste() {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    const int privateFormat = manager.clipboardId(kxCore::Clipboard_Binary);
    const int textFormat = manager.clipboardId(kxCore::Clipboard_Text);
    owl::TClipboard clipboard;
    std::string mark;
    bool rows = false, text = false;
    if (clipboard.Open(this)) {
        // Rows come from the scratch file only when the private format is present and its mark
        // names the copy the file now holds.
        rows = privateFormat > 0 &&
               clipboard.IsFormatAvailable(static_cast<unsigned>(privateFormat)) &&
               clipboard.GetText(static_cast<unsigned>(privateFormat), mark) &&
               DataClipboard::MarksHeldCopy(mark);
        text = textFormat > 0 && clipboard.IsFormatAvailable(static_cast<unsigned>(textFormat));
        clipboard.Close();
    } else {
        Notify("Paste data error", "An error occurred retrieving clipboard data");
    }
    if (rows) {
        // A paste from the scratch file succeeds only when the core returns 1; on failure the
        // dataset keeps its unchanged flag.
        if (manager.dataFromClipboard(kxCore::Clipboard_Binary, Dataset, mark) != 1) {
            Notify("Paste Data Error", "An error occurred pasting data");
        } else {
            Changed = true;
        }
        // Even after a failed paste the current selection is cleared and every window on the
        // dataset is refreshed.
        SelectionManager::instance().clearSelection(SelectionManager::Current_Selection);
        Client.RefreshDataWindows(Dataset);
        return;
    }
    // Rows of another program (or another run of this one) come as text:
    // the text entry opens with it.
    if (text) Client.PasteClipboardText();
    // The text path and the no-format path end with a full refill of this window only.
    UpdateDisplay();
}

void TDataDisplayMDIChild::LvnBeginDrag(owl::TLwNotify& info) {
    // The client drives the drag, given the grid, the notification and this window as the source.
    if (Grid) Client.BeginDataDrag(*Grid, info, *this);
}

void TDataDisplayMDIChild::EvLButtonUp(owl::uint modKeys, const owl::TPoint& point) {
    TGenericMDIChild::EvLButtonUp(modKeys, point);
    // The drop point is converted from this window's coordinates to the client's before the client
    // ends the drag.
    if (Client.Dragging) Client.EndDataDrag(Client.ScreenToClient(ClientToScreen(point)));
}
