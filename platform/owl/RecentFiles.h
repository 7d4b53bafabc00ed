#pragma once

// TRecentFiles: the list of recently used files, kept between runs in a
// settings file named after the registry key ("SOFTWARE\Maker\Program"
// becomes organisation "Maker", application "Program"). The newest file comes
// first; a file saved again moves to the top; the list keeps at most the
// given number. Each file may carry a short tag of the program's own (kept
// with it; the program keeps the format a file was read in). Its menu items carry commands 31990
// and up; CeExit, the enabler of the Exit command, lists them in the File menu above Exit.

#include <string>
#include <vector>

#include "platform/owl/EventHandler.h"

namespace owl {

class TFrameWindow;

constexpr int CM_MRU_FIRST = 31990;

class TRecentFiles {
public:
    TRecentFiles(const std::string& registryKey, int numSavedFiles = 4, int maxNameLength = 255,
                 bool useRegistry = true);
    virtual ~TRecentFiles();

    void SaveMenuChoice(const std::string& fileName, const std::string& tag = "");
    void RemoveMenuChoice(const std::string& fileName);
    // The tag saved with the file; empty when none or when the file is not listed.
    std::string GetMenuTag(const std::string& fileName) const;
    // The file name of menu command id; false when there is none.
    bool GetMenuText(int id, std::string& fileName) const;
    const std::vector<std::string>& GetFiles() const { return Files; }
    void CeExit(TCommandEnabler& ce);
    // The settings location can be moved (tests use a scratch file).
    void SetStorageFile(const std::string& path);

private:
    void Load();
    void Store() const;
    void Erase(const std::string& fileName);
    std::string Organisation, Application, Key, StorageFile;
    int MaxFiles;
    int MaxNameLength;
    bool UseStorage;
    std::vector<std::string> Files;
    std::vector<std::string> Tags;    // one for each file
    std::vector<std::string> Listed;  // what the menu shows
};

}  // namespace owl
