/*
 * Builds the name tables the dialog shows and parses, sets the default parameters, turns names
 * into stored values, writes a readable dump, and runs the decimator the parameters select. init
 * fills the tables once, from the default constructor; copying a DecimateParams copies the tables
 * with it. Every setter leaves the stored value unchanged when the name is not in its table.
 */
#include "tlCore/analysis/DecimateParams.h"

#include <locale>
#include <ostream>
#include <sstream>

#include "tlCore/analysis/CreateDecimator.h"

namespace kxCore {

namespace {

const char* const Bad_Name = "Error";

}  // namespace

// Each table is constructed with value 0, which no enumerator uses, together with Bad_Name; init
// registers the real names afterwards.
DecimateParams::DecimateParams()
    : m_typeStorage(static_cast<Decimate_Type>(0), Bad_Name),
      m_dataOrderStorage(static_cast<Decimate_Data_Order>(0), Bad_Name),
      m_distanceTypeStorage(static_cast<Decimate_Distance_Type>(0), Bad_Name),
      m_dataLocStorage(static_cast<Decimate_Data_Loc>(0), Bad_Name) {
    init();
}

DecimateParams::DecimateParams(const DecimateParams& other) = default;

DecimateParams::~DecimateParams() = default;

void DecimateParams::init() {
    // The method names are those the dump shows, so setType can parse them.
    m_typeStorage.registerValue(Decimate_Kth_Data, "Kth Data");
    m_typeStorage.registerValue(Decimate_Count, "Count");
    m_typeStorage.registerValue(Decimate_Distance, "Distance");

    m_dataOrderStorage.registerValue(Data_Order_Original, "Original Order");
    m_dataOrderStorage.registerValue(Data_Order_Current, "Current Order");

    m_distanceTypeStorage.registerValue(Distance_X, "X");
    m_distanceTypeStorage.registerValue(Distance_Y, "Y");
    m_distanceTypeStorage.registerValue(Distance_Z, "Z");
    m_distanceTypeStorage.registerValue(Distance_MD, "MD");

    m_dataLocStorage.registerValue(Data_Loc_Midpoint, "Midpoint");
    m_dataLocStorage.registerValue(Data_Loc_Start, "Start");
    m_dataLocStorage.registerValue(Data_Loc_End, "End");

    // decimateGroupSize turns this default into 1, the smallest group size that still builds a
    // decimator.
    m_interval = 1.0;
    m_createIndividualDatasets = false;
    m_type = Decimate_Kth_Data;
    m_order = Data_Order_Current;
    m_loc = Data_Loc_Midpoint;
    m_distanceType = Distance_MD;
    // Stays unknown until the dialog sets a data type.
    m_dataType = GDTypes::GDType_Unknown;
}

namespace {

// Looks name up in the table's name-to-value side; member untouched on a miss.
template <typename Table, typename Value>
bool lookUp(const Table& table, const std::string& name, Value& member) {
    // badKey only seeds the local value; on a miss it never reaches the member.
    Value value = table.badKey();
    if (!table.get(name, value)) return false;
    member = value;
    return true;
}

}  // namespace

bool DecimateParams::setType(const std::string& name) {
    return lookUp(m_typeStorage, name, m_type);
}

bool DecimateParams::setOrder(const std::string& name) {
    return lookUp(m_dataOrderStorage, name, m_order);
}

bool DecimateParams::setDistance(const std::string& name) {
    return lookUp(m_distanceTypeStorage, name, m_distanceType);
}

void DecimateParams::dump(std::ostream& out) const {
    out << "DecimateParams dumping ...\n";

    out << "Type : <";
    switch (m_type) {
        case Decimate_Kth_Data:
            out << " Kth Data >\n";
            break;
        case Decimate_Count:
            out << " Count >\n";
            break;
        case Decimate_Distance:
            out << " Distance >\n";
            break;
        default:
            // Each switch prints Bad for values outside its enumerators, which the int-backed
            // enums can hold.
            out << " Bad >\n";
            break;
    }

    // The number in the stream's own format, but always with the C locale.
    std::ostringstream number;
    // The classic locale keeps a decimal point whatever the stream's locale, while out's flags and
    // precision still apply. For example, fixed format with precision 2 prints 2.5 as 2.50.
    number.imbue(std::locale::classic());
    number.flags(out.flags());
    number.precision(out.precision());
    number << m_interval;
    out << "Interval <" << number.str() << ">\n";

    out << "Data order <";
    switch (m_order) {
        case Data_Order_Original:
            out << " Original >\n";
            break;
        case Data_Order_Current:
            out << " Current >\n";
            break;
        default:
            out << " Bad >\n";
            break;
    }

    out << "Data loc <";
    switch (m_loc) {
        case Data_Loc_Midpoint:
            out << " Midpoint >\n";
            break;
        case Data_Loc_Start:
            out << " Begin >\n";
            break;
        case Data_Loc_End:
            out << " End >\n";
            break;
        default:
            out << " Bad >\n";
            break;
    }

    out << "Distance type <";
    switch (m_distanceType) {
        case Distance_X:
            out << " X >\n";
            break;
        case Distance_Y:
            out << " Y >\n";
            break;
        case Distance_Z:
            out << " Z >\n";
            break;
        case Distance_MD:
            out << " MD >\n";
            break;
        default:
            out << " Bad >\n";
            break;
    }

    std::string label;
    // The label is looked up in the shared type table.
    GDTypes::instance().get(m_dataType, label);
    out << "Data type <" << label << " >\n";

    out << "Dump done.\n";
    out.flush();
}

bool DecimateParams::decimate(const DataList& input, DataList& output) const {
    // The decimator lives only for this call and holds references to input and output, both of
    // which outlive it here.
    const std::unique_ptr<Decimator<DataList>> decimator = createDecimator(*this, input, output);
    if (!decimator) return false;
    const bool ran = decimator->run();
    // Output is appended to, so data it held before the call also count as non-empty once the run
    // reports success.
    return ran && !output.empty();
}

}  // namespace kxCore
