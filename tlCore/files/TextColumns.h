#pragma once

#include <array>
#include <string_view>

namespace kxCore {

// The columns of one line of text as views of the line they were cut from,
// or of a copy the reader keeps of them: valid until the reader reads the
// next line. A column that was empty, and one past the last, reads empty.
class TextColumns {
public:
    static constexpr unsigned int Capacity = 32;

    // A line of at most size columns; the reader drops the others.
    explicit TextColumns(unsigned int size) : m_size(size < Capacity ? size : Capacity) {}

    unsigned int size() const { return m_size; }
    std::string_view operator[](unsigned int i) const {
        return i < m_used ? m_columns[i] : std::string_view();
    }

    void clear() { m_used = 0; }
    // Column i holds text; the columns before it that were not set are empty.
    void set(unsigned int i, std::string_view text) {
        for (; m_used <= i; ++m_used) m_columns[m_used] = std::string_view();
        m_columns[i] = text;
    }

private:
    std::array<std::string_view, Capacity> m_columns;
    unsigned int m_size;
    unsigned int m_used = 0;
};

}  // namespace kxCore
