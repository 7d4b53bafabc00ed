// The data tools as a person runs them from the menu, each beside its anchor
// in the same run: the core operation alone on the same data. A menu run is
// the command's handler from end to end: its dialog built, answered as a
// person would and closed, the operation, and the windows brought up to date.
// Every case runs after Qt has painted, in the program's main window.
//
//   BM_SortFromMenu      1,000,000 data sorted by strike from their order of
//                        entry, the data window's rows refilled; anchor
//                        DataManager::sortData of the same.
//   BM_DecimateFromMenu  every 10th of 1,000,000 lines kept in a new dataset
//                        shown in a new data window; anchor
//                        DataManager::decimateData of the same.
//
// ratio_to_anchor is the menu run's time over the anchor's.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/DecimateDataIds.h"
#include "Trevalinor/resources/SortDataIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "bench/ProgramWindow.h"
#include "platform/owl/Dialog.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GenerateDataParams.h"
#include "tlCore/data/SortByField.h"

namespace {

using bench::Click;
using bench::Clock;
using bench::SecondsSince;
using kxCore::DataManager;

void Choose(owl::TDialog& dialog, int id, const char* entry) {
    auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id));
    if (!combo) return;
    const int index = combo->findText(entry);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
void Type(owl::TDialog& dialog, int id, const char* text) {
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id))) edit->setText(text);
}
// The program's main window; each case's script answers the dialogs as a
// person would, setting the controls and pressing OK.
struct Program : bench::Program {
    // A dataset of count data, half planes about one pole and half lines at
    // random; without mixed, lines only.
    kxCore::DatasetId Dataset(int count, bool mixed = true) {
        DataManager& data = DataManager::instance();
        kxCore::DatasetId id;
        data.createDataset(id, "Synthetic data", false, kxCore::DatasetId::badId());
        const int planeCount = mixed ? count / 2 : 0;
        kxCore::GenerateDataParams planes(kxCore::GenerateDistParams(130, 40, 8.0f), false, true,
                                          planeCount, true,
                                          kxCore::GenerateDataParams::Fisher_Dist);
        kxCore::GenerateDataParams lines(kxCore::GenerateDistParams(0, 0, 1.0f), true, false,
                                         count - planeCount, true,
                                         kxCore::GenerateDataParams::Random_Dist);
        if (planeCount > 0) data.generateData(id, planes);
        data.generateData(id, lines);
        return id;
    }
    TDataDisplayMDIChild* DataWindow(const kxCore::DatasetId& id) {
        TDataDisplayMDIChild* window = Client->CreateDataWindow(id);
        window->UpdateDisplay();
        return window;
    }
};

constexpr int Million = 1000000;

// The menu run and its anchor in turn, each answering its seconds; the menu
// run's are the iteration's time. One untimed run of each first: the first
// run over a dataset pays for pages that later ones reuse.
void RunBeside(benchmark::State& state, const std::function<double()>& menuRun,
               const std::function<double()>& anchorRun) {
    menuRun();
    anchorRun();
    double menu = 0.0, anchor = 0.0;
    for (auto _ : state) {
        const double seconds = menuRun();
        menu += seconds;
        state.SetIterationTime(seconds);
        anchor += anchorRun();
    }
    state.counters["anchor_ms"] = 1000 * anchor / static_cast<double>(state.iterations());
    state.counters["ratio_to_anchor"] = menu / anchor;
}

void BM_DecimateFromMenu(benchmark::State& state) {
    Program program;
    const kxCore::DatasetId id = program.Dataset(Million, false);
    TDataDisplayMDIChild* window = program.DataWindow(id);
    // The one kind present is ticked already.
    program.Hook.Script = [](owl::TDialog& dialog) {
        Type(dialog, DecimateDataIds::KthInterval, "10");
        Choose(dialog, DecimateDataIds::KthOrder, "Original Order");
        Click(dialog, owl::IDOK);
    };
    DataManager& data = DataManager::instance();
    kxCore::DecimateParams params;
    params.interval() = 10;
    params.order() = kxCore::DecimateParams::Data_Order_Original;
    params.dataType(kxCore::GDTypes::GDType_Line);
    int rows = 0;
    // Each run's dataset goes again untimed: its window closed (which lets
    // the dataset go), or the dataset deleted.
    const auto menuRun = [&] {
        const auto start = Clock::now();
        window->SendCommandToClient(CM_DECIMATE);
        const double seconds = SecondsSince(start);
        auto* made = dynamic_cast<TDataDisplayMDIChild*>(program.Client->GetActiveChild());
        if (made && made != window) {
            rows = made->GetGrid()->GetItemCount();
            made->Changed = false;
            made->CloseWindow();
        }
        return seconds;
    };
    const auto anchorRun = [&] {
        const auto start = Clock::now();
        const kxCore::DatasetId made = data.decimateData(id, params);
        const double seconds = SecondsSince(start);
        data.deleteDataset(made);
        return seconds;
    };
    RunBeside(state, menuRun, anchorRun);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DecimateFromMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_SortFromMenu(benchmark::State& state) {
    Program program;
    const kxCore::DatasetId id = program.Dataset(Million);
    TDataDisplayMDIChild* window = program.DataWindow(id);
    program.Hook.Script = [](owl::TDialog& dialog) {
        Click(dialog, SortDataIds::ByField);
        Choose(dialog, SortDataIds::Field, "Strike");
        Click(dialog, owl::IDOK);
    };
    DataManager& data = DataManager::instance();
    kxCore::SortByField key;
    key.key = kxCore::SortByField::Sort_Strike;
    key.useDirection = true;
    // Both sort the same data from the order of entry, put back untimed.
    kxCore::SortByField entry;
    entry.originalOrder = true;
    entry.useDirection = true;
    const auto menuRun = [&] {
        data.sortData(id, entry);
        const auto start = Clock::now();
        window->SendCommandToClient(CM_SORT);
        return SecondsSince(start);
    };
    const auto anchorRun = [&] {
        data.sortData(id, entry);
        const auto start = Clock::now();
        data.sortData(id, key);
        return SecondsSince(start);
    };
    RunBeside(state, menuRun, anchorRun);
    state.counters["rows"] = window->GetGrid()->GetItemCount();
}
BENCHMARK(BM_SortFromMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
