#pragma once

#include <list>
#include <string>

#include "ornShared/Flyweight.h"
#include "ornShared/Singleton.h"

namespace kxCore {

// Registry of fault slip-sense codes and their short labels. The codes are
// distinct bits, but a record only ever holds one of them.
class GDSlipTypes : public ornShared::Singleton<GDSlipTypes> {
public:
    static constexpr unsigned char GDSlipType_NoSlip = 0;
    static constexpr unsigned char GDSlipType_AmbigSlip = 1;
    static constexpr unsigned char GDSlipType_ReverseSlip = 2;
    static constexpr unsigned char GDSlipType_RightLatSlip = 4;
    static constexpr unsigned char GDSlipType_NormalSlip = 16;
    static constexpr unsigned char GDSlipType_LeftLatSlip = 32;
    static constexpr unsigned char GDSlipType_AllSlip = 255;

    // The label of slip; "None" and false for a value not registered.
    bool get(unsigned char slip, std::string& label) const;
    // The label of slip as the registry keeps it; null for a value not registered.
    const char* label(unsigned char slip) const;
    // slip is 0 first, then the code whose label equals label exactly.
    bool get(const std::string& label, unsigned char& slip) const;
    // Every label in code order; true when the list is not empty.
    bool get(std::list<std::string>& labels) const;

private:
    friend class ornShared::Singleton<GDSlipTypes>;
    GDSlipTypes() = default;
    ~GDSlipTypes() override = default;

    using Table = ornShared::Flyweight<unsigned char, std::string>;
    static Table& typeLabels();
    static void registerTypes();
    static void ensureRegistered();

    static bool m_typesRegistered;
};

}  // namespace kxCore
