// Quick plot: the "Plot Configuration" sheet for the current dataset, the
// data it chose in groups, and their plot into a new window or as overlays;
// "Plot..." with its choice of plot type; new plot windows.

#include <limits>

#include "Trevalinor/dialogs/lists/ListPlotWindowsPage.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotDisplayOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotTypeDlg.h"
#include "Trevalinor/dialogs/plotoptions/PlotDataPage.h"
#include "Trevalinor/dialogs/plotoptions/PlotTypePages.h"
#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/QuickPlotGroups.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/PlotType.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace {

using kxCore::ErrorManager;
namespace Errors = kxCore::Error_Code;
// Dataset names shown in the plot dialogs are cut to this length.
constexpr unsigned Short_Name = 50;

// The plot type name passed to PlotManager::construct; any other window kind gives null, which
// CreatePlotWindow treats as a failure.
const char* TypeOf(TWindowKind kind) {
    switch (kind) {
        case TWindowKind::Rose:
            return "Rose";
        case TWindowKind::Stereo:
            return "Stereo";
        case TWindowKind::Tangent:
            return "Tangent";
        default:
            return nullptr;
    }
}

}  // namespace

// The client's own default parameters for each plot kind, still held by the client; null for any
// other kind, in which case QuickPlot does nothing.
kxCore::PlotParams* TTalvioMDIClient::DefaultPlotParams(TWindowKind kind) const {
    switch (kind) {
        case TWindowKind::Rose:
            return RoseParams.get();
        case TWindowKind::Stereo:
            return StereoParams.get();
        case TWindowKind::Tangent:
            return TangentParams.get();
        default:
            return nullptr;
    }
}

void TTalvioMDIClient::CmPlot() {
    // The target is captured before the dialog so the data window the command came from is made
    // current, and its dataset read, before anything else can become active.
    const TCommandTarget target = CaptureTarget();
    if (TGenericMDIChild* window = FindWindow(target)) MakeWindowCurrent(window);
    kxCore::DataManager& data = kxCore::DataManager::instance();
    if (!data.datasetsAreLoaded()) return;
    const kxCore::DatasetId dataset = data.getCurrDatasetId();
    if (dataset.bad()) return;
    TChoosePlotTypeDlg::TData record(data.getDatasetDisplayName(dataset, Short_Name),
                                     kxCore::Stereo_Plot);
    int result = 0;
    {
        TModalBracket bracket(*this);
        result = TChoosePlotTypeDlg(&record, this).Execute();
    }
    // Only a chosen plot kind that maps to a window kind is plotted; Stereo_Plot is the choice
    // offered first.
    if (result == owl::IDOK && WindowKindOfPlot(record.PlotKind) != TWindowKind::None)
        QuickPlot(record.PlotKind, target);
}

