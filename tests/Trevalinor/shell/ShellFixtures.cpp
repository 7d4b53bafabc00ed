#include "tests/Trevalinor/shell/ShellFixtures.h"

#include <fstream>
#include <sstream>

#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/FrameWindow.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace shellTest {

std::string DataFileBytes(bool withFault) {
    using testSupport::DataFileRecord;
    // Every file gets the first two records, and a third record with index 3 only when withFault
    // is set, so the with-fault and without-fault data differ by that one record.
    std::vector<DataFileRecord> records = {DataFileRecord::orientation(0, 30, 40, -1, -1),
                                           DataFileRecord::orientation(1, -1, -1, 120, 20)};
    if (withFault) records.push_back(DataFileRecord::orientation(3, 200, 60, 250, 55));
    return testSupport::dataFileBytes(records);
}

DataFile::DataFile(bool withFault, const std::string& suffix)
    : File(suffix), FileName(File.name()) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any test opens it by name.
    std::ofstream(FileName, std::ios::binary) << DataFileBytes(withFault);
}

kxCore::DatasetId LoadDataset(bool withFault) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    // Any result from createDataset other than 1 returns a default-constructed id and reads no
    // data.
    if (data.createDataset(id, "", false, kxCore::DatasetId::badId()) != 1) return {};
    std::istringstream in(DataFileBytes(withFault));
    kxCore::kxIEColumnOptions options;
    // The column options are set to binary so that the reader takes the same byte form that
    // DataFileBytes builds.
    options.initBinary();
    data.addData(id, options, kxCore::kxIEDataTypeOrder(), in);
    return id;
}

TestWindow::TestWindow(TTalvioMDIClient& client, unsigned document, TWindowKind kind,
                       kxCore::DatasetId dataset)
    : TGenericMDIChild(client, document), Kind(kind), Dataset(dataset) {}

bool TestWindow::CanClose() {
    ++CloseAsked;
    // The client hears about the close before AllowClose is returned, so CloseAsked and the
    // client's notice both count questions, not actual closes.
    SendCommandToClient(CM_CHILDCLOSING);
    return AllowClose;
}

TestApp::TestApp(const std::string& startFile, const std::string& programPath)
    : TTalvioApp(programPath, startFile) {
    // The recent files go to the scratch file instead of the program's usual storage, and the file
    // is removed along with the app.
    SetStorageFile(Recent.name());
}

owl::TFrameWindow* TestApp::CreateMainWindow() {
    InitMainWindow();
    owl::TFrameWindow* frame = GetMainWindow();
    if (frame) frame->Create();
    return frame;
}

}  // namespace shellTest
