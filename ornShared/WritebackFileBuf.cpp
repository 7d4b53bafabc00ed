/*
 * Bytes collect in a 1 MiB put area and reach the file descriptor through WriteAll when the area
 * fills, when a piece larger than the free room arrives, on sync and on destruction. WriteAll
 * loops over partial writes, retries on EINTR, and marks the buffer failed on any other error or
 * on a zero-byte write; from then on every write reports failure. On Linux each 8 MiB handed to
 * the kernel is followed by a sync_file_range call that starts write-back of that stretch without
 * waiting for it.
 */
#include "ornShared/WritebackFileBuf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace ornShared {

namespace {

constexpr std::size_t Buffer_Bytes = 1 << 20;
// Write-back is started for stretches of this size: large enough to cost
// one call per stretch, small enough that the disk starts early.
constexpr long long Writeback_Stretch = 8 << 20;

}  // namespace

WritebackFileBuf::WritebackFileBuf(int fd) : m_fd(fd), m_buffer(Buffer_Bytes) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

WritebackFileBuf::~WritebackFileBuf() {
    Drain();
}

bool WritebackFileBuf::WriteAll(const char* data, std::size_t count) {
    while (count > 0 && !m_failed) {
        const ssize_t n = ::write(m_fd, data, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_failed = true;
            break;
        }
        data += n;
        count -= static_cast<std::size_t>(n);
        m_written += n;
    }
#ifdef __linux__
    // With 1 MiB drains this fires on every eighth drain; a single large direct write can cover
    // several stretches in one call.
    if (!m_failed && m_written - m_started >= Writeback_Stretch) {
        ::sync_file_range(m_fd, m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = m_written;
    }
#endif
    return !m_failed;
}

bool WritebackFileBuf::Drain() {
    const std::size_t count = static_cast<std::size_t>(pptr() - pbase());
    // The put area is reset before writing, so bytes from a failed write are dropped rather than
    // retried.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return count == 0 || WriteAll(m_buffer.data(), count);
}

WritebackFileBuf::int_type WritebackFileBuf::overflow(int_type ch) {
    if (!Drain()) return traits_type::eof();
    // A plain flush request: the buffer has been drained and there is no character to store.
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize WritebackFileBuf::xsputn(const char* data, std::streamsize count) {
    const std::streamsize room = epptr() - pptr();
    if (count <= room) {
        traits_type::copy(pptr(), data, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    // A large piece goes straight to the file after what is buffered.
    if (!Drain() || !WriteAll(data, static_cast<std::size_t>(count))) return 0;
    return count;
}

int WritebackFileBuf::sync() {
    return Drain() ? 0 : -1;
}

}  // namespace ornShared
