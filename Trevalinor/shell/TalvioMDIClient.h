#pragma once

// TTalvioMDIClient: the client window of the main frame and the program's
// command hub. Every menu, tool-bar and accelerator command that the active
// child window does not handle reaches its response table; dialogs and child
// windows report to it by private command ids. It holds the default option
// objects that new windows and dialogs start from (the user's last choices,
// kept for the run), the import/export options, and the general options.
//
// A command whose handler is not part of this program yet has no entry here,
// so its menu item and button stay greyed whatever its enabling rule says.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/shell/ChildWindowList.h"
#include "ornShared/MaskedBase.h"
#include "platform/owl/MDIClient.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/data/PlotDisplayParams.h"
#include "tlCore/data/RotateParams.h"
#include "tlCore/data/SubsetParams.h"
#include "tlCore/files/FileFormat.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/plots/DataDisplayColors.h"
#include "tlCore/plots/PlotParams.h"

class TGenericMDIChild;

namespace owl {
class TCommandEnabler;
}

class TTalvioMDIClient : public owl::TMDIClient {
public:
    explicit TTalvioMDIClient(const std::string& startFile = "", owl::TModule* module = nullptr);
    ~TTalvioMDIClient() override;

    // The active child window when it is one of the program's windows.
    TGenericMDIChild* GetActiveChild() const;
    // With no child given, the active one; false when there is none.
    bool IsDataWindow(TGenericMDIChild* child = nullptr) const;
    bool IsPlotWindow(TGenericMDIChild* child = nullptr) const;
    kxCore::DocumentId GetActiveDocumentId() const;
    // The active child's window kind; 0 with none.
    int GetActiveWindowKind() const;
    // The next document id of a data window: 2 for the first, then 3, 4, ...
    kxCore::DocumentId NewDocumentId();
    // Keeps a copy as the default of window kind 4 (rose), 5 (stereo) or 6 (tangent).
    void SetPlotParams(int windowKind, const kxCore::PlotParams& params);
    // Makes the child's (or the active child's) dataset the current one.
    void MakeWindowCurrent(TGenericMDIChild* child = nullptr);
    // The window base calls this when the child with this handle became active.
    virtual void ChildActivated(owl::THandle child);
    unsigned GetClipboardFormat() const { return ClipboardFormat; }
    void SetStatusText(const char* text);

    // Opening files. OpenFile opens a file named by the command line, a drop
    // or the recent-file list and keeps the list up to date; OpenDataFile
    // reads one file into a new dataset. Both answer whether a dataset was
    // made from the file.
    bool OpenFile(const std::string& fileName, bool show);
    bool OpenDataFile(const std::string& fileName, bool show, kxCore::File_Format format);
    bool OpenStream(const std::string& fileName, std::ifstream& in) const;
    // Sets ColumnOptions for reading (or writing) a file of the format; false
    // when the file cannot be read that way.
    bool SetImportOptions(const std::string& fileName, bool exporting, kxCore::File_Format format);
    void ShowDatasetInfo(kxCore::DatasetId id, bool errors);

    // Every child's Suspended flag is set while one lives (the modal bracket
    // around the client's modal dialogs); it is cleared however the scope ends.
    class TModalBracket {
    public:
        explicit TModalBracket(TTalvioMDIClient& client);
        ~TModalBracket();
        TModalBracket(const TModalBracket&) = delete;
        TModalBracket& operator=(const TModalBracket&) = delete;

    private:
        TTalvioMDIClient& Client;
    };

    // The client's state: the defaults every window and dialog starts from.
    std::string StartFile;
    unsigned ClipboardFormat = 0;
    ChildWindowList WindowList;
    std::vector<int> ChosenWindows;
    kxCore::DataDisplayParams DataDisplay;
    kxCore::PlotDisplayParams PlotDisplay;
    kxCore::DataDisplayColors DataColors;
    // Made by the plot kinds' parameter factories; null for a kind not built in.
    std::unique_ptr<kxCore::PlotParams> RoseParams;
    std::unique_ptr<kxCore::PlotParams> StereoParams;
    std::unique_ptr<kxCore::PlotParams> TangentParams;
    ornShared::MaskedBase<unsigned> PlotState;
    kxCore::RotateParams RotateParams;
    kxCore::SubsetParams SubsetParams;
    bool DataEntryByDialog = true;  // false: the text editor
    bool TextBufferFromError = false;
    bool CloseDatasetOnClose = true;
    bool ExportingPlot = false;
    int WindowKind = 0;
    std::unique_ptr<kxCore::kxIEColumnOptions> ColumnOptions;
    std::unique_ptr<kxCore::kxIEDataTypeOptions> DataTypeOptions;

protected:
    void SetupWindow() override;
    void EvDropFiles(const std::vector<std::string>& fileNames) override;

    // Commands.
    void CmRecentFile(int id);
    void CmAbout();
    void CmHelp();
    void CmExit();
    void CmOpenImport();
    void CmDatasetInfo();
    void CmChildClosing();
    void CmRefreshAll();

    // Enablers.
    void CeExit(owl::TCommandEnabler& ce);
    void CeDataWindow(owl::TCommandEnabler& ce);
    void CeAnyWindow(owl::TCommandEnabler& ce);
    void CePlotWindow(owl::TCommandEnabler& ce);
    void CeAnalyzeFaults(owl::TCommandEnabler& ce);
    void CeExportFaults(owl::TCommandEnabler& ce);
    void CeContour(owl::TCommandEnabler& ce);
    void CeTwoSelected(owl::TCommandEnabler& ce);
    void CeCopy(owl::TCommandEnabler& ce);
    void CeDataSelection(owl::TCommandEnabler& ce);
    void CePaste(owl::TCommandEnabler& ce);
    void CeExamineAttributes(owl::TCommandEnabler& ce);
    void CeHighlightSelection(owl::TCommandEnabler& ce);
    void CeSave(owl::TCommandEnabler& ce);

private:
    // Enables the command when the rule holds and some window of the command
    // chain has a handler for it; greys it otherwise.
    void EnableIf(owl::TCommandEnabler& ce, bool rule, int handlerId = 0);
    bool HasHandler(int id) const;

    DECLARE_RESPONSE_TABLE(TTalvioMDIClient);
};
