/*
 * Splits and shortens path strings by a plain text search for the last '/' or '\'; nothing touches
 * the file system.
 */
#include "ornShared/ornFileUtils.h"

#include "ornShared/StringHelpers.h"

namespace ornShared {

namespace {

std::size_t lastSeparator(const std::string& name) {
    return name.find_last_of("\\/");
}

}  // namespace

std::string ornFileUtils::getPath(const std::string& name) {
    const std::size_t pos = lastSeparator(name);
    return pos == std::string::npos ? std::string() : name.substr(0, pos + 1);
}

std::string ornFileUtils::removePath(const std::string& name) {
    const std::size_t pos = lastSeparator(name);
    if (pos == std::string::npos || pos + 1 == name.size()) return name;
    return name.substr(pos + 1);
}

std::string ornFileUtils::getExtension(const std::string& name) {
    const std::size_t separator = lastSeparator(name);
    const std::size_t start = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = name.rfind('.');
    // dot < start means the last '.' lies in a directory part, as in "a.b/c", which therefore has
    // no extension.
    if (dot == std::string::npos || dot < start || dot + 1 == name.size()) return std::string();
    return toLower(name.substr(dot));
}

// The drive is the first two characters; the separator shown is the name's own. Limits
// below 10 leave no room for that shape and give the tail of the file part alone.
std::string ornFileUtils::getTruncatedName(const std::string& name, unsigned maxLength) {
    // A name exactly maxLength long is still shortened.
    if (name.size() < maxLength) return name;
    const std::string file = removePath(name);
    if (maxLength < 10) {
        if (file.size() <= maxLength) return file;
        // Example: maxLength 6 and file part "abcdefgh" give "..." plus the last three characters,
        // "...fgh".
        if (maxLength > 3) return "..." + file.substr(file.size() - (maxLength - 3));
        return file.substr(file.size() - maxLength);
    }
    const std::size_t pos = lastSeparator(name);
    const char separator = pos == std::string::npos ? '\\' : name[pos];
    // Every name reaching this point has at least 10 characters, so the head is always seven
    // characters, such as "C:\...\".
    const std::string head = name.substr(0, 2) + separator + "..." + separator;
    // Example: maxLength 20 leaves 13 characters after the head; a 15-character file part becomes
    // the head, "..." and its last 10 characters.
    if (file.size() < maxLength - head.size()) return head + file;
    return head + "..." + file.substr(file.size() - (maxLength - head.size() - 3));
}

}  // namespace ornShared
