#pragma once

// ScratchFile: a file of a unique name in a folder (prefix, six random
// characters, suffix), made empty with mode 0600 and O_EXCL so that nobody
// else can plant it or read it, and removed with the object. For work files
// that another program reads by name, such as an image to be converted.
//
//   ornShared::ScratchFile bitmap(ornShared::System::instance().tempPath().string(),
//                                 "tl_tmp_", ".bmp");
//   if (bitmap.made()) write(bitmap.name());

#include <string>

namespace ornShared {

class ScratchFile {
public:
    ScratchFile(const std::string& folder, const std::string& prefix, const std::string& suffix);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // False when the folder could not take the file; the name is then empty.
    bool made() const { return !m_name.empty(); }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

}  // namespace ornShared
