/*
 * Forwards attribute and attribute-group requests to one dataset object, the one last passed to
 * setCurrDataset, and for destroy and modify requests with the all flag to every dataset the data
 * manager lists. Reads with no current dataset return defaults instead of reaching a dataset.
 * targets builds the list of datasets for the bulk requests. Results come from the dataset's own
 * calls, except that the destroy requests, and the modify requests with all, ignore those results
 * and return true.
 */
#include "tlCore/data/DeprecatedAttributeManager.h"

#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/AttrList.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"

namespace kxCore {

void DeprecatedAttributeManager::setCurrDataset(std::shared_ptr<Data> data) {
    // Moving the argument in takes over the caller's share without another reference count
    // increment.
    m_currDataset = std::move(data);
}

// Each operation works on its own share of the current dataset, so the
// dataset outlives the call even if it stops being current meanwhile.

unsigned int DeprecatedAttributeManager::getAttributeCount() const {
    const std::shared_ptr<Data> data = m_currDataset;
    return data ? data->getAttributeCount() : 0;
}

unsigned int DeprecatedAttributeManager::getAttributeGroupCount() const {
    const std::shared_ptr<Data> data = m_currDataset;
    return data ? data->getAttributeGroupCount() : 0;
}

bool DeprecatedAttributeManager::enumerateAttributes(std::list<std::string>& out) const {
    const std::shared_ptr<Data> data = m_currDataset;
    // The false argument asks getAttributeStrings for attribute labels; enumerateAttributeGroups
    // passes true for group names.
    return data && data->getAttributeStrings(out, false);
}

bool DeprecatedAttributeManager::enumerateAttributes(const GeoData& item,
                                                     std::list<std::string>& out) const {
    // out is cleared first, so without a current dataset the caller gets an empty list and false.
    out.clear();
    const std::shared_ptr<Data> data = m_currDataset;
    return data && data->getAttributeStrings(item, out);
}

bool DeprecatedAttributeManager::enumerateAttributes(std::vector<unsigned int>& masks,
                                                     const std::list<std::string>& labels) const {
    masks.clear();
    const std::shared_ptr<Data> data = m_currDataset;
    // An empty label list also answers false and leaves masks empty.
    if (!data || labels.empty()) {
        return false;
    }
    for (const std::string& label : labels) {
        // Each label is looked up alone in a one-element list, so masks keeps label order:
        // {"a","b"} gives two masks, not their OR.
        masks.push_back(data->getAttributeIndexMask(std::list<std::string>{label}));
    }
    return true;
}

bool DeprecatedAttributeManager::enumerateAttributeGroups(std::list<std::string>& out) const {
    out.clear();
    const std::shared_ptr<Data> data = m_currDataset;
    if (!data) {
        // Without a dataset the list holds only the common group, and the call still succeeds.
        out.push_back(AttrList::commonGroup());
        return true;
    }
    return data->getAttributeStrings(out, true);
}

unsigned int DeprecatedAttributeManager::getAttributeIndexMask(
    const std::list<std::string>& labels) const {
    const std::shared_ptr<Data> data = m_currDataset;
    return data ? data->getAttributeIndexMask(labels) : Bad_Attr_Mask;
}

unsigned int DeprecatedAttributeManager::getAttributeGroupIndexMask(const std::string& name) const {
    const std::shared_ptr<Data> data = m_currDataset;
    return data ? data->getAttributeGroupIndexMask(name) : Bad_Attr_Mask;
}

bool DeprecatedAttributeManager::getAttributesFromGroup(const std::string& name,
                                                        std::list<std::string>& out) const {
    const std::shared_ptr<Data> data = m_currDataset;
    return data && data->getAttributesInGroup(name, out);
}

void DeprecatedAttributeManager::getAttributesFromGroup(unsigned int mask, const std::string& name,
                                                        std::string& text) const {
    const std::shared_ptr<Data> data = m_currDataset;
    // In these cases text is left as it was; it is never cleared, so the labels are appended after
    // what the caller put there.
    if (mask == Bad_Attr_Mask || !data) {
        return;
    }
    std::list<std::string> labels;
    data->getAttrLabelsFromGroup(mask, name, labels);
    // The flag puts the separator only between labels: {"a","b","c"} appends "a, b, c".
    bool first = true;
    for (const std::string& label : labels) {
        if (!first) {
            text += ", ";
        }
        text += label;
        first = false;
    }
}

bool DeprecatedAttributeManager::createAttribute(const std::string& label, bool) {
    const std::shared_ptr<Data> data = m_currDataset;
    return data && data->createAttribute(label);
}

bool DeprecatedAttributeManager::createAttributes(const std::list<std::string>& labels, bool) {
    const std::shared_ptr<Data> data = m_currDataset;
    if (!data) {
        return false;
    }
    for (const std::string& label : labels) {
        // A failure returns at once; attributes created before it in this call are kept.
        if (!data->createAttribute(label)) {
            return false;
        }
    }
    return true;
}

bool DeprecatedAttributeManager::createAttributeGroup(const std::string& name,
                                                      const std::list<std::string>& labels, bool) {
    const std::shared_ptr<Data> data = m_currDataset;
    // An empty label list is refused before the dataset is asked.
    return data && !labels.empty() && data->createAttributeGroup(name, labels);
}

bool DeprecatedAttributeManager::linkAttributesToSingle(const std::list<std::string>& labels,
                                                        GeoData& item, bool replace) {
    const std::shared_ptr<Data> data = m_currDataset;
    return data && data->assignAttributesToSingle(labels, item, replace);
}

bool DeprecatedAttributeManager::createAttribute(Data& data, const std::string& label) {
    // m_currDataset is neither read nor changed here.
    return data.createAttribute(label);
}

std::vector<std::shared_ptr<Data>> DeprecatedAttributeManager::targets(bool all) const {
    std::vector<std::shared_ptr<Data>> datasets;
    if (all) {
        // An empty vector results when all is false and there is no current dataset, so the
        // callers' loops do nothing.
        DataManager::instance().getAllDatasets(datasets);
    } else if (const std::shared_ptr<Data> data = m_currDataset) {
        datasets.push_back(data);
    }
    return datasets;
}

bool DeprecatedAttributeManager::destroyAttribute(const std::string& label, bool all) {
    for (const std::shared_ptr<Data>& data : targets(all)) {
        data->destroyAttribute(label);
    }
    // True comes back whatever each dataset answered, and also when there was no dataset to act
    // on.
    return true;
}

bool DeprecatedAttributeManager::destroyAttributes(const std::list<std::string>& labels, bool all) {
    for (const std::shared_ptr<Data>& data : targets(all)) {
        data->destroyAttributes(labels);
    }
    return true;
}

bool DeprecatedAttributeManager::destroyAttributeGroup(const std::string& name, bool all) {
    for (const std::shared_ptr<Data>& data : targets(all)) {
        data->destroyAttributeGroup(name);
    }
    return true;
}

bool DeprecatedAttributeManager::destroyAttributeGroups(const std::list<std::string>& names,
                                                        bool all) {
    for (const std::shared_ptr<Data>& data : targets(all)) {
        data->destroyAttributeGroups(names);
    }
    return true;
}

bool DeprecatedAttributeManager::modifyAttribute(const std::string& oldLabel,
                                                 const std::string& newLabel, bool all) {
    // With all, each dataset's answer is ignored and the result is always true.
    if (all) {
        for (const std::shared_ptr<Data>& data : targets(true)) {
            data->modifyAttribute(oldLabel, newLabel);
        }
        return true;
    }
    const std::shared_ptr<Data> data = m_currDataset;
    return data && data->modifyAttribute(oldLabel, newLabel);
}

bool DeprecatedAttributeManager::modifyAttributeGroup(const std::string& oldName,
                                                      const std::string& newName, bool all) {
    // Without all, the answer is the current dataset's, or false when there is none.
    if (all) {
        for (const std::shared_ptr<Data>& data : targets(true)) {
            data->modifyAttributeGroup(oldName, newName);
        }
        return true;
    }
    const std::shared_ptr<Data> data = m_currDataset;
    return data && data->modifyAttributeGroup(oldName, newName);
}

}  // namespace kxCore