void TTalvioMDIClient::QuickPlot(int plotKind, const TCommandTarget& target) {
    const TWindowKind kind = WindowKindOfPlot(plotKind);
    if (!DefaultPlotParams(kind)) return;
    // The dataset of the data window the command was chosen in, whichever
    // window became active meanwhile; gone with its window, nothing is plotted.
    TGenericMDIChild* window = FindWindow(target);
    // A data-window target whose window has gone plots nothing; a target that is not a data window
    // falls through and the current dataset is used.
    if (target.IsDataWindow() && !window) return;
    if (IsDataWindow(window)) MakeWindowCurrent(window);
    kxCore::DataManager& data = kxCore::DataManager::instance();
    const kxCore::DatasetId dataset = data.getCurrDatasetId();
    if (dataset.bad()) {
        ErrorManager::instance().notify("Plot error", "An error occurred plotting data", "Ok");
        return;
    }

    kxCore::WhatToPlot what;
    kxCore::DatasetContains contents;
    data.getAvailableDataTypes(dataset, contents);
    const std::vector<kxCore::GeoDataId> selection =
        kxCore::SelectionManager::instance().getSelectedData(
            kxCore::SelectionManager::Current_Selection);
    // A selection made in another dataset's window is not this dataset's.
    const bool selectionUsable = SelectionBelongsTo(selection, dataset);
    TPlotDataPage::TData record(&what, &contents, selectionUsable, data.stationsAreLoaded(dataset),
                                plotKind, data.getDatasetDisplayName(dataset, Short_Name));
    kxCore::DeprecatedAttributeManager::instance().enumerateAttributes(record.Attributes);
    data.getStations(dataset, record.Stations);

    // The sheet edits a clone, so Cancel, or a choice that finds no data, leaves the stored
    // defaults as they were; they are written back only at SetPlotParams below.
    const std::unique_ptr<kxCore::PlotParams> edited = DefaultPlotParams(kind)->clone();
    ornShared::MaskedBase<unsigned> flags;
    // PlotDisplay is filled from the edited parameters' common options, which the Common Plot
    // Options page then edits in place.
    edited->getDisplayCommon(PlotDisplay);
    // The window list is rebuilt for plots of this kind, and the names are pushed in the same
    // order, so the row numbers the overlay page returns map back to windows through Select.
    WindowList.Reset(kind);
    WindowList.Collect(*this);
    std::list<std::string> names, chosenNames;
    for (TGenericMDIChild* window : WindowList.Windows) names.push_back(window->GetTitle());
    std::vector<int> chosenRows;
    int result = 0;
    {
        TModalBracket bracket(*this);
        owl::TPropertySheet sheet(this, "Plot Configuration", 0, false, owl::PSH_NOAPPLYNOW);
        TPlotDataPage dataPage(&record, &sheet);
        const auto typePage = MakePlotTypePage(kind, sheet, *edited, flags, &what);
        TChoosePlotDisplayOptDlg common(&PlotDisplay, &sheet, 0, "Common Plot Options",
                                        PlotDisplayOptIds::Dialog);
        // The overlay page is added only when plot windows of this kind exist; every page lives
        // only until the sheet returns.
        std::unique_ptr<TListPlotWindowsPage> overlay;
        if (!WindowList.Windows.empty())
            overlay = std::make_unique<TListPlotWindowsPage>(&names, &chosenNames, &chosenRows,
                                                             &sheet, "Plots to Overlay");
        result = sheet.Execute();
    }
    if (result != owl::IDOK) return;
    std::vector<TGenericMDIChild*> chosen;
    WindowList.Select(chosenRows, chosen);
    std::vector<kxCore::DocumentId> overlays;
    // Kept as document ids, so an overlay window that has closed in the meantime is found missing
    // below instead of being used.
    for (TGenericMDIChild* window : chosen) overlays.push_back(window->GetDocumentId());

    QuickPlotGroups groups;
    // The selection is passed only when the user asked to plot it and it belongs to this dataset;
    // otherwise the request carries null and the groups come from the other criteria.
    const QuickPlotGroups::Request request{
        dataset, record.PlotSelected && selectionUsable ? &selection : nullptr, &what,
        &record.Attributes, &record.Stations};
    if (groups.Collect(request) == QuickPlotGroups::Outcome::NoStations) {
        ErrorManager::instance().tableNotify(
            Errors::Plot_Generation, "No stations available to QuickPlot", "QuickPlot error", "Ok");
        return;
    }
    // No group fitted the criteria: nothing is plotted and the defaults are not updated.
    if (groups.Groups.empty()) {
        ErrorManager::instance().notify(
            "Plot generation error",
            "No data fit selection criteria.\nPlease check criteria and try again.", "Ok");
        UpdateUndoMenu();
        return;
    }

    // The edited parameters and the common display options become the new defaults only now that
    // there is something to plot.
    SetPlotParams(kind, *edited);
    DefaultPlotParams(kind)->setDisplayCommon(PlotDisplay);
    WindowKind = kind;
    // A copy: a window that becomes active hands the client its own defaults.
    const std::unique_ptr<kxCore::PlotParams> plotted = DefaultPlotParams(kind)->clone();
    if (overlays.empty()) {
        // No overlay chosen: a new window is made, and CreatePlotWindow reads the WindowKind set
        // just above.
        if (TPlotMDIChild* window = CreatePlotWindow())
            PlotGroupsInto(*window, groups, what, *plotted);
        else
            ErrorManager::instance().tableNotify(
                Errors::Plot_Generation,
                "Internal error: Unable to generate plot\n Please save and exit.\n If this occurs "
                "frequently, please send bug report.",
                "Plot generation error", "Ok");
    } else {
        // The loop stops at the first overlay window that has gone; windows earlier in the list
        // keep what was already plotted into them.
        for (const kxCore::DocumentId& document : overlays) {
            auto* window = dynamic_cast<TPlotMDIChild*>(FindWindow(document));
            if (!window) {
                ErrorManager::instance().tableNotify(
                    Errors::Plot_Generation,
                    "Internal error: Unable to generate plot (no child handle)\n Please save and "
                    "exit.\n If this occurs frequently, please send bug report.",
                    "Plot generation error", "Ok");
                break;
            }
            PlotGroupsInto(*window, groups, what, *plotted);
        }
        // The collected window list is not kept past an overlay.
        WindowList.Reset(TWindowKind::None);
    }
    UpdateUndoMenu();
}

