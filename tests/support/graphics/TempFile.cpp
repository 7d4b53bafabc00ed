/*
 * Creates scratch files with unique names in a per-user folder under the system temp directory,
 * checks that folder before each use, and deletes each file when its TempFile is destroyed.
 */
#include "tests/support/graphics/TempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testSupport {

namespace {

std::filesystem::path privateFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("trevalinor-tests-" + std::to_string(::getuid()));
    // A folder that already exists is accepted here; the checks below decide whether it can be
    // used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error("cannot make " + folder.string());
    }
    struct stat info {};
    // lstat does not follow symbolic links, so a link in the folder's place fails the directory
    // test; the folder must also be this user's and grant nothing to group or others.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        throw std::runtime_error("unsafe test folder " + folder.string());
    }
    return folder;
}

}  // namespace

TempFile::TempFile(const std::string& suffix) {
    const std::string pattern = (privateFolder() / "fileXXXXXX").string() + suffix;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemps replaces the six X characters, leaves the suffix's characters untouched, and
    // creates the file; only the name is kept, so the descriptor is closed.
    const int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0) {
        throw std::runtime_error("cannot make a file in " + pattern);
    }
    ::close(fd);
    m_path = name.data();
}

TempFile::~TempFile() {
    std::error_code ignored;
    // The error_code form stops the destructor from throwing when the file is already gone.
    std::filesystem::remove(m_path, ignored);
}

std::string TempFile::read() const {
    std::ifstream in(m_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testSupport
