#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ornShared/Singleton.h"

namespace kxCore {

class Data;
class GeoData;

// The windows' and dialogs' way to the legacy attributes of one dataset, the
// one the program last made current here, without handling the dataset
// itself. Requests with the all flag act on every dataset the data manager
// holds. The facade shares ownership of its current dataset while it is
// current and is not told when the data manager's current dataset changes.
//
// Nothing is thrown or shown here: failures inside a dataset are shown by
// the dataset, which then answers false.
class DeprecatedAttributeManager : public ornShared::Singleton<DeprecatedAttributeManager> {
public:
    // An empty pointer leaves no current dataset.
    void setCurrDataset(std::shared_ptr<Data> data);

    // Reading; without a current dataset 0, Bad_Attr_Mask, false or the
    // group "All" alone.
    unsigned int getAttributeCount() const;
    unsigned int getAttributeGroupCount() const;
    // Every label in label order; out untouched without a current dataset.
    bool enumerateAttributes(std::list<std::string>& out) const;
    // The item's labels in label order.
    bool enumerateAttributes(const GeoData& item, std::list<std::string>& out) const;
    // One mask per label, Bad_Attr_Mask for an empty or unknown label.
    bool enumerateAttributes(std::vector<unsigned int>& masks,
                             const std::list<std::string>& labels) const;
    // Every group name in name order, "All" among them.
    bool enumerateAttributeGroups(std::list<std::string>& out) const;
    // The OR of the known labels' masks; nothing is created.
    unsigned int getAttributeIndexMask(const std::list<std::string>& labels) const;
    unsigned int getAttributeGroupIndexMask(const std::string& name) const;
    bool getAttributesFromGroup(const std::string& name, std::list<std::string>& out) const;
    // Appends to text the labels, in label order, of the attributes of mask
    // that belong to the group, ", " between two labels.
    void getAttributesFromGroup(unsigned int mask, const std::string& name,
                                std::string& text) const;

    // Changing the current dataset; the flags are not read.
    bool createAttribute(const std::string& label, bool all);
    // Stops at the first label that cannot be created; those before it stay.
    bool createAttributes(const std::list<std::string>& labels, bool all);
    bool createAttributeGroup(const std::string& name, const std::list<std::string>& labels,
                              bool all);
    // With replace the item carries exactly the labels' attributes, without
    // it gains them.
    bool linkAttributesToSingle(const std::list<std::string>& labels, GeoData& item, bool replace);

    // On the given dataset, current or not.
    bool createAttribute(Data& data, const std::string& label);

    // On the current dataset, or with all on every dataset; datasets that
    // lack the label or group are left alone.
    bool destroyAttribute(const std::string& label, bool all);
    bool destroyAttributes(const std::list<std::string>& labels, bool all);
    bool destroyAttributeGroup(const std::string& name, bool all);
    bool destroyAttributeGroups(const std::list<std::string>& names, bool all);
    // With all true after renaming in every dataset; otherwise the current
    // dataset's answer, false without one.
    bool modifyAttribute(const std::string& oldLabel, const std::string& newLabel, bool all);
    bool modifyAttributeGroup(const std::string& oldName, const std::string& newName, bool all);

private:
    friend class ornShared::Singleton<DeprecatedAttributeManager>;

    DeprecatedAttributeManager() = default;
    ~DeprecatedAttributeManager() override = default;

    // The datasets a request acts on: the current one (if any) or all of them.
    std::vector<std::shared_ptr<Data>> targets(bool all) const;

    std::shared_ptr<Data> m_currDataset;
};

}  // namespace kxCore
