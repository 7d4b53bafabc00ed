/*
 * Keeps a name string with a flag saying whether it carries a directory, and leaves the splitting
 * into directory and file parts to ornFileUtils. Assigning a string or setting a whole name sets
 * the flag, and reset clears it.
 */
#include "ornShared/ComplexFileName.h"

#include "ornShared/ornFileUtils.h"

namespace ornShared {

ComplexFileName::ComplexFileName(const char* name, bool hasPath)
    : m_hasPath(hasPath), m_name(name == nullptr ? "" : name) {}

ComplexFileName& ComplexFileName::operator=(const ComplexFileName& other) {
    if (this != &other) {
        m_hasPath = other.m_hasPath;
        m_name = other.m_name;
    }
    return *this;
}

ComplexFileName& ComplexFileName::operator=(const std::string& name) {
    m_name = name;
    m_hasPath = true;
    return *this;
}

void ComplexFileName::reset() {
    m_name.clear();
    m_hasPath = false;
}

std::string ComplexFileName::getFilePath() const {
    // When the flag is false, the result is empty even if the name itself contains a directory.
    return m_hasPath ? getStrippedFilePath() : std::string();
}

std::string ComplexFileName::getShortName() const {
    return ornFileUtils::removePath(m_name);
}

void ComplexFileName::setName(const std::string& name, bool whole) {
    if (whole) {
        m_name = name;
        m_hasPath = true;
    } else {
        // The flag is left as it was.
        m_name = getStrippedFilePath() + name;
    }
}

std::string ComplexFileName::getTruncatedName(unsigned maxLength) const {
    return ornFileUtils::getTruncatedName(m_name, maxLength);
}

void ComplexFileName::getTruncatedName(std::string& out, unsigned maxLength) const {
    out = getTruncatedName(maxLength);
}

std::string ComplexFileName::getStrippedFilePath() const {
    return getStrippedFilePath(m_name);
}

void ComplexFileName::getStrippedFilePath(std::string& out) const {
    out = getStrippedFilePath();
}

std::string ComplexFileName::getStrippedFilePath(const std::string& name) {
    return ornFileUtils::getPath(name);
}

}  // namespace ornShared
