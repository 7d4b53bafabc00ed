// The analysis dialogs on screen, for a person to look at:
//   scripts/screenshot.sh -o analyze.png build/test/bin/analysis_dialogs_demo analyze
// and likewise fisher, bias, addbias, bestfit, cluster, faults, results.

#include <QApplication>
#include <string>

#include "Trevalinor/dialogs/analysis/AddCompensateDataOptDlg.h"
#include "Trevalinor/dialogs/analysis/AnalyzeDataDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseAnalyzeFaultsOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseBestFitOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseClusterOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseFisherOptDlg.h"
#include "Trevalinor/dialogs/analysis/DisplayAnalysisResultsDlg.h"
#include "tests/demo/DemoSupport.h"

namespace {

using kxCore::UniformOrientationBiasParams;

// The station and attribute choices the dialogs offer; kept at namespace scope so they outlive
// every dialog that is given them.
std::list<std::string> Stations = {"North quarry", "Road cut 2", "Stream bed"};
std::list<std::string> Attributes = {"bedding", "joints"};

// Station compensation switched on, with uniform bias parameters for two of the three stations;
// Stream bed has none.
kxCore::OrientationBiasParamsMap SomeStations() {
    kxCore::OrientationBiasParamsMap map;
    map.compensateStation(true);
    map.add("North quarry", UniformOrientationBiasParams(350, 12, 85), false);
    map.add("Road cut 2", UniformOrientationBiasParams(145, 10, 80), false);
    return map;
}

// An empty data list, so the dialog shows its options with nothing to analyse; the record holds
// the kinds, a flag, a file name and a red size-5 X symbol style.
int ShowAnalyze() {
    std::vector<std::shared_ptr<kxCore::GeoData>> data;
    kxCore::AnalyzeParams params(data);
    params.setExportToPlot(true);
    kxCore::DatasetContains kinds(kxCore::DatasetContains::Lines | kxCore::DatasetContains::Planes);
    kxCore::GenericBasePlotParams style;
    style.setColor(ornGraphics::RGBColor(255, 0, 0));
    style.setSize(ornGraphics::Size_5);
    style.setSymbol(ornGraphics::Symbol_X);
    TAnalyzeDataDlg::TData record{&kinds, true, "fle-table-b2.kxd", &style};
    // ExitStatus turns the result of Execute into the process's exit status.
    return demo::ExitStatus(
        TAnalyzeDataDlg(params, record, &Stations, &Attributes, nullptr).Execute());
}

// Alpha-95 computed and filled and alpha-99 computed, with complex bias and the stations from
// SomeStations.
int ShowFisher() {
    kxCore::FisherStatsParams params;
    params.computeAlpha95(true);
    params.fillAlpha95(true);
    params.computeAlpha99(true);
    auto map = SomeStations();
    UniformOrientationBiasParams uniform;
    kxCore::Orientation_Bias_Type type = kxCore::Orientation_Bias_Complex;
    return demo::ExitStatus(
        ChooseFisherOptDlg(params, map, uniform, type, &Stations, &Attributes, nullptr).Execute());
}

int ShowBias() {
    auto map = SomeStations();
    // Uniform parameters set beforehand, beside the per-station map.
    UniformOrientationBiasParams uniform(350, 12, 60);
    kxCore::Orientation_Bias_Type type = kxCore::Orientation_Bias_Complex;
    return demo::ExitStatus(
        ChooseCompensateDataOptDlg(map, uniform, type, &Stations, &Attributes, nullptr).Execute());
}

int ShowAddBias() {
    // An empty entry and label for the dialog to fill in, with "By Station :" as its heading.
    UniformOrientationBiasParams entry;
    std::string label;
    return demo::ExitStatus(
        AddCompensateDataOptDlg(entry, label, "By Station :", Stations, nullptr).Execute());
}

int ShowBestFit() {
    // Default parameters, passed by pointer to the dialog.
    kxCore::LeastSquaresParams params;
    return demo::ExitStatus(ChooseBestFitOptDlg(&params, nullptr).Execute());
}

int ShowCluster() {
    kxCore::AnalyzeClustersParams params;
    return demo::ExitStatus(ChooseClusterOptDlg(&params, nullptr).Execute());
}

int ShowFaults() {
    std::vector<std::shared_ptr<kxCore::GeoData>> data;
    kxCore::AnalyzeFaultParams params(data);
    // The option for analysing selected data starts out on.
    params.setAnalyzeSelectedData(true);
    return demo::ExitStatus(TChooseAnalyzeFaultsOptDlg(params, nullptr).Execute());
}

int ShowResults() {
    // A fixed report, so the results dialog shows text without any analysis being run.
    const std::string report =
        "Results of Fisher analysis:\n\nNumber of analyzed data: 26\nAverage orientation:\n"
        " --As line (azimuth, plunge): (144, 57)\n --As plane (strike, dip): (54, 33)\n"
        "Fisher K Value: 108.91\nAlpha-95 cone size (degrees): 2.73\n";
    return demo::ExitStatus(TDisplayAnalysisResultsDlg(report, nullptr).Execute());
}

}  // namespace

int main(int argc, char** argv) {
    // The QApplication must exist before any dialog is built.
    QApplication app(argc, argv);
    // The first argument names the dialog; with no argument, or an unknown one, the analyse dialog
    // is shown.
    const std::string what = argc > 1 ? argv[1] : "analyze";
    if (what == "fisher") return ShowFisher();
    if (what == "bias") return ShowBias();
    if (what == "addbias") return ShowAddBias();
    if (what == "bestfit") return ShowBestFit();
    if (what == "cluster") return ShowCluster();
    if (what == "faults") return ShowFaults();
    if (what == "results") return ShowResults();
    return ShowAnalyze();
}
