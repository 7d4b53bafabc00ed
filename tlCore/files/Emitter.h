#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "tlCore/files/kxIEHandler.h"

namespace kxCore {

class Data;
class GeoData;
class kxIEColumnOptions;
class kxIEDataTypeOptions;
class kxIEDataTypeOrder;

// Writes items of one dataset in the format the column options choose:
// Brute3, FaultKin, ShaleBin or Stereonet text, the binary data file, or
// delimited column text. One emitter serves one write; it refers to its
// arguments, which must outlive it. Text formats end their lines as each
// format does ("\n", column text "\r\n"), so the stream should be opened in
// binary mode. Numbers are written in the C locale whatever the stream's.
class Emitter : public kxIEHandler {
public:
    using DataPtr = std::shared_ptr<GeoData>;
    using DataList = std::vector<DataPtr>;

    // The flag is kept for callers that pass it; no writer reads it.
    Emitter(const Data& data, const DataList& items, kxIEDataTypeOrder& order,
            kxIEColumnOptions& options, const kxIEDataTypeOptions& typeOptions, bool flag);
    ~Emitter() override;

    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;

    // The first format bit set of Brute3, FaultKin, ShaleBin, Stereonet,
    // binary and column text chooses the writer. 1 on success, File_Writing
    // when no format is chosen or the stream fails.
    int emit(std::ostream& out);

private:
    int emitBrute3(std::ostream& out) const;
    int emitFaultKin(std::ostream& out) const;
    int emitShaleBin(std::ostream& out) const;
    int emitStereonet(std::ostream& out) const;
    int emitBinary(std::ostream& out) const;
    int emitText(std::ostream& out) const;

    const Data& m_data;
    const DataList& m_items;
    kxIEDataTypeOrder& m_order;
    kxIEColumnOptions& m_options;
    const kxIEDataTypeOptions& m_typeOptions;
    [[maybe_unused]] bool m_flag;
};

}  // namespace kxCore
