#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace ornShared {

// A file-system path with existence, type, size and permission tests. No test
// throws: a path that cannot be examined is simply not there.
class Path {
public:
    Path() = default;
    Path(const boost::filesystem::path& path) : m_path(path) {}
    Path(const std::string& path) : m_path(path) {}
    Path(const char* path) : m_path(path == nullptr ? "" : path) {}
    Path(const Path&) = default;
    Path& operator=(const Path& other);

    void clear() { m_path.clear(); }
    bool empty() const { return m_path.empty(); }
    const boost::filesystem::path& get() const { return m_path; }
    std::string string() const { return m_path.string(); }

    bool operator==(const Path& other) const { return m_path == other.m_path; }

    bool exists() const { return exists(*this); }
    static bool exists(const Path& path);
    bool directory() const { return directory(*this); }
    static bool directory(const Path& path);
    // The size of an existing file that is not a directory; 0 otherwise.
    long long fileSize() const;

    // A regular file that has a read (write) permission bit and that this process may
    // read (write).
    bool readable() const { return readable(*this); }
    static bool readable(const Path& path);
    bool writeable() const { return writeable(*this); }
    static bool writeable(const Path& path);
    // A writeable file, or a name that can be created in a writeable directory.
    bool createable() const { return createable(*this); }
    static bool createable(const Path& path);

    // The extension, for example ".txt"; without withDot every '.' is removed.
    std::string extension(bool withDot, bool lowerCase) const;
    void replaceExtension(const std::string& extension);
    // Replaces the name before the extension, keeping directory and extension.
    void replaceBasename(const std::string& name);

private:
    boost::filesystem::path m_path;
};

}  // namespace ornShared
