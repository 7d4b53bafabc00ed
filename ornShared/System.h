#pragma once

#include <string>

#include "ornShared/Path.h"
#include "ornShared/Singleton.h"

namespace ornShared {

// The program's names and folders, one record for the whole process.
class System : public Singleton<System> {
public:
    const std::string& exeName() const { return m_exeName; }
    const std::string& name() const { return m_name; }
    const Path& rootPath() const { return m_rootPath; }
    // The program's private folder for temporary files (see privateTempFolder).
    const Path& tempPath() const { return m_tempPath; }
    // The program's private folder for diagnostic files: "diagnostics" inside
    // tempPath(), mode 0700, made when missing. Empty when it cannot be made.
    Path diagnosticsPath() const;

    void exeName(const std::string& name) { m_exeName = name; }
    void name(const std::string& name) { m_name = name; }
    // Kept only when the path is an existing directory.
    bool rootPath(const Path& path);
    // Kept only when the path is an existing directory this process may write into.
    bool tempPath(const Path& path);

    // When this library was built: the compiler's date, " at ", the compiler's time.
    static std::string date();

    // A folder only this user can enter (mode 0700), inside the system temporary
    // folder (the first of $TMPDIR, $TEMP, $TMP and /tmp where one can be made);
    // made when missing. Empty on failure.
    static Path privateTempFolder();

private:
    friend class Singleton<System>;
    System();
    ~System() override;

    void initPaths();

    std::string m_exeName;
    std::string m_name;
    Path m_rootPath;
    Path m_tempPath;
};

}  // namespace ornShared
