#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "ornShared/Flyweight.h"
#include "ornShared/Singleton.h"

namespace kxCore {

// Registry of datum type codes and their short labels, as the data windows,
// entry dialogs and text formats show and read them.
class GDTypes : public ornShared::Singleton<GDTypes> {
public:
    enum GDType : std::int32_t {
        GDType_Plane = 0,
        GDType_Line = 1,
        GDType_NoUsed = 2,
        GDType_Fault = 3,
        GDType_PAxis = 4,
        GDType_TAxis = 5,
        GDType_Sig1 = 6,
        GDType_Sig2 = 7,
        GDType_Sig3 = 8,
        GDType_Eig1 = 9,
        GDType_Eig2 = 10,
        GDType_Eig3 = 11,
        GDType_LSq = 12,
        GDType_Fish = 13,
        GDType_ISect = 14,
        GDType_UStage = 15,
        GDType_UStage1 = 16,
        GDType_UStage2 = 17,
        GDType_UStage3 = 18,
        GDType_Spec = 19,
        GDType_Unknown = 20,  // no type yet: the reset value of every record
        GDType_Auto = 100     // entry choice only; never stored in a datum
    };

    // The label of type; "???" and false for a code not registered.
    bool get(GDType type, std::string& label) const;
    // The code whose label equals label exactly (first in code order); type untouched on a miss.
    bool get(const std::string& label, GDType& type) const;
    // With entryTypes the data-entry choices "Fault", "Line", "Plane", "Auto";
    // otherwise every label in code order. True when the list is not empty.
    bool get(std::list<std::string>& labels, bool entryTypes) const;

    static unsigned int typeSize();

private:
    friend class ornShared::Singleton<GDTypes>;
    GDTypes() = default;
    ~GDTypes() override = default;

    using Table = ornShared::Flyweight<GDType, std::string>;
    static Table& typeLabels();
    static void registerTypes();
    static void ensureRegistered();

    static bool m_typesRegistered;
};

}  // namespace kxCore
