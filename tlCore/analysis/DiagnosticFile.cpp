/*
 * Writes diagnostic text through an in-memory buffer. Each operator<< formats its value, appends
 * it, and flushes once the buffer reaches Flush_Size. flush hands the buffer to write() in a loop,
 * and close, which the destructor also runs, flushes before releasing the descriptor. A descriptor
 * of -1 means there is no file. The constructor leaves it so when the folder or the file cannot be
 * had, and flush sets it so on a failed write; after that every operator returns at once.
 */
#include "tlCore/analysis/DiagnosticFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "ornShared/System.h"

namespace kxCore {

namespace {

// Buffered text goes to the file in pieces of about this size.
constexpr std::size_t Flush_Size = 1 << 16;
// Room for any number: "%g" of a double, or a 64-bit integer.
constexpr std::size_t Number_Room = 32;
// A default stream's precision.
constexpr int Stream_Precision = 6;

}  // namespace

DiagnosticFile::DiagnosticFile(const std::string& name) {
    const ornShared::Path folder = ornShared::System::instance().diagnosticsPath();
    // With no diagnostics folder m_fd stays -1, so every later write is dropped.
    if (folder.empty()) return;
    const std::string path = (folder.get() / name).string();
    // O_TRUNC empties an existing file, and O_NOFOLLOW makes the open fail when the last path
    // component is a symbolic link.
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A number adds at most Number_Room bytes to a buffer still below Flush_Size, so number-only
    // output never grows the buffer past this reservation.
    if (m_fd >= 0) m_buffer.reserve(Flush_Size + Number_Room);
}

DiagnosticFile::~DiagnosticFile() {
    close();
}

DiagnosticFile& DiagnosticFile::operator<<(std::string_view text) {
    if (m_fd < 0) return *this;
    m_buffer.append(text);
    if (m_buffer.size() >= Flush_Size) flush();
    return *this;
}

DiagnosticFile& DiagnosticFile::operator<<(double value) {
    // Returning before formatting spares the conversion cost when there is no file.
    if (m_fd < 0) return *this;
    char text[Number_Room];
    // General format with precision 6 matches "%g": 1234567.0 becomes "1.23457e+06".
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                      Stream_Precision);
    return *this << std::string_view(text, static_cast<std::size_t>(result.ptr - text));
}

DiagnosticFile& DiagnosticFile::operator<<(long long value) {
    if (m_fd < 0) return *this;
    char text[Number_Room];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return *this << std::string_view(text, static_cast<std::size_t>(result.ptr - text));
}

DiagnosticFile& DiagnosticFile::operator<<(unsigned long long value) {
    if (m_fd < 0) return *this;
    char text[Number_Room];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return *this << std::string_view(text, static_cast<std::size_t>(result.ptr - text));
}

void DiagnosticFile::flush() {
    std::size_t written = 0;
    while (m_fd >= 0 && written < m_buffer.size()) {
        // write may take only part of the buffer; written tracks how much has gone, and the next
        // call resumes from there.
        const ssize_t n = ::write(m_fd, m_buffer.data() + written, m_buffer.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            // The disk is full or gone: stop writing, keep what is there.
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // The buffer is emptied even after a failure, so dropped text is not retried.
    m_buffer.clear();
}

void DiagnosticFile::close() {
    // Flushing before closing sends buffered text while the descriptor is still valid. A second
    // call finds an empty buffer and m_fd of -1, so it does nothing.
    flush();
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

}  // namespace kxCore
