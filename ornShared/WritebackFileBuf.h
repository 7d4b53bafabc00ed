#pragma once

// WritebackFileBuf: an output stream buffer on an open file descriptor that
// asks the kernel to start writing each stretch of the file to the disk as
// soon as it is written, so that a final fsync has little left to wait for.
// A failed write (a full disk, a size limit) fails the stream.

#include <cstddef>
#include <streambuf>
#include <vector>

namespace ornShared {

class WritebackFileBuf : public std::streambuf {
public:
    explicit WritebackFileBuf(int fd);
    ~WritebackFileBuf() override;
    WritebackFileBuf(const WritebackFileBuf&) = delete;
    WritebackFileBuf& operator=(const WritebackFileBuf&) = delete;

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    // Writes what the buffer holds; false on a failed write.
    bool Drain();
    bool WriteAll(const char* data, std::size_t count);

    int m_fd;
    std::vector<char> m_buffer;
    long long m_written = 0;  // bytes handed to the kernel
    long long m_started = 0;  // bytes whose write-back has been started
    bool m_failed = false;
};

}  // namespace ornShared
