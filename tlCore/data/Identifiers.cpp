/*
 * Defines the fixed boundary ids of the dataset, document and geo-data id types, each built once
 * as a function-local static on its first call, and prints dataset and document ids in
 * hexadecimal.
 */
#include <ios>

#include "tlCore/data/DatasetId.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/data/GeoDataId.h"

namespace kxCore {

namespace {

void outputHex(std::ostream& out, unsigned int value) {
    out << std::hex << std::showbase << value;
    // Puts the stream back to decimal without the base prefix, so 255 prints as 0xff and the
    // caller's next integer prints in plain decimal again.
    out.unsetf(std::ios::hex | std::ios::showbase);
    out.setf(std::ios::dec, std::ios::basefield);
}

}  // namespace

DatasetId DatasetId::badId() {
    static const DatasetId bad(0);
    return bad;
}

DatasetId DatasetId::maxId() {
    static const DatasetId max(254);
    return max;
}

void DatasetId::output(std::ostream& out) const {
    outputHex(out, m_value);
}

DocumentId DocumentId::badId() {
    static const DocumentId bad(0);
    return bad;
}

DocumentId DocumentId::allId() {
    static const DocumentId all(1023);
    return all;
}

DocumentId DocumentId::maxId() {
    static const DocumentId max(1024);
    return max;
}

void DocumentId::output(std::ostream& out) const {
    outputHex(out, m_value);
}

const GeoDataId& GeoDataId::badId() {
    static const GeoDataId bad;
    return bad;
}

const GeoDataId& GeoDataId::maxId() {
    static const GeoDataId max(0u, 0xFFFFFFu);
    return max;
}

}  // namespace kxCore
