#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace kxCore {

// A text file in the program's diagnostics folder, created or emptied when it is
// opened, readable by its owner only. Numbers come out as a default C++ stream
// writes them in the C locale (integers in decimal, doubles like printf's "%g"),
// but much faster: analyses write millions of them. When the folder or the file
// cannot be had, or a write fails, what follows is dropped without a word.
class DiagnosticFile {
public:
    explicit DiagnosticFile(const std::string& name);
    ~DiagnosticFile();
    DiagnosticFile(const DiagnosticFile&) = delete;
    DiagnosticFile& operator=(const DiagnosticFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }

    DiagnosticFile& operator<<(std::string_view text);
    DiagnosticFile& operator<<(const char* text) { return *this << std::string_view(text); }
    DiagnosticFile& operator<<(char c) { return *this << std::string_view(&c, 1); }
    DiagnosticFile& operator<<(double value);
    DiagnosticFile& operator<<(long long value);
    DiagnosticFile& operator<<(unsigned long long value);
    template <std::integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) DiagnosticFile& operator<<(T value) {
        if constexpr (std::is_signed_v<T>)
            return *this << static_cast<long long>(value);
        else
            return *this << static_cast<unsigned long long>(value);
    }

    // Hands what is buffered to the file.
    void flush();
    void close();

private:
    int m_fd = -1;
    std::string m_buffer;
};

}  // namespace kxCore