// Each plot change goes through the command manager under the window's document, so it can be
// undone. Ungrouped data adds one AddDataPlotCommand per group, reporting each failure and
// carrying on with the rest; grouped data becomes a single QuickPlotCommand of group and colour
// pairs, so Colors must hold at least as many entries as Groups.
void TTalvioMDIClient::PlotGroupsInto(TPlotMDIChild& window, const QuickPlotGroups& groups,
                                      const kxCore::WhatToPlot& what,
                                      const kxCore::PlotParams& params) {
    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    const kxCore::DocumentId document = window.GetDocumentId();
    if (!groups.Grouped) {
        for (const QuickPlotGroups::DataList& group : groups.Groups) {
            if (!commands.doCommand(
                    document, std::make_shared<AddDataPlotCommand>(&window, group, what, params)))
                ErrorManager::instance().notify("Add data error",
                                                "An error occurred executing command", "Ok");
        }
        return;
    }
    tlCommand::QuickPlotCommand::Groups pairs;
    for (std::size_t i = 0; i < groups.Groups.size(); ++i)
        pairs.emplace_back(groups.Groups[i], groups.Colors[i]);
    if (!commands.doCommand(document, std::make_shared<QuickPlotCommand>(&window, pairs, what)))
        ErrorManager::instance().notify("QuickPlot error", "An error occurred executing command",
                                        "Ok");
}

// The plot kind comes from WindowKind, not from an argument, so callers set it first.
TPlotMDIChild* TTalvioMDIClient::CreatePlotWindow() {
    const char* type = TypeOf(WindowKind);
    kxCore::PlotParams* params = DefaultPlotParams(WindowKind);
    if (!type || !params) {
        ErrorManager::instance().tableNotify(
            Errors::Unknown_Internal,
            "Unable to create plot window.\nPlease save and exit.\nIf this occurs frequently, "
            "please send bug report.",
            "", "Ok");
        return nullptr;
    }
    using kxCore::kxPlotDefaults;
    const float size = static_cast<float>(kxPlotDefaults::Default_Plot_Size);
    const float offset = static_cast<float>(kxPlotDefaults::Plot_Frame_Offset);
    // The stored default parameters are themselves reset to a square of the default plot size and
    // frame offset on every new window, before the plot is given them.
    params->getPlotSize().init(size, size, offset, offset, kxCore::PlotSize::Point(0, 0));
    std::shared_ptr<kxCore::Plot> plot = kxCore::PlotManager::instance().construct(type);
    if (!plot) {
        ErrorManager::instance().tableNotify(Errors::Unknown_Internal,
                                             "Unable to construct new plot.", "Plot error", "Ok");
        return nullptr;
    }
    plot->plotParams(*params, nullptr);
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    const std::string name =
        data.getDatasetDisplayName(data.getCurrDatasetId(), std::numeric_limits<unsigned>::max());
    auto* window = new TPlotMDIChild(*this, plot->id(), plot, &PlotDisplay, GetModule());
    window->SetIcon(GetModule(), IDI_TREVALINOR);
    window->SetIconSm(GetModule(), IDI_TREVALINOR);
    window->Create();
    window->Untitled = true;
    window->SetTitle(name);
    window->ShowWindow(owl::SW_SHOW);
    return window;
}
