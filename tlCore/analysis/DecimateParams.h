#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "ornShared/SymmetricFlyweight.h"
#include "tlCore/data/GDTypes.h"

namespace kxCore {

class GeoData;

// One decimation request, from the "Decimate Data" dialog to the data manager:
// the method, its interval or window width, which list is thinned and of which
// data type, and where a merged distance window is placed. The name tables
// let the dialog show and parse the choices.
class DecimateParams {
public:
    // Fixed int storage: values outside the enumerators are kept as given.
    enum Decimate_Type : int { Decimate_Kth_Data = 1, Decimate_Count = 2, Decimate_Distance = 3 };
    enum Decimate_Data_Order : int { Data_Order_Original = 1, Data_Order_Current = 2 };
    enum Decimate_Distance_Type : int {
        Distance_X = 1,
        Distance_Y = 2,
        Distance_Z = 3,
        Distance_MD = 4
    };
    enum Decimate_Data_Loc : int { Data_Loc_Midpoint = 1, Data_Loc_Start = 2, Data_Loc_End = 3 };

    using TypeTable = ornShared::SymmetricFlyweight<Decimate_Type, std::string>;
    using OrderTable = ornShared::SymmetricFlyweight<Decimate_Data_Order, std::string>;
    using DistanceTable = ornShared::SymmetricFlyweight<Decimate_Distance_Type, std::string>;
    using LocTable = ornShared::SymmetricFlyweight<Decimate_Data_Loc, std::string>;
    using DataList = std::vector<std::shared_ptr<GeoData>>;

    DecimateParams();
    DecimateParams(const DecimateParams& other);
    DecimateParams& operator=(const DecimateParams& other) = default;
    ~DecimateParams();

    Decimate_Type& type() { return m_type; }
    Decimate_Type type() const { return m_type; }
    // Methods 1 and 2 take the interval truncated toward zero as their group
    // size; method 3 takes it as the window width.
    double& interval() { return m_interval; }
    double interval() const { return m_interval; }
    Decimate_Data_Order& order() { return m_order; }
    Decimate_Data_Order order() const { return m_order; }
    Decimate_Data_Loc& loc() { return m_loc; }
    Decimate_Data_Loc loc() const { return m_loc; }
    Decimate_Distance_Type& distanceType() { return m_distanceType; }
    Decimate_Distance_Type distanceType() const { return m_distanceType; }
    // Kept for the dialog; the decimation itself does not read it.
    bool createIndividualDatasets() const { return m_createIndividualDatasets; }
    void createIndividualDatasets(bool value) { m_createIndividualDatasets = value; }
    GDTypes::GDType dataType() const { return m_dataType; }
    void dataType(GDTypes::GDType type) { m_dataType = type; }

    const TypeTable& typeStorage() const { return m_typeStorage; }
    const OrderTable& dataOrderStorage() const { return m_dataOrderStorage; }
    const DistanceTable& distanceTypeStorage() const { return m_distanceTypeStorage; }
    // A copy: the dialog looks names up in it and stores through loc().
    LocTable dataLocStorage() const { return m_dataLocStorage; }

    // Each stores the value of an exact (case-sensitive) table name; false and
    // no change for any other name.
    bool setType(const std::string& name);
    bool setOrder(const std::string& name);
    bool setDistance(const std::string& name);

    // A readable description of the parameters; the stream is flushed.
    void dump(std::ostream& out) const;

    // Runs the decimator these parameters select from input into output (which
    // is appended to). True when a decimator was built, ran, and output is not
    // empty. A group size below 1 or a window width that is not a positive
    // finite number builds no decimator.
    bool decimate(const DataList& input, DataList& output) const;

private:
    void init();

    TypeTable m_typeStorage;
    OrderTable m_dataOrderStorage;
    DistanceTable m_distanceTypeStorage;
    LocTable m_dataLocStorage;
    Decimate_Type m_type;
    double m_interval;
    Decimate_Data_Order m_order;
    Decimate_Data_Loc m_loc;
    Decimate_Distance_Type m_distanceType;
    bool m_createIndividualDatasets;
    GDTypes::GDType m_dataType;
};

}  // namespace kxCore
