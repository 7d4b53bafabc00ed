#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/ErrorReport.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/StationList.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/BinaryFormat.h"
#include "tlCore/files/BinaryInput_v2.h"
#include "tlCore/files/FileHeader.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxParser.h"

namespace kxCore {

namespace {

constexpr int Answer_Yes = 6;
// The long-line size of the text reader.
constexpr std::size_t Line_Buffer_Size = 512;
// A dataset numbers its items with 24 bits.
constexpr std::size_t Max_Items = 0xFFFFFF;
// What the pool sets aside per record a file may hold: a plane or line takes
// less, a fault more.
constexpr std::size_t Expected_Item_Bytes = 136;

}  // namespace

// A data file numbers its attributes and stations itself. A dataset that has
// none yet takes the file's numbering as it is; one that has some reads the
// file into a dataset of its own and merges it by name, as a paste does, so
// that no index the file uses is mistaken for one of this dataset's.
int Data::addData(const kxIEColumnOptions& options, const kxIEDataTypeOrder& order,
                  std::istream& in) {
    const bool binary = options.getIEOption(kxIEColumnOptions::Binary_File);
    const bool numbered = m_attributes.getAttrCount() > 0 || m_attributes.getAttrGroupCount() > 1 ||
                          m_stations.size() > 0;
    if (!binary || !numbered) return importRecords(options, order, in);

    Data file(DatasetId::badId(), ornShared::ComplexFileName(false), "");
    const int result = file.importRecords(options, order, in);
    // A file that failed before its first item adds nothing, not even its names.
    if (result == 1 || !file.empty()) addData(file);
    return result;
}

int Data::importRecords(const kxIEColumnOptions& options, const kxIEDataTypeOrder& order,
                        std::istream& in) {
    ErrorManager& errors = ErrorManager::instance();
    ErrorReport report;
    TokenStruct tokens;
    DataStruct record;
    std::list<std::string> labels;
    std::list<std::string> declined;
    bool attributesFull = false;
    std::string stationName;
    std::array<char, Line_Buffer_Size> line{};
    unsigned int lineCount = 0;
    unsigned int headerCount = 0;
    kxParser parser;

    const int ready = parser.Initialize(options, order, in);
    if (ready < 0) return ready;

    const bool binary = options.getIEOption(kxIEColumnOptions::Binary_File);
    const bool reportLines = options.getIEOption(kxIEColumnOptions::Report_Errors);
    const bool importLabels = options.getIEOption(kxIEColumnOptions::Import_Attributes);
    const bool link = !options.getIEOption(kxIEColumnOptions::Attributes_Not_Linked);
    const bool ask = options.getIEOption(kxIEColumnOptions::Query_New_Attribute);

    // Files from "Kestrix_3.1" on keep each fault's slip-direction flags in
    // its flag word, as they were worked out when it was saved.
    FaultData::SlipDirections directions = FaultData::SlipDirections::Compute;
    std::size_t smallestRecord = BinaryFormat::Smallest_Record_Bytes;
    if (binary) {
        try {
            FileHeader header;
            parser.ParseBinaryHeader(in, header, m_attributes, m_stations, headerCount);
            const FileHeader::Version version = header.getVersion();
            smallestRecord = std::max(smallestRecord, BinaryInput_v2::smallestRecordBytes(version));
            if (version >= FileHeader::Version_Kestrix_3_1 && version < FileHeader::Version_Unknown)
                directions = FaultData::SlipDirections::FromFlags;
        } catch (int code) {
            return code;
        } catch (const std::exception&) {
            errors.notify("Error reading binary file", "Could not interpret headers correctly",
                          "Ok");
            return Error_Code::File_Reading;
        }
        // The records left bound the number of items (exactly, for a file
        // without comments), so the data list can take them without growing
        // step by step, and the pool can make room for them at once.
        const std::streamoff left = BinaryFormat::bytesLeft(in);
        if (left > 0) {
            const auto bound = std::min(static_cast<std::size_t>(left) / smallestRecord, Max_Items);
            m_data.reserve(m_data.size() + bound);
            m_pool.expect(bound * Expected_Item_Bytes);
        }
    } else {
        // A text file's lines bound its items just as well.
        const std::size_t lines = std::min(countLines(in), Max_Items);
        if (lines > 0) {
            m_data.reserve(m_data.size() + lines);
            m_pool.expect(lines * Expected_Item_Bytes);
        }
    }
    // Names met before are not looked up again: a station name's index, and
    // the mask of each attribute label known to the dataset.
    std::unordered_map<std::string, int> stationIndexes;
    std::unordered_map<std::string, unsigned int> labelMasks;
    // The kind lists are filled once the data list holds the new items: the
    // kind list of each is noted while its item is at hand.
    const std::size_t firstNew = m_data.size();
    std::vector<std::uint8_t> kindSlots;
    kindSlots.reserve(m_data.capacity() - firstNew);

    const auto importRecords = [&]() {
        for (;;) {
            const int result = binary
                                   ? parser.ParseBinaryRecord(record, tokens, in)
                                   : parser.AutoFileParse(record, tokens, in, labels, stationName,
                                                          false, lineCount, line.data());
            if (result == Error_Code::End_Of_Input) return 1;
            if (result < 1) {
                if (result == Error_Code::Bad_Input_File) return Error_Code::Bad_Input_File;
                if (result != Error_Code::Null_Input_Line && reportLines) {
                    report.Init(result, lineCount, line.data());
                    errors.reportError(report);
                }
                if (errors.isFatal(result)) return result;
            } else {
                // A binary record carries its station index already.
                bool stationInserted = false;
                if (!binary && !stationName.empty()) {
                    const auto known = stationIndexes.find(stationName);
                    if (known != stationIndexes.end()) {
                        record.linkStation_FromIndex(known->second);
                    } else {
                        stationInserted = initStationId(stationName, record);
                        if (record.getStationIndex() != StationList::badStationIndex())
                            stationIndexes.emplace(stationName, record.getStationIndex());
                    }
                }
                std::size_t slot = 0;
                DataPtr item = makeItem(record, tokens, directions, slot);
                if (!enterItem(item, nullptr)) {
                    if (stationInserted) {
                        uninitializeStationId(stationName);
                        return Error_Code::File_Reading;
                    }
                } else {
                    kindSlots.push_back(static_cast<std::uint8_t>(slot));
                    if (importLabels && !labels.empty())
                        linkLabels(labels, declined, link, ask, attributesFull, labelMasks);
                }
            }
            record.reset();
            tokens.reset();
            if (!binary) {
                stationName.clear();
                std::memset(line.data(), 0, line.size());
                parser.RecycleAttributes(labels);
            }
        }
    };
    const int result = importRecords();
    appendToKindLists(firstNew, kindSlots);
    m_pool.trim();

    // A list grown one item at a time keeps up to twice the room it uses.
    if (m_data.capacity() - m_data.size() > m_data.size() / 8) m_data.shrink_to_fit();
    return result;
}

void Data::linkLabels(std::list<std::string>& labels, std::list<std::string>& declined, bool link,
                      bool ask, bool& creationStopped,
                      std::unordered_map<std::string, unsigned int>& known) {
    unsigned int mask = 0;
    for (const std::string& label : labels) {
        if (label.empty()) continue;
        const auto found = known.find(label);
        if (found == known.end()) {
            // A label not met before takes the whole way, and is remembered
            // once the dataset knows it.
            linkAttributesToCurrent(labels, declined, link, ask, creationStopped);
            for (const std::string& name : labels) {
                if (!name.empty() && !known.count(name) && m_attributes.hasAttr(name))
                    known.emplace(name, m_attributes.getAttrIndexMask(name));
            }
            return;
        }
        mask |= found->second;
    }
    if (mask != 0 && link) assignAttributeToCurrent(mask);
}

std::size_t Data::countLines(std::istream& in) {
    if (!in.good()) return 0;
    const std::istream::pos_type here = in.tellg();
    if (here == std::istream::pos_type(-1)) return 0;
    std::size_t lines = 1;
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const char* const end = chunk + in.gcount();
        for (const char* p = chunk; (p = static_cast<const char*>(std::memchr(p, '\n', end - p)));
             ++p)
            ++lines;
    }
    in.clear();
    in.seekg(here);
    return in ? lines : 0;
}

