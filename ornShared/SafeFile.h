#pragma once

// WriteFileSafely: a file is either written whole or left as it was. The
// writer fills a stream on a temporary file in the target's own folder (a
// unique name, so that the final rename is atomic); the stream is flushed,
// closed and checked, the data synced, and only then is the temporary file
// renamed over the target, which keeps the target's permissions (a new file
// gets the usual ones). On any failure (the writer answers false or leaves
// the stream failed, the folder cannot take a file, the disk is full) the
// temporary file is removed, the target is untouched and the answer is false.
//
//   ornShared::WriteFileSafely(path, [&](std::ostream& out) {
//       return manager.exportDataset(..., out) >= 1;
//   });

#include <functional>
#include <iosfwd>
#include <string>

namespace ornShared {

using FileWriter = std::function<bool(std::ostream& out)>;

// reason, when given, receives a short account of a failure.
bool WriteFileSafely(const std::string& path, const FileWriter& writer,
                     std::string* reason = nullptr);

}  // namespace ornShared
