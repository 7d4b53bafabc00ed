// Contour Plot: the active plot's contouring set up in the contour dialog and
// run as an undoable command on that plot. The settings are kept for the
// program's run; a plot that already holds contours lends its own.

#include <list>
#include <string>

#include "Trevalinor/dialogs/contour/ContourDlg.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"

namespace {

constexpr unsigned Dialog_Name_Length = 50;

void NotifyContour(const std::string& message) {
    kxCore::ErrorManager::instance().notify("Contour plot", message, "Ok");
}

TPlotMDIChild* AsPlotWindow(const TCommandTarget& target, TGenericMDIChild* window) {
    return target.IsPlotWindow() ? dynamic_cast<TPlotMDIChild*>(window) : nullptr;
}

}  // namespace

void TTalvioMDIClient::CmContourPlot() {
    const TCommandTarget target = CaptureTarget();
    TPlotMDIChild* plot = AsPlotWindow(target, FindWindow(target));
    // A rose plot has nothing to contour: no dialog, and no empty step in its history.
    if (!plot || !plot->Plot() || !plot->Plot()->canContour()) return;
    if (!KeptContourParams) KeptContourParams = std::make_unique<kxCore::ContourParams>();
    kxCore::ContourParams& params = *KeptContourParams;
    int result = owl::IDCANCEL;
    {
        TModalBracket bracket(*this);
        plot->GetContourParams(params);
        TContourDlg::TData record{&params, plot->GetAvailableDataTypes()};
        if (!record.Kinds.hasData()) {
            NotifyContour("No dataset available for contouring.");
            return;
        }
        kxCore::DataManager& data = kxCore::DataManager::instance();
        const kxCore::DatasetId current = data.getCurrDatasetId();
        std::list<std::string> attributes, stations;
        kxCore::DeprecatedAttributeManager::instance().enumerateAttributes(attributes);
        data.enumerateStations(current, stations);
        result = TContourDlg(record, data.getDatasetDisplayName(current, Dialog_Name_Length),
                             &attributes, &stations, this)
                     .Execute();
    }
    plot = AsPlotWindow(target, FindWindow(target));
    if (result != owl::IDOK || !plot) return;
    params.updateOrientationBiasList();
    const kxCore::DocumentId document = plot->GetDocumentId();
    if (!document.good()) {
        NotifyContour("An error occurred executing command.");
        return;
    }
    if (!tlCommand::CommandManager::instance().doCommand(
            document, std::make_shared<ContourPlotCommand>(plot, params)))
        NotifyContour("An error occurred executing command.");
    UpdateUndoMenu();
}
