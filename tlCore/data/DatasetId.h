#pragma once

#include <ostream>

namespace kxCore {

// One dataset: 0 is bad, 254 the maximum; the data manager hands out 1 to 253.
class DatasetId {
public:
    DatasetId() = default;
    DatasetId(unsigned char value) : m_value(value) {}

    unsigned char value() const { return m_value; }
    static DatasetId badId();
    static DatasetId maxId();
    bool bad() const { return m_value == badId().m_value; }
    bool good() const { return !bad(); }

    // Hexadecimal with the base prefix; the stream's number base is decimal again afterwards.
    void output(std::ostream& out) const;

    bool operator==(const DatasetId& other) const { return m_value == other.m_value; }
    bool operator!=(const DatasetId& other) const { return m_value != other.m_value; }
    bool operator<(const DatasetId& other) const { return m_value < other.m_value; }
    bool operator>(const DatasetId& other) const { return m_value > other.m_value; }

private:
    unsigned char m_value = 0;
};

}  // namespace kxCore
