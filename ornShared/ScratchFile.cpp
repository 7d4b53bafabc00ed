/*
 * Reserves a unique file name by creating the file with mkstemps and closing it at once, keeping
 * only the name; the file is deleted when the object goes.
 */
#include "ornShared/ScratchFile.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace ornShared {

ScratchFile::ScratchFile(const std::string& folder, const std::string& prefix,
                         const std::string& suffix) {
    if (folder.empty()) return;
    const std::string separator = folder.back() == '/' ? "" : "/";
    const std::string pattern = folder + separator + prefix + "XXXXXX" + suffix;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // The suffix length tells mkstemps how many trailing characters follow the six X's.
    const int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0) return;
    ::close(fd);
    m_name = name.data();
}

ScratchFile::~ScratchFile() {
    if (made()) std::remove(m_name.c_str());
}

}  // namespace ornShared
