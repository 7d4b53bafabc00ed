/*
 * Merges another dataset into this one. Its attribute labels, attribute groups and stations are
 * first added to this dataset's lists. Then each of its items is cloned, and the clone's attribute
 * mask and station index are rewritten in this dataset's terms before the clone is added. The list
 * merges must come first, because the rewriting looks labels and names up in this dataset's lists.
 * Failures while merging the lists are shown as warnings through ErrorManager rather than
 * returned.
 */
#include "tlCore/data/Data.h"

#include <list>
#include <string>

#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GeoData.h"

namespace kxCore {

namespace {

const char* const Attribute_Warning_Title = "Attribute merging warning";

// Sets the index and keeps the Station flag in step with it: the flag is cleared for the bad index
// and set for any other, so a record never claims a station it does not have.
void setStationLink(LightweightDataStruct& record, int index) {
    record.setStation(index);
    ornShared::MaskedBase<unsigned short> flags = record.getFlags();
    if (index == StationList::badStationIndex()) {
        flags.unset(GDFlags::Station);
    } else {
        flags.set(GDFlags::Station);
    }
    record.setFlags(flags);
}

}  // namespace

int Data::addData(const Data& other) {
    // Merging a dataset into itself is refused with an internal error code.
    if (&other == this) {
        return Error_Code::Unknown_Internal;
    }
    // Order matters: the remapping of items below relies on labels, groups and stations already
    // being in this dataset's lists.
    mergeAttributes(other);
    mergeAttributeGroups(other);
    mergeStations(other);

    for (const DataPtr& item : other.m_data) {
        if (!item) {
            continue;
        }
        // The clone still carries the other dataset's attribute bits and station index, which the
        // steps below replace.
        const std::unique_ptr<GeoData> copy = item->clone();
        const LightweightDataStruct* source = item->data();
        if (source && source->hasAttributes()) {
            // Masks are bits of the other dataset's list: go through the labels.
            std::list<std::string> labels;
            other.m_attributes.getAttrStrings(labels, source->getAttributes().get());
            assignAttributes(labels, *copy, false);
        }
        if (source && source->hasStation()) {
            relinkStation(other, *item, *copy);
        }
        addData(*copy);
    }
    return 1;
}

void Data::mergeAttributes(const Data& other) {
    std::list<std::string> labels;
    other.m_attributes.getAttrStrings(labels, false);
    bool failed = false;
    // Labels this dataset already has are skipped, so they keep their present bit positions.
    for (const std::string& label : labels) {
        if (m_attributes.hasAttr(label)) {
            continue;
        }
        try {
            m_attributes.createAttr(label);
        } catch (int code) {
            // A duplicate label is not a failure; any other thrown code is, and all failures yield
            // a single warning after the loop.
            if (code != Error_Code::Duplicate_Attribute_Label) {
                failed = true;
            }
        }
    }
    if (failed) {
        ErrorManager::instance().notify(Attribute_Warning_Title,
                                        "Check to see if there are too many attributes.\nNote: You "
                                        "may also see this message if there are "
                                        "duplicates.",
                                        "Ok");
    }
}

void Data::mergeAttributeGroups(const Data& other) {
    std::list<std::string> names;
    other.m_attributes.getAttrStrings(names, true);
    std::string warning;
    for (const std::string& name : names) {
        if (name == AttrList::commonGroup()) {
            continue;
        }
        try {
            std::list<std::string> labels;
            other.m_attributes.getAttrStringsInGroup(name, labels);
            // The group's mask is built from this dataset's bit positions, which exist because
            // mergeAttributes ran first.
            m_attributes.createAttrGroup(name, m_attributes.getAttrIndexMask(labels, false));
        } catch (int code) {
            // A group name this dataset already has keeps its own members.
            if (code == Error_Code::Duplicate_Group_Name) {
                continue;
            }
            // Each new error overwrites the warning, so only the last one is shown.
            warning = code == Error_Code::Too_Many_Groups
                          ? "Too many attribute groups.\nSome group information may have been lost."
                          : "An error occurred while merging attribute groups.";
        }
    }
    if (!warning.empty()) {
        ErrorManager::instance().notify(Attribute_Warning_Title, warning, "Ok");
    }
}

void Data::mergeStations(const Data& other) {
    // A failed station merge still lets items merge: relinkStation adds missing names one by one.
    if (!m_stations.merge(other.m_stations)) {
        ErrorManager::instance().notify(
            "Station merging warning",
            "An error occurred merging stations.\n  Not all stations may be available.", "Ok");
    }
}

// The other dataset's index means nothing here: only the name carries over.
// A name this dataset lacks (its list was full when the stations merged) is
// added now; when that fails too, or the index named no station in the other
// dataset, the copy is left without a station rather than with another one's.
void Data::relinkStation(const Data& other, const GeoData& source, GeoData& copy) {
    LightweightDataStruct* record = copy.data();
    if (!record || !source.data()) {
        return;
    }
    std::string name;
    int index = StationList::badStationIndex();
    if (other.m_stations.stationId(source.data()->getStation(), name) &&
        !m_stations.stationIndex(name, index)) {
        index = m_stations.insertStation(name);
    }
    setStationLink(*record, index);
}

}  // namespace kxCore
