#pragma once

#include <ostream>

namespace kxCore {

// One plot document: 0 is bad, 1023 stands for every document, 1024 is the limit.
class DocumentId {
public:
    DocumentId() = default;
    DocumentId(unsigned int value) : m_value(value) {}

    unsigned int value() const { return m_value; }
    static DocumentId badId();
    static DocumentId allId();
    static DocumentId maxId();
    bool bad() const { return m_value == badId().m_value; }
    bool good() const { return !bad(); }

    // Hexadecimal with the base prefix; the stream's number base is decimal again afterwards.
    void output(std::ostream& out) const;

    bool operator==(const DocumentId& other) const { return m_value == other.m_value; }
    bool operator!=(const DocumentId& other) const { return m_value != other.m_value; }
    bool operator<(const DocumentId& other) const { return m_value < other.m_value; }
    bool operator>(const DocumentId& other) const { return m_value > other.m_value; }

private:
    unsigned int m_value = 0;
};

}  // namespace kxCore
