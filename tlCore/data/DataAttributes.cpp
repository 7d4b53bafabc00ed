/*
 * Data's attribute and station operations, forwarded to the attribute table m_attributes and the
 * station list m_stations. Each attribute is a bit in a mask, and each item keeps its own mask in
 * its LightweightDataStruct record. Int codes thrown by the table are caught here. They become
 * false or Bad_Attr_Mask, and some calls also raise a table notice through the ErrorManager
 * singleton. Operations that free or rename an attribute walk m_data so that no item keeps a bit
 * the table no longer gives that attribute. Station operations map names to indices, link records
 * to them, and report whether a station was newly made so that the caller can undo it.
 */
#include "tlCore/data/Data.h"

#include <algorithm>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/GeoData.h"

namespace kxCore {

namespace {

// The answer from query that modifyAttribute takes as consent to merge; any other answer leaves
// the table and items unchanged.
constexpr int Answer_Yes = 6;

ErrorManager& errors() {
    return ErrorManager::instance();
}

// A failed lookup links no attribute: Bad_Attr_Mask becomes 0, so its bits are never written into
// an item's mask.
unsigned int noBadMask(unsigned int mask) {
    return mask == Bad_Attr_Mask ? 0u : mask;
}

}  // namespace

unsigned int Data::getAttributeCount() const {
    return m_attributes.getAttrCount();
}

unsigned int Data::getAttributeGroupCount() const {
    return m_attributes.getAttrGroupCount();
}

bool Data::getAttributeStrings(std::list<std::string>& out, bool groups) const {
    m_attributes.getAttrStrings(out, groups);
    return true;
}

bool Data::getAttributeStrings(const GeoData& item, std::list<std::string>& out) const {
    const LightweightDataStruct* record = item.data();
    // An item without a record passes mask 0.
    m_attributes.getAttrStrings(out, record ? record->getAttributes().get() : 0u);
    return true;
}

unsigned int Data::getAttributeGroupIndexMask(const std::string& name) const {
    return m_attributes.getAttrGroupIndexMask(name);
}

// Codes thrown here are swallowed without a notice, unlike the index-mask lookups below.
bool Data::getAttributeGroups(std::list<std::string>& out, const std::string& label) const {
    try {
        m_attributes.getAttrGroupLabels(out, label);
        return true;
    } catch (int) {
        return false;
    }
}

bool Data::getAttributesInGroup(const std::string& name, std::list<std::string>& out) const {
    try {
        m_attributes.getAttrStringsInGroup(name, out);
        return true;
    } catch (int) {
        return false;
    }
}

bool Data::getAttrLabelsFromGroup(unsigned int mask, const std::string& name,
                                  std::list<std::string>& out) const {
    try {
        m_attributes.getAttrStringsInGroup(mask, name, out);
        return true;
    } catch (int) {
        return false;
    }
}

// The labels give one combined mask. The false argument is the create flag that assignAttributes
// passes, so unknown labels are not created. Callers must compare the result with Bad_Attr_Mask
// before using its bits.
unsigned int Data::getAttributeIndexMask(const std::list<std::string>& labels) {
    try {
        return m_attributes.getAttrIndexMask(labels, false);
    } catch (int code) {
        errors().tableNotify(code, "Attribute referencing error", "Error recovering attributes",
                             "Ok");
        return Bad_Attr_Mask;
    }
}

unsigned int Data::getAttributeIndexMask(const std::string& label) const {
    try {
        return m_attributes.getAttrIndexMask(label);
    } catch (int code) {
        errors().tableNotify(code, "Attribute referencing error", "Error recovering attribute",
                             "Ok");
        return Bad_Attr_Mask;
    }
}

// False in three cases: the label is unknown (Bad_Attr_Mask), the item has no record, or the
// record lacks the bit.
bool Data::hasAttribute(const GeoData& item, const std::string& label) const {
    try {
        const unsigned int mask = m_attributes.getAttrIndexMask(label);
        const LightweightDataStruct* record = item.data();
        return mask != Bad_Attr_Mask && record && record->hasAttribute(mask);
    } catch (int code) {
        errors().tableNotify(code, "Error retrieving attribute index", "Attribute error", "Ok");
        return false;
    }
}

bool Data::createAttribute(const std::string& label) {
    try {
        m_attributes.createAttr(label);
        return true;
    } catch (int code) {
        errors().tableNotify(code, "Error creating attribute :\n" + label, "Attribute error", "Ok");
        return false;
    }
}

bool Data::createAttributeGroup(const std::string& name, const std::list<std::string>& labels) {
    try {
        // The group is built from the mask of its labels, so unknown labels make the lookup throw
        // and the group is not created.
        m_attributes.createAttrGroup(name, m_attributes.getAttrIndexMask(labels, false));
        return true;
    } catch (int code) {
        errors().tableNotify(code, name, "Error creating group", "Ok");
        return false;
    }
}

bool Data::setAttributeGroup(const std::string& name, const std::list<std::string>& labels) {
    try {
        m_attributes.setAttrGroup(name, labels);
        return true;
    } catch (int code) {
        errors().tableNotify(code, name, "Error creating/modifying group", "Ok");
        return false;
    }
}

// An unknown label returns false without a notice.
bool Data::destroyAttribute(const std::string& label) {
    if (!m_attributes.hasAttr(label)) {
        return false;
    }
    try {
        // The freed bit may go to a later attribute: no item may keep it.
        const unsigned int mask = m_attributes.destroyAttr(label);
        for (const DataPtr& item : m_data) {
            if (item && item->data()) {
                item->data()->unsetAttributes(mask);
            }
        }
        return true;
    } catch (int code) {
        errors().tableNotify(code, "Internal error destroying attribute", "Attribute error", "Ok");
        return false;
    }
}

// Always true: unknown labels are skipped, and each label is handled on its own.
bool Data::destroyAttributes(const std::list<std::string>& labels) {
    for (const std::string& label : labels) {
        destroyAttribute(label);
    }
    return true;
}

bool Data::destroyAttributeGroup(const std::string& name) {
    if (!m_attributes.hasAttrGroup(name)) {
        return false;
    }
    try {
        m_attributes.destroyAttrGroup(name);
        return true;
    } catch (int code) {
        errors().tableNotify(code, "Internal error destroying group", "Attribute error", "Ok");
        return false;
    }
}

bool Data::destroyAttributeGroups(const std::list<std::string>& names) {
    for (const std::string& name : names) {
        destroyAttributeGroup(name);
    }
    return true;
}

// Renames the attribute. If the new label already exists, the table throws
// Duplicate_Attribute_Label and the user is asked whether to merge. On yes, each item holding the
// old bit gets the new bit instead, and the old attribute is destroyed. For example, old mask 0x4
// and new mask 0x10 turn an item mask of 0x5 into 0x11. On no, true is still returned.
bool Data::modifyAttribute(const std::string& oldLabel, const std::string& newLabel) {
    if (!m_attributes.hasAttr(oldLabel)) {
        return false;
    }
    // Renaming onto itself would offer to move the data onto the same
    // attribute and then destroy it, unlinking every item.
    if (oldLabel == newLabel) {
        return true;
    }
    try {
        m_attributes.modifyAttr(oldLabel, newLabel);
        return true;
    } catch (int code) {
        if (code != Error_Code::Duplicate_Attribute_Label) {
            errors().notify("Modify attribute", "An error occurred modifying an attribute", "Ok");
            return false;
        }
    }
    const std::string question =
        "Attribute already in use.\n  Do you want to continue?\nData linked to ' " + oldLabel +
        " ' will be linked to ' " + newLabel + " '";
    // Declining is not a failure: nothing changes and true is returned.
    if (errors().query("Modify attribute", question, "YesNo") != Answer_Yes) {
        return true;
    }
    const unsigned int oldMask = m_attributes.getAttrIndexMask(oldLabel);
    const unsigned int newMask = m_attributes.getAttrIndexMask(newLabel);
    for (const DataPtr& item : m_data) {
        LightweightDataStruct* record = item ? item->data() : nullptr;
        if (record && record->hasAttribute(oldMask)) {
            record->unsetAttributes(oldMask);
            record->addAttributes(newMask);
        }
    }
    // Run only after every item has been moved, so that no item still holds the freed bit.
    m_attributes.destroyAttr(oldLabel);
    return true;
}

bool Data::modifyAttributeGroup(const std::string& oldName, const std::string& newName) {
    if (!m_attributes.hasAttrGroup(oldName)) {
        return false;
    }
    // An existing target name is refused with a notice before the table is touched.
    if (m_attributes.hasAttrGroup(newName)) {
        errors().tableNotify(Error_Code::Duplicate_Group_Name,
                             "Attribute already in use :\n" + newName, "Modify attribute group",
                             "Ok");
        return false;
    }
    try {
        m_attributes.modifyAttrGroupLabel(oldName, newName);
        return true;
    } catch (int) {
        errors().notify("Modify attribute group", "An error occurred modifying an attribute group.",
                        "Ok");
        return false;
    }
}

bool Data::assignAttributes(const std::list<std::string>& labels, GeoData& item, bool create) {
    try {
        // With create set, the create flag is passed to the lookup. linkAttributes then replaces
        // the item's whole mask rather than adding to it.
        const unsigned int mask = noBadMask(m_attributes.getAttrIndexMask(labels, create));
        linkAttributes(item, mask);
        return true;
    } catch (int) {
        return false;
    }
}

bool Data::assignAttributesToSingle(const std::list<std::string>& labels, GeoData& item,
                                    bool replace) {
    try {
        const unsigned int mask = noBadMask(m_attributes.getAttrIndexMask(labels, false));
        LightweightDataStruct* record = item.data();
        if (record) {
            // Replace sets exactly these bits; otherwise the bits are added to those the record
            // already holds.
            if (replace) {
                record->setAttributes(mask);
            } else {
                record->addAttributes(mask);
            }
        }
        return true;
    } catch (int code) {
        errors().tableNotify(code, "Error linking attributes", "Attribute error", "Ok");
        return false;
    }
}

// The current item is the last one in m_data; its mask is replaced.
bool Data::assignAttributesToCurrent(const std::list<std::string>& labels) {
    if (m_data.empty() || !m_data.back()) {
        return false;
    }
    return assignAttributesToSingle(labels, *m_data.back(), true);
}

bool Data::assignAttributeToCurrent(unsigned int mask) {
    if (m_data.empty() || !m_data.back()) {
        return false;
    }
    linkAttributes(*m_data.back(), mask);
    return true;
}

// Items without a record are ignored.
void Data::linkAttributes(GeoData& item, unsigned int mask) {
    if (LightweightDataStruct* record = item.data()) {
        record->setAttributes(mask);
    }
}

unsigned int Data::getNumStations() const {
    return m_stations.size();
}

void Data::getStationIds(std::vector<std::string>& out) const {
    m_stations.enumerateStations(out);
}

int Data::getStationIndexFromId(const std::string& name) const {
    int index = StationList::badStationIndex();
    // An unknown name yields badStationIndex even if stationIndex wrote into index.
    return m_stations.stationIndex(name, index) ? index : StationList::badStationIndex();
}

void Data::getStationIdFromIndex(int index, std::string& name) const {
    // Cleared first, so that name stays empty if stationId writes nothing.
    name.clear();
    m_stations.stationId(index, name);
}

// Returns true only when this call inserted a new station; addData uses this to remove the station
// if the item is not added. An existing name links the record and returns false. An empty name
// links nothing.
bool Data::initStationId(const std::string& name, DataStruct& record) {
    if (name.empty()) {
        return false;
    }
    bool inserted = false;
    int index = StationList::badStationIndex();
    if (!m_stations.stationIndex(name, index)) {
        index = m_stations.insertStation(name);
        inserted = index != StationList::badStationIndex();
    }
    if (m_stations.isValidIndex(index)) {
        record.linkStation_FromIndex(index);
    }
    return inserted;
}

void Data::uninitializeStationId(const std::string& name) {
    m_stations.destroyStation(name);
}

}  // namespace kxCore
