/*
 * Keeps recently used file names and their tags as parallel vectors, newest first. They are loaded
 * from the RecentFiles settings group on construction and by SetStorageFile, and the group is
 * rewritten whole after each change. Storage is the platform's settings, named by the organisation
 * and application taken from the key, or an INI file when StorageFile is set; with UseStorage
 * false the list lives only in memory. CeExit rebuilds the menu items from Files when they differ
 * from Listed or when the menu has lost its items.
 */
#include "platform/owl/RecentFiles.h"

#include <QSettings>
#include <algorithm>

#include "platform/owl/Application.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Menu.h"
#include "platform/owl/detail/Qt.h"

namespace owl {

// MaxFiles is clamped to 1..10, so 0 becomes 1 and 15 becomes 10.
TRecentFiles::TRecentFiles(const std::string& registryKey, int numSavedFiles, int maxNameLength,
                           bool useRegistry)
    : Key(registryKey),
      MaxFiles(std::clamp(numSavedFiles, 1, 10)),
      MaxNameLength(maxNameLength),
      UseStorage(useRegistry) {
    std::vector<std::string> parts;
    std::string part;
    // The added separator flushes the last part, and empty parts are skipped. For example,
    // "A/B//C" gives A, B and C, so the application is C and the organisation B; a single part
    // serves as both.
    for (char c : registryKey + "\\") {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    Application = parts.empty() ? "Trevalinor" : parts.back();
    Organisation = parts.size() >= 2 ? parts[parts.size() - 2] : Application;
    Load();
}

TRecentFiles::~TRecentFiles() = default;

void TRecentFiles::SetStorageFile(const std::string& path) {
    StorageFile = path;
    Load();
}

void TRecentFiles::Load() {
    Files.clear();
    Tags.clear();
    if (!UseStorage) return;
    detail::EnsureApplication();
    auto settings =
        StorageFile.empty()
            ? std::make_unique<QSettings>(detail::ToQ(Organisation), detail::ToQ(Application))
            : std::make_unique<QSettings>(detail::ToQ(StorageFile), QSettings::IniFormat);
    settings->beginGroup("RecentFiles");
    // Reads File0 to File(MaxFiles-1) and skips gaps. For example, File0 and File2 load as a list
    // of two, renumbered at the next Store; a missing tag reads as empty.
    for (int i = 0; i < MaxFiles; ++i) {
        QString name = settings->value(QString("File%1").arg(i)).toString();
        if (name.isEmpty()) continue;
        Files.push_back(detail::FromQ(name));
        Tags.push_back(detail::FromQ(settings->value(QString("Tag%1").arg(i)).toString()));
    }
}

void TRecentFiles::Store() const {
    if (!UseStorage) return;
    auto settings =
        StorageFile.empty()
            ? std::make_unique<QSettings>(detail::ToQ(Organisation), detail::ToQ(Application))
            : std::make_unique<QSettings>(detail::ToQ(StorageFile), QSettings::IniFormat);
    settings->beginGroup("RecentFiles");
    // Clears every key in the group, so entries past the new count and stale tags do not survive.
    settings->remove("");
    for (int i = 0; i < int(Files.size()); ++i) {
        settings->setValue(QString("File%1").arg(i), detail::ToQ(Files[i]));
        if (!Tags[i].empty()) settings->setValue(QString("Tag%1").arg(i), detail::ToQ(Tags[i]));
    }
}

void TRecentFiles::SaveMenuChoice(const std::string& fileName, const std::string& tag) {
    // Empty or overlong names are dropped without any change.
    if (fileName.empty() || int(fileName.size()) > MaxNameLength) return;
    // The old entry is erased first, so a file saved again moves to the top with its new tag. For
    // example, with a, b, c and MaxFiles 3, saving b gives b, a, c, and saving d gives d, a, b.
    Erase(fileName);
    Files.insert(Files.begin(), fileName);
    Tags.insert(Tags.begin(), tag);
    if (int(Files.size()) > MaxFiles) {
        Files.resize(MaxFiles);
        Tags.resize(MaxFiles);
    }
    Store();
}

void TRecentFiles::RemoveMenuChoice(const std::string& fileName) {
    Erase(fileName);
    Store();
}

void TRecentFiles::Erase(const std::string& fileName) {
    // Walks backwards so that erasing does not shift entries not yet checked; every copy is
    // removed.
    for (std::size_t i = Files.size(); i-- > 0;) {
        if (Files[i] != fileName) continue;
        Files.erase(Files.begin() + static_cast<std::ptrdiff_t>(i));
        Tags.erase(Tags.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::string TRecentFiles::GetMenuTag(const std::string& fileName) const {
    const auto found = std::find(Files.begin(), Files.end(), fileName);
    return found == Files.end() ? std::string() : Tags[std::size_t(found - Files.begin())];
}

bool TRecentFiles::GetMenuText(int id, std::string& fileName) const {
    // For example, id 31992 gives index 2, the third file.
    int index = id - CM_MRU_FIRST;
    if (index < 0 || index >= int(Files.size())) {
        fileName.clear();
        return false;
    }
    fileName = Files[index];
    return true;
}

void TRecentFiles::CeExit(TCommandEnabler& ce) {
    ce.Enable(true);
    TApplication* app = GetApplicationObject();
    TFrameWindow* frame = app ? app->GetMainWindow() : nullptr;
    TMenu* menu = frame ? frame->GetMenu() : nullptr;
    // Skips the rebuild when the list is unchanged and the menu still has its first item exactly
    // when files exist.
    if (!menu || (Listed == Files && menu->HasItem(CM_MRU_FIRST) == !Files.empty())) return;
    Listed = Files;
    // All ten possible ids are removed, since MaxFiles is at most 10.
    for (int i = 0; i < 10; ++i) menu->DeleteMenu(CM_MRU_FIRST + i);
    for (int i = 0; i < int(Files.size()); ++i) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) on "&" + string.
        std::string text = "&";
        text += std::to_string(i + 1);
        text += ' ';
        text += Files[i];
        // Each item goes before the enabler's own command (Exit), in order, labelled &1, &2 and so
        // on.
        menu->InsertMenu(ce.GetId(), MF_STRING, CM_MRU_FIRST + i, text);
    }
}

}  // namespace owl
