/*
 * Replaces a file through a temporary sibling. mkstemp makes it beside the target, and the writer
 * fills an ostream over a WritebackFileBuf on its descriptor. The descriptor is then synced and
 * closed, and the file is given the target's mode and renamed over the target. Each step runs only
 * while the earlier ones succeeded, so the first failure's message is the one reported.
 */
#include "ornShared/SafeFile.h"

#include "ornShared/WritebackFileBuf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <vector>

namespace ornShared {

namespace {

bool Fail(std::string* reason, const std::string& what) {
    if (reason) *reason = what;
    return false;
}

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The folder part of path ("." when it names none) and the file part.
void Split(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    // For example "a/b" gives "a" and "b", "/b" gives "/" and "b", "b" gives "." and "b", and "a/"
    // gives an empty name.
    folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode the target has, or the usual one for a new file.
mode_t TargetMode(const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    // umask can only be read by setting it, so it is restored at once; a mask of 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool WriteFileSafely(const std::string& path, const FileWriter& writer, std::string* reason) {
    std::string folder, name;
    Split(path, folder, name);
    if (name.empty()) return Fail(reason, "no file name in " + path);
    // Skipping a lone "/" avoids a doubled slash, as in "/.b.XXXXXX".
    std::string pattern = (folder == "/" ? "" : folder) + "/." + name + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Fail(reason, SystemError("cannot make a file in " + folder));
    const std::string scratch = temporary.data();

    bool written = false;
    std::string why;
    {
        WritebackFileBuf buffer(fd);
        std::ostream out(&buffer);
        try {
            written = writer(out);
            if (!written) why = "the data could not be written";
        } catch (...) {
            why = "the writer failed";
        }
        out.flush();
        // A failed stream only overrides success, so the writer's own reason is kept.
        if (written && out.fail()) {
            written = false;
            why = "writing " + path + " failed (is the disk full?)";
        }
    }
    if (written && ::fsync(fd) != 0) {
        written = false;
        why = SystemError("cannot store " + path);
    }
    // close runs on every path so the descriptor is not left open; its error counts only when
    // nothing failed before.
    if (::close(fd) != 0 && written) {
        written = false;
        why = SystemError("cannot store " + path);
    }
    // mkstemp makes the file private, so the mode is set before the rename exposes it.
    if (written && ::chmod(scratch.c_str(), TargetMode(path)) != 0) {
        written = false;
        why = SystemError("cannot set the permissions of " + path);
    }
    if (written && ::rename(scratch.c_str(), path.c_str()) != 0) {
        written = false;
        why = SystemError("cannot replace " + path);
    }
    if (!written) {
        ::unlink(scratch.c_str());
        return Fail(reason, why);
    }
    return true;
}

}  // namespace ornShared
