#include "tests/Trevalinor/shell/ShellFixtures.h"

#include <fstream>
#include <sstream>

#include "Trevalinor/shell/TalvioMDIClient.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace shellTest {

namespace {

testSupport::DataFileRecord Record(int type, int strike, int dip, int trend, int plunge) {
    testSupport::DataFileRecord r;
    r.type = type;
    r.strike = strike;
    r.dip = dip;
    r.trend = trend;
    r.plunge = plunge;
    const auto text = [](int value) { return value < 0 ? std::string() : std::to_string(value); };
    r.tokens[1] = text(strike);
    r.tokens[2] = text(dip);
    r.tokens[4] = text(trend);
    r.tokens[5] = text(plunge);
    return r;
}

}  // namespace

std::string DataFileBytes(bool withFault) {
    testSupport::DataFileBuilder file(kxCore::FileHeader::Current_Version);
    file.emptyHeader();
    file.record(Record(0, 30, 40, -1, -1));
    file.record(Record(1, -1, -1, 120, 20));
    if (withFault) file.record(Record(3, 200, 60, 250, 55));
    return file.bytes();
}

DataFile::DataFile(bool withFault, const std::string& suffix)
    : File(suffix), FileName(File.name()) {
    std::ofstream(FileName, std::ios::binary) << DataFileBytes(withFault);
}

kxCore::DatasetId LoadDataset(bool withFault) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    if (data.createDataset(id, "", false, kxCore::DatasetId::badId()) != 1) return {};
    std::istringstream in(DataFileBytes(withFault));
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    data.addData(id, options, kxCore::kxIEDataTypeOrder(), in);
    return id;
}

TestWindow::TestWindow(TTalvioMDIClient& client, unsigned document, int kind,
                       kxCore::DatasetId dataset)
    : TGenericMDIChild(client, document), Kind(kind), Dataset(dataset) {}

TestApp::TestApp(const std::string& startFile, const std::string& programPath)
    : TTalvioApp(programPath, startFile) {
    SetStorageFile(Recent.name());
}

}  // namespace shellTest
