#pragma once

#include <filesystem>
#include <string>

namespace testSupport {

// A file of a unique name in the user's private test folder under the system
// temp folder (made with mode 0700); removed when the object goes.
class TempFile {
public:
    explicit TempFile(const std::string& suffix = "");
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string name() const { return m_path.string(); }
    // The file's whole content.
    std::string read() const;

private:
    std::filesystem::path m_path;
};

}  // namespace testSupport
