#pragma once

#include <string>

namespace ornShared {

// A file name together with whether it carries a directory.
class ComplexFileName {
public:
    explicit ComplexFileName(bool hasPath = false) : m_hasPath(hasPath) {}
    // A null name is empty.
    ComplexFileName(const char* name, bool hasPath = false);
    ComplexFileName(const std::string& name, bool hasPath = false)
        : m_hasPath(hasPath), m_name(name) {}
    ComplexFileName(const ComplexFileName&) = default;
    ComplexFileName& operator=(const ComplexFileName& other);
    // Stores the name as one carrying a directory.
    ComplexFileName& operator=(const std::string& name);

    // Compares the names only.
    bool operator==(const ComplexFileName& other) const { return m_name == other.m_name; }

    void reset();
    bool hasPath() const { return m_hasPath; }

    const std::string& getFullName() const { return m_name; }
    void getFullName(std::string& out) const { out = m_name; }
    // The directory part when the name carries one, otherwise empty.
    std::string getFilePath() const;
    void getFilePath(std::string& out) const { out = getFilePath(); }
    std::string getShortName() const;
    void getShortName(std::string& out) const { out = getShortName(); }

    // With whole, the name replaces the stored one and carries a directory; otherwise it
    // replaces the file part, keeping the stored directory.
    void setName(const std::string& name, bool whole);

    std::string getTruncatedName(unsigned maxLength) const;
    void getTruncatedName(std::string& out, unsigned maxLength) const;

private:
    std::string getStrippedFilePath() const;
    void getStrippedFilePath(std::string& out) const;
    static std::string getStrippedFilePath(const std::string& name);

    bool m_hasPath = false;
    std::string m_name;
};

}  // namespace ornShared
