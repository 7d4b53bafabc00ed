/*
 * Builds the shared stereo test data and draws it. smallDatasetFile writes three orientation
 * records (plane, line and fault) through DataFileBuilder and returns the file's bytes.
 * loadDataset reads such bytes as a binary file into a new dataset of the DataManager singleton.
 * plotDataset sets great-circle symbols on a plot and inserts every datum of a dataset by its
 * type. A test calls them in that order and checks for the null pointer that loadDataset returns
 * when creating or reading fails.
 */
#include "tests/tlCore/plots/StereoPlotFixtures.h"

#include <sstream>

#include "tests/support/core/DataFileBuilder.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace stereoFixtures {

std::string smallDatasetFile(int slipCode, const std::string& slipLabel) {
    using D = SmallDataset;
    testSupport::DataFileBuilder file(kxCore::FileHeader::Current_Version);
    file.emptyHeader();
    // The plane record passes -1 for trend and plunge, and the line record passes -1 for strike
    // and dip; only the fault record fills all four.
    file.record(testSupport::DataFileRecord::orientation(0, D::Plane_Strike, D::Plane_Dip, -1, -1));
    file.record(testSupport::DataFileRecord::orientation(1, -1, -1, D::Line_Trend, D::Line_Plunge));
    testSupport::DataFileRecord fault = testSupport::DataFileRecord::orientation(
        3, D::Fault_Strike, D::Fault_Dip, D::Slip_Trend, D::Slip_Plunge);
    // The slip code is narrowed to 16 bits, so a negative or larger code wraps. Index 6 of the
    // fault's tokens holds the matching label text.
    fault.slip = static_cast<std::uint16_t>(slipCode);
    fault.tokens[6] = slipLabel;
    file.record(fault);
    return file.bytes();
}

std::shared_ptr<kxCore::Data> loadDataset(const std::string& bytes) {
    std::istringstream in(bytes);
    return loadDataset(in);
}

std::shared_ptr<kxCore::Data> loadDataset(std::istream& in) {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    if (manager.createDataset(id, "", false, kxCore::DatasetId()) != 1) return nullptr;
    const std::shared_ptr<kxCore::Data> data = manager.getDatasetFromId(id);
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    // The options are switched to binary reading before addData. As with createDataset above, only
    // a result of 1 counts as success, and anything else gives a null pointer.
    if (data->addData(options, kxCore::kxIEDataTypeOrder(), in) != 1) return nullptr;
    return data;
}

void plotDataset(kxCore::Plot& plot, const kxCore::Data& data) {
    kxCore::PlotParams& params = plot.plotParams();
    kxCore::PlotSymbols& symbols = params.getPlotSymbols();
    // The symbols and styles are set before any insert, because each insert takes the style
    // current at that moment.
    symbols.setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    symbols.setFaultSymbol(ornGraphics::Symbol_Great_Circle);
    params.setPlaneStyle(kxCore::Plot_As_Plane);
    params.setFaultStyle(kxCore::Plot_As_Plane);
    for (const auto& item : data.getDataList()) {
        const kxCore::LightweightDataStruct* r = item->data();
        // Both pairs are built for every record. The switch picks the one its type uses, and a
        // fault uses both.
        const kxCore::PackedOrientation plane(r->getStrike(), r->getDip());
        const kxCore::PackedOrientation line(r->getTrend(), r->getPlunge());
        switch (r->getType()) {
            case kxCore::GDTypes::GDType_Plane:
                plot.insert(plane, item->id(), symbols.planeStyle(), kxCore::Plot_Plane,
                            r->magnitude());
                break;
            case kxCore::GDTypes::GDType_Line:
                plot.insert(line, item->id(), symbols.lineStyle(), kxCore::Plot_Line,
                            r->magnitude());
                break;
            case kxCore::GDTypes::GDType_Fault:
                plot.insert(line, item->id(), symbols.lineationStyle(), kxCore::Plot_Lineation,
                            r->magnitude());
                plot.insert(plane, item->id(), symbols.faultStyle(), kxCore::Plot_Fault,
                            r->magnitude());
                break;
            case kxCore::GDTypes::GDType_UStage:
            case kxCore::GDTypes::GDType_Unknown:
                break;
            default:
                plot.insert(line, item->id(), symbols.specialStyle(), kxCore::Plot_Special,
                            r->magnitude());
                break;
        }
    }
}

}  // namespace stereoFixtures
