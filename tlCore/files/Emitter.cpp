/*
 * Picks one writer from the format bits of the column options and streams the chosen items through
 * it. The four exchange formats walk the items themselves, skipping reset items and those that
 * lack the kind or angles the format needs. Binary output goes through BinaryOutput, and column
 * text goes through TextOutput, one row per item after a header row. Each writer answers 1 when
 * the stream is still good at the end, and File_Writing otherwise.
 */
#include "tlCore/files/Emitter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/files/BinaryOutput.h"
#include "tlCore/files/TextOutput.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxTokenList.h"

namespace kxCore {

namespace {

// The first line of a ShaleBin file; each column name ends with a comma, and the data lines keep
// the same trailing comma.
const char* const ShaleBin_Header =
    "Data Set,Discontinuity #,Traverse Trend,Distance,Structure,Dip Direction,Dip,Rock Type,"
    "Hardness,Water,Length,Continuity,Roughness,Spacing,Filling Type,Filling Hardness,"
    "Zone Width,Zone Spacing,";
// The fields after the dip, each with its comma: rock type to zone spacing.
const char* const ShaleBin_Tail = "0,00,0,0000,0,0,00,000,00,00,00,";
const char* const FaultKin_Block = "\n 0  0    0\n\n\n0 0 0 0 0 0\n\n\n\n";

// Every writer's answer: 1 while the stream has no error flag set, so one failed write anywhere
// makes the whole emit fail.
int result(const std::ostream& out) {
    return out.good() ? 1 : Error_Code::File_Writing;
}

// The stored record of an item; null for an empty pointer or a reset item.
const LightweightDataStruct* recordOf(const Emitter::DataPtr& item) {
    return item ? item->data() : nullptr;
}

bool isFault(const LightweightDataStruct& record) {
    return record.getType() == GDTypes::GDType_Fault;
}

// The exchange formats have no way to say that an angle is absent: an item
// without the angles a line needs is left out rather than written as -1.
bool hasPlane(const LightweightDataStruct& record) {
    // Either angle at -1 makes the plane absent, so every writer checks hasPlane or hasLine before
    // it writes an angle.
    return record.getStrike() != -1 && record.getDip() != -1;
}
bool hasLine(const LightweightDataStruct& record) {
    return record.getTrend() != -1 && record.getPlunge() != -1;
}

// Whole numbers as decimal text, at least width digits with leading zeros.
// std::to_string does not depend on the locale.
std::string padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // Example: padded(7, 3) gives "007", while padded(1234, 3) gives "1234", since longer text is
    // never cut.
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string number(int value) {
    return std::to_string(value);
}

}  // namespace

Emitter::Emitter(const Data& data, const DataList& items, kxIEDataTypeOrder& order,
                 kxIEColumnOptions& options, const kxIEDataTypeOptions& typeOptions, bool flag)
    : kxIEHandler(options),
      m_data(data),
      m_items(items),
      m_order(order),
      m_options(options),
      m_typeOptions(typeOptions),
      m_flag(flag) {}

Emitter::~Emitter() = default;

int Emitter::emit(std::ostream& out) {
    using O = kxIEColumnOptions;
    try {
        // The order of these tests is the precedence: with both the Brute3 bit and the text bit
        // set, only Brute3 is written.
        if (m_options.getIEOption(O::Brute3_File)) return emitBrute3(out);
        if (m_options.getIEOption(O::FaultKin_File)) return emitFaultKin(out);
        if (m_options.getIEOption(O::ShaleBin_File)) return emitShaleBin(out);
        if (m_options.getIEOption(O::Stereonet_File)) return emitStereonet(out);
        if (m_options.getIEOption(O::Binary_File)) return emitBinary(out);
        if (m_options.getIEOption(O::Text_File)) return emitText(out);
    } catch (const std::exception&) {
        // Memory exhaustion, or a stream set to throw: the write failed.
    }
    return Error_Code::File_Writing;
}

int Emitter::emitBrute3(std::ostream& out) const {
    for (const DataPtr& item : m_items) {
        const LightweightDataStruct* record = recordOf(item);
        if (!record || !isFault(*record) || !record->hasSlip()) continue;
        if (!hasPlane(*record) || !hasLine(*record)) continue;
        // Example: strike 120, dip 45, trend 200, plunge 30 with clockwise slip gives "120  45
        // 200  30  1  1"; without clockwise slip the fifth field is 2.
        const std::string line = number(record->getStrike()) + "  " + number(record->getDip()) +
                                 "  " + number(record->getTrend()) + "  " +
                                 number(record->getPlunge()) + "  " +
                                 (record->hasCWSlip() ? "1" : "2") + "  1\n";
        out << line;
    }
    return result(out);
}

int Emitter::emitFaultKin(std::ostream& out) const {
    out << "MomentFormat\n";
    for (const DataPtr& item : m_items) {
        const LightweightDataStruct* record = recordOf(item);
        if (!record || !isFault(*record) || !record->hasSlip()) continue;
        if (!hasPlane(*record) || !hasLine(*record)) continue;
        const bool strikeward = record->hasSlipInStrikeDirection();
        const bool clockwise = record->hasCWSlip();
        // Slip direction and sense pick one of four codes: strikeward and clockwise gives TR,
        // strikeward alone gives NL, clockwise alone gives NR, and neither gives TL.
        const char* sense =
            strikeward ? (clockwise ? "TR\n" : "NL\n") : (clockwise ? "NR\n" : "TL\n");
        out << FaultKin_Block << sense << ' ' << number(record->getStrike()) << ' '
            << number(record->getDip()) << ' ' << number(record->getTrend()) << ' '
            << number(record->getPlunge()) << " 0 0 0 0\n";
    }
    return result(out);
}

int Emitter::emitShaleBin(std::ostream& out) const {
    out << ShaleBin_Header << '\n';
    out.flush();
    int count = 0;
    for (const DataPtr& item : m_items) {
        const LightweightDataStruct* record = recordOf(item);
        if (!record || !record->isPlanar() || !hasPlane(*record)) continue;
        // Counted only for written items, so the record numbers run 1, 2, 3 without gaps where
        // items were skipped.
        ++count;
        // Dip direction is strike plus 90, wrapped: strike 300 gives 390 % 360 = 30, written as
        // "030". The dip is capped at 90, so 95 is written as "90".
        const int dipDir = std::clamp((record->getStrike() + 90) % 360, 0, 360);
        const int dip = std::clamp(record->getDip(), 0, 90);
        const std::string line = "1," + padded(count, 3) + ",000,000,01," + padded(dipDir, 3) +
                                 "," + padded(dip, 2) + "," + ShaleBin_Tail + "\n";
        out << line;
    }
    return result(out);
}

int Emitter::emitStereonet(std::ostream& out) const {
    // Planes go in the AD section and lines in the TP section, so the items are walked twice;
    // faults also enter TP.
    out << "AD\n";
    for (const DataPtr& item : m_items) {
        const LightweightDataStruct* record = recordOf(item);
        if (!record || !record->isPlanar() || !hasPlane(*record)) continue;
        out << ' ' << number(record->getStrike()) << ' ' << number(record->getDip()) << '\n';
    }
    out << "TP\n";
    for (const DataPtr& item : m_items) {
        const LightweightDataStruct* record = recordOf(item);
        if (!record || !(record->isLinear() || isFault(*record)) || !hasLine(*record)) continue;
        out << ' ' << number(record->getTrend()) << ' ' << number(record->getPlunge()) << '\n';
    }
    return result(out);
}

int Emitter::emitBinary(std::ostream& out) const {
    BinaryOutput writer(out, m_data);
    // Without a choice the writer takes the dataset's own list: no copy of a
    // large list when the whole dataset is saved.
    if (&m_items != &m_data.getDataList() && !writer.setData(m_items))
        return Error_Code::File_Writing;
    return writer.write() && out.good() ? 1 : Error_Code::File_Writing;
}

int Emitter::emitText(std::ostream& out) const {
    // Every chosen column is written, wherever it lies: the line is as wide
    // as the rightmost chosen column, not as the number of chosen types.
    unsigned int positions = 0;
    for (int type = 0; type < Num_IE_Data_Types; ++type) {
        const int column = m_order.getOrderIndex(type);
        // Example: types chosen at columns 0 and 4 give positions 5, not 2.
        if (column >= 0) positions = std::max(positions, static_cast<unsigned int>(column) + 1);
    }
    positions = std::min(positions, kxTokenList::Output_Tokens);
    TextOutput writer(out, m_options, positions);

    kxTokenList row(kxTokenList::Output_Tokens);
    // The header row puts each chosen type's name at its column; a column beyond the row's size is
    // dropped.
    for (int type = 0; type < Num_IE_Data_Types; ++type) {
        const int column = m_order.getOrderIndex(type);
        if (column >= 0 && static_cast<unsigned int>(column) < row.size())
            row[static_cast<unsigned int>(column)].set(m_typeOptions.getDataTypeString(type));
    }
    writer.output(row);

    unsigned int number = 0;
    DataStruct values;
    std::string station;
    for (const DataPtr& item : m_items) {
        // Counted before the skip test, so each row's number is the item's place in the list: if
        // the second item is skipped, the third is still 3.
        ++number;
        const LightweightDataStruct* record = recordOf(item);
        const LightweightTokenStruct* tokens = item ? item->tokens() : nullptr;
        if (!record || !tokens) continue;
        // values and station are reused across items, so each is reset before it is filled, which
        // keeps one item's fields out of the next row.
        values.reset();
        record->get(values);
        station.clear();
        if (record->hasStation()) m_data.getStationIdFromIndex(record->getStation(), station);
        row.init(m_options, values, *tokens, m_order, station, number);
        writer.output(row);
    }
    return result(out);
}

}  // namespace kxCore
