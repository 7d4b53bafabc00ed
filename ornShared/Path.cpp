/*
 * Answers questions about a path held as a boost filesystem path. Existence, directory status and
 * size come from boost calls that report failure through error_code instead of throwing. Read,
 * write and create permission come from POSIX stat and access, and each check needs both a
 * matching mode bit and access() success. The remaining members edit the extension or base name in
 * place.
 */
#include "ornShared/Path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/filesystem/operations.hpp>
#include <boost/system/error_code.hpp>
#include <climits>

#include "ornShared/StringHelpers.h"

namespace fs = boost::filesystem;

namespace ornShared {

namespace {

bool statPath(const std::string& path, struct stat& info) {
    // An empty string fails here without calling stat.
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

// Some permission bit of the given kind is set and this process is granted that access.
bool allowed(const std::string& path, const struct stat& info, mode_t bits, int mode) {
    // access() checks against the process's real user and group IDs.
    return (info.st_mode & bits) != 0 && ::access(path.c_str(), mode) == 0;
}

constexpr mode_t Read_Bits = S_IRUSR | S_IRGRP | S_IROTH;
constexpr mode_t Write_Bits = S_IWUSR | S_IWGRP | S_IWOTH;

}  // namespace

Path& Path::operator=(const Path& other) {
    if (this != &other) m_path = other.m_path;
    return *this;
}

bool Path::exists(const Path& path) {
    if (path.empty()) return false;
    boost::system::error_code error;
    const fs::file_status status = fs::status(path.m_path, error);
    // A status error or a missing file counts as absent; any other type, a directory included,
    // exists.
    return status.type() != fs::status_error && status.type() != fs::file_not_found;
}

bool Path::directory(const Path& path) {
    if (path.empty()) return false;
    boost::system::error_code error;
    return fs::is_directory(fs::status(path.m_path, error));
}

long long Path::fileSize() const {
    // Zero covers missing paths, directories, size errors and sizes above LLONG_MAX, so it does
    // not prove an empty file.
    if (!exists() || directory()) return 0;
    boost::system::error_code error;
    const boost::uintmax_t size = fs::file_size(m_path, error);
    if (error || size > static_cast<boost::uintmax_t>(LLONG_MAX)) return 0;
    return static_cast<long long>(size);
}

bool Path::readable(const Path& path) {
    const std::string name = path.string();
    struct stat info {};
    return statPath(name, info) && S_ISREG(info.st_mode) && allowed(name, info, Read_Bits, R_OK);
}

bool Path::writeable(const Path& path) {
    const std::string name = path.string();
    struct stat info {};
    return statPath(name, info) && S_ISREG(info.st_mode) && allowed(name, info, Write_Bits, W_OK);
}

bool Path::createable(const Path& path) {
    const std::string name = path.string();
    struct stat info {};
    // An existing path must be a writable regular file; otherwise the parent directory needs write
    // and search permission to add an entry, and a bare name such as out.txt has an empty parent,
    // checked as ".".
    if (statPath(name, info)) return S_ISREG(info.st_mode) && allowed(name, info, Write_Bits, W_OK);
    if (name.empty()) return false;
    const fs::path parent = path.m_path.parent_path();
    const std::string parentName = parent.empty() ? std::string(".") : parent.string();
    return statPath(parentName, info) && S_ISDIR(info.st_mode) &&
           allowed(parentName, info, Write_Bits, W_OK | X_OK);
}

std::string Path::extension(bool withDot, bool lowerCase) const {
    std::string result = m_path.extension().string();
    // boost's extension keeps the leading dot: data.CSV gives .CSV, or csv with withDot false and
    // lowerCase set.
    if (!withDot) result.erase(std::remove(result.begin(), result.end(), '.'), result.end());
    if (lowerCase) result = toLower(result);
    return result;
}

void Path::replaceExtension(const std::string& extension) {
    m_path.replace_extension(extension);
}

void Path::replaceBasename(const std::string& name) {
    // Keeps the directory and old extension: dir/a.txt with name b becomes dir/b.txt, and with
    // b.csv becomes dir/b.csv.txt.
    const fs::path extension = m_path.extension();
    m_path = m_path.parent_path() / name;
    m_path += extension;
}

}  // namespace ornShared