void Data::linkAttributesToCurrent(std::list<std::string>& labels, std::list<std::string>& declined,
                                   bool link, bool ask) {
    bool creationStopped = false;
    linkAttributesToCurrent(labels, declined, link, ask, creationStopped);
}

void Data::linkAttributesToCurrent(std::list<std::string>& labels, std::list<std::string>& declined,
                                   bool link, bool ask, bool& creationStopped) {
    ErrorManager& errors = ErrorManager::instance();
    unsigned int mask = 0;
    for (const std::string& label : labels) {
        // Nothing can be made of an empty label; asking about it would only puzzle.
        if (label.empty()) continue;
        if (m_attributes.hasAttr(label)) {
            mask |= m_attributes.getAttrIndexMask(label);
            continue;
        }
        // A label is asked about, or tried, once per import.
        if (creationStopped) continue;
        if (std::find(declined.begin(), declined.end(), label) != declined.end()) continue;
        if (ask) {
            const std::string question =
                "New attribute found: <" + label + ">\n\nDo you want to import this attribute?";
            if (errors.query("Attribute import", question, "YesNo") != Answer_Yes) {
                declined.push_back(label);
                continue;
            }
        }
        try {
            mask |= m_attributes.createAttr(label);
        } catch (int code) {
            declined.push_back(label);
            if (code == Error_Code::Too_Many_Attributes) {
                errors.tableNotify(Error_Code::Too_Many_Attributes,
                                   "Cannot auto import any more attributes", "Attribute error",
                                   "Ok");
                creationStopped = true;
            }
        }
    }
    if (mask != 0 && link) assignAttributeToCurrent(mask);
}

}  // namespace kxCore
