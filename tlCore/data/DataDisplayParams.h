#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ornShared/PropertyList.h"
#include "ornShared/SymmetricFlyweight.h"
#include "ornShared/TokenList.h"
#include "tlCore/data/DisplayParams.h"
#include "tlCore/data/kxDefaultPropertyList.h"
#include "tlCore/data/kxDisplayOptions.h"
#include "tlCore/data/kxPropertyList.h"

namespace kxCore {

struct TestAccess;

// The data window's settings: which field each column shows, the extra
// columns of the current dataset's attribute groups, the display options and
// two window choices. Column positions hold field numbers: the standard
// fields' (see kxDefaultPropertyList) or the group columns' (101 to 199).
// The tables exist only once an order or the groups have been set up.
class DataDisplayParams : public DisplayParams {
public:
    using CustomNames = kxPropertyList<unsigned int>;
    using OrderTable = ornShared::SymmetricFlyweight<int, unsigned int>;
    using GroupMap = ornShared::PropertyList<unsigned int, std::string>;

    // The column positions that the name operations scan.
    static constexpr unsigned int Max_Num_Columns = 25;
    static constexpr unsigned int First_Group_Key = 100;
    static constexpr unsigned int Group_Key_Limit = 200;

    DataDisplayParams();
    DataDisplayParams(const DataDisplayParams& other);
    DataDisplayParams& operator=(const DataDisplayParams& other);
    virtual ~DataDisplayParams();

    kxDisplayOptions& displayOptions() { return m_displayOptions; }
    const kxDisplayOptions& displayOptions() const { return m_displayOptions; }
    bool getDisplayOption(kxDisplayOptions::Display_Option option) const {
        return m_displayOptions.getDisplayOption(option);
    }
    bool isRHR() const { return getDisplayOption(kxDisplayOptions::Display_RHR); }

    bool getAutoDisplayUponOpen() const { return m_autoDisplayUponOpen; }
    void setAutoDisplayUponOpen(bool display) { m_autoDisplayUponOpen = display; }
    bool getMaintainColumnWidths() const { return m_maintainColumnWidths; }
    void setMaintainColumnWidths(bool maintain) { m_maintainColumnWidths = maintain; }
    const GroupMap* getGroupMap() const { return m_groupMap.get(); }

    // The default columns at positions 0 to 12.
    void initDefaultOrder();
    // One position per name that is a standard or group field, in list order;
    // other names use no position.
    void setDisplayTokenOrder(const std::list<std::string>& names);

    unsigned int columnCount() const;
    // field = the number at the position, or 0; untouched without an order.
    bool columnType(int position, unsigned int& field) const;
    // field = the name's standard number, else its group number.
    bool columnType(const std::string& name, unsigned int& field) const;
    bool hasValidOrder(unsigned int field) const;
    // The field's position, or -1.
    int orderIndex(unsigned int field) const;
    // The name of the field at the position: standard, else group name.
    bool columnString(int position, std::string& text) const;
    // The group name of the number.
    bool customString(unsigned int field, std::string& text) const;
    // The names of the columns into tokens 0, 1, ..., a group column's name
    // behind the prefix; true when a token was set.
    bool columnStrings(ornShared::TokenList& tokens, const std::string& prefix) const;
    // The name of each column, "Error!" where a column has none.
    void getDisplayTokens(std::list<std::string>& out) const;
    // The group columns' names in column order.
    void getCustomProperties(std::list<std::string>& out) const;
    // Every standard name in name order, "Null" only with keepNull.
    void getDefaultProperties(std::list<std::string>& out, bool keepNull) const;

    // Makes one column number per attribute group of the current dataset
    // (groups without a mask get none). False, and no group tables, when
    // there is no group or memory runs out.
    bool initDisplayGroups();

private:
    friend struct TestAccess;

    // A group name and its attribute mask.
    using AttributeGroups = std::vector<std::pair<std::string, unsigned int>>;

    static const kxDefaultPropertyList m_defaultProperties;

    // The current dataset's attribute groups in the order listed.
    static AttributeGroups currentAttributeGroups();
    bool setDisplayGroups(const AttributeGroups& groups);

    void init();
    void free();

    std::unique_ptr<CustomNames> m_customNames;
    std::unique_ptr<OrderTable> m_orderTable;
    std::unique_ptr<GroupMap> m_groupMap;
    kxDisplayOptions m_displayOptions;
    bool m_autoDisplayUponOpen;
    bool m_maintainColumnWidths;
};

}  // namespace kxCore
