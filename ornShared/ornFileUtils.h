#pragma once

#include <string>

namespace ornShared {

// Text operations on path strings. Both '/' and '\' separate path components.
class ornFileUtils {
public:
    // Everything up to and including the last separator; empty when there is none.
    static std::string getPath(const std::string& name);
    // Everything after the last separator; the whole name when there is none or it ends
    // in one.
    static std::string removePath(const std::string& name);
    // From the last '.' of the last component to the end, dot included, lower-cased;
    // empty when there is no '.' or it is the last character.
    static std::string getExtension(const std::string& name);
    // A display form for menus: names shorter than maxLength are kept; longer ones become
    // the drive, "\...\" and the file part, whose head gives way to "..." when it is still
    // too long. The result never exceeds maxLength characters.
    static std::string getTruncatedName(const std::string& name, unsigned maxLength);

    static bool isSeparator(char c) { return c == '\\' || c == '/'; }
};

}  // namespace ornShared
