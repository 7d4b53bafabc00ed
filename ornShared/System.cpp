/*
 * Keeps the process's root and temporary folders. Construction points the temporary path at a
 * private per-user folder, and each setter accepts only a path that passes its checks, otherwise
 * keeping the old value. diagnosticsPath and privateTempFolder both rely on ensurePrivateFolder,
 * which accepts a folder only if it ends up a directory owned by the effective user with mode
 * 0700.
 */
#include "ornShared/System.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace ornShared {

namespace {

bool writeableDirectory(const Path& path) {
    struct stat info {};
    const std::string name = path.string();
    // Needs a write bit in the mode and also write and search access for this process, since
    // creating an entry in a folder takes both W_OK and X_OK.
    return !name.empty() && ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(name.c_str(), W_OK | X_OK) == 0;
}

// The folder exists afterwards as a real directory of ours with mode 0700. A symbolic
// link or someone else's directory under that name is refused.
bool ensurePrivateFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    // lstat does not follow links, so a symbolic link in place of the folder fails the S_ISDIR
    // test.
    if (::lstat(folder.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    if ((info.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) return false;
    return true;
}

}  // namespace

System::System() {
    initPaths();
}

System::~System() = default;

void System::initPaths() {
    m_tempPath = privateTempFolder();
}

bool System::rootPath(const Path& path) {
    if (!path.exists() || !path.directory()) return false;
    m_rootPath = path;
    return true;
}

bool System::tempPath(const Path& path) {
    if (!path.exists() || !writeableDirectory(path)) return false;
    m_tempPath = path;
    return true;
}

Path System::diagnosticsPath() const {
    if (m_tempPath.empty()) return Path();
    const boost::filesystem::path folder = m_tempPath.get() / "diagnostics";
    return ensurePrivateFolder(folder.string()) ? Path(folder) : Path();
}

std::string System::date() {
    // These give the time of compilation, not of the call.
    return std::string(__DATE__) + " at " + __TIME__;
}

Path System::privateTempFolder() {
    std::vector<boost::filesystem::path> bases;
    for (const char* variable : {"TMPDIR", "TEMP", "TMP"}) {
        const char* value = std::getenv(variable);
        // Only variables naming an existing directory count, in the listed order, and /tmp is
        // always tried last.
        if (value != nullptr && *value != '\0' && Path::directory(Path(value)))
            bases.emplace_back(value);
    }
    bases.emplace_back("/tmp");
    // For effective user 1000 the name is "trevalinor-1000".
    const std::string own = "trevalinor-" + std::to_string(::geteuid());
    for (const boost::filesystem::path& base : bases) {
        const boost::filesystem::path folder = base / own;
        if (ensurePrivateFolder(folder.string())) return Path(folder);
        // The usual name is taken by something we must not use: make a fresh one.
        const std::string pattern = (base / (own + "-XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // mkdtemp creates the directory with mode 0700 under a unique name.
        if (::mkdtemp(name.data()) != nullptr) return Path(std::string(name.data()));
    }
    return Path();
}

}  // namespace ornShared
