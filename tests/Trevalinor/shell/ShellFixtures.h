#pragma once

// Shared helpers of the shell's tests: program data files on disk, a child
// window of any kind, and an application whose recent-file list lives in a
// scratch file.

#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "tests/support/graphics/TempFile.h"
#include "tlCore/data/DatasetId.h"

namespace owl {
class TFrameWindow;
}

namespace shellTest {

// The bytes of a program data file with one plane, one line and, when asked,
// one fault.
std::string DataFileBytes(bool withFault = true);

// A data file on disk, removed when the object goes.
class DataFile {
public:
    explicit DataFile(bool withFault = true, const std::string& suffix = ".kxd");
    const std::string& Name() const { return FileName; }

private:
    testSupport::TempFile File;
    std::string FileName;
};

// A dataset loaded into the data manager from DataFileBytes.
kxCore::DatasetId LoadDataset(bool withFault);

// A child window of a given kind that may refuse to close and counts
// refreshes and questions whether it may close.
class TestWindow : public TGenericMDIChild {
public:
    TestWindow(TTalvioMDIClient& client, unsigned document, TWindowKind kind,
               kxCore::DatasetId dataset = kxCore::DatasetId::badId());
    void Refresh() override { ++Refreshed; }
    bool Print(owl::TPrinter*) override { return false; }
    bool QuerySave() override { return true; }
    bool UsesDataset(const kxCore::DatasetId& id) override { return id == Dataset; }
    kxCore::DatasetId GetDatasetId() override { return Dataset; }
    TWindowKind GetWindowKind() override { return Kind; }
    // As the program's windows do, names itself to the client as closing
    // (700), whether or not it then closes.
    bool CanClose() override;

    TWindowKind Kind;
    kxCore::DatasetId Dataset;
    int Refreshed = 0;
    int CloseAsked = 0;
    bool AllowClose = true;
};

// A TTalvioApp with its recent files in a scratch file.
class TestApp : public TTalvioApp {
public:
    explicit TestApp(const std::string& startFile = "",
                     const std::string& programPath = "/opt/trevalinor/bin/Trevalinor");

    std::string StorageFile() const { return Recent.name(); }
    // The main window made (InitMainWindow) and created, not yet shown.
    owl::TFrameWindow* CreateMainWindow();

private:
    testSupport::TempFile Recent{".ini"};
};

}  // namespace shellTest
