#include "tlCore/data/GDSlipTypes.h"

#include <utility>

namespace kxCore {

bool GDSlipTypes::m_typesRegistered = false;

GDSlipTypes::Table& GDSlipTypes::typeLabels() {
    static Table table("None");
    return table;
}

void GDSlipTypes::registerTypes() {
    Table& table = typeLabels();
    const std::pair<unsigned char, const char*> entries[] = {
        {GDSlipType_NoSlip, "None"},     {GDSlipType_AmbigSlip, "Ambig"},
        {GDSlipType_ReverseSlip, "Rev"}, {GDSlipType_RightLatSlip, "RLat"},
        {GDSlipType_NormalSlip, "Norm"}, {GDSlipType_LeftLatSlip, "LLat"},
        {GDSlipType_AllSlip, "All"},
    };
    for (const auto& entry : entries) table.registerValue(entry.first, entry.second);
    m_typesRegistered = true;
}

void GDSlipTypes::ensureRegistered() {
    if (!m_typesRegistered) registerTypes();
}

bool GDSlipTypes::get(unsigned char slip, std::string& label) const {
    ensureRegistered();
    label.clear();
    return typeLabels().get(slip, label);
}

bool GDSlipTypes::get(const std::string& label, unsigned char& slip) const {
    ensureRegistered();
    slip = GDSlipType_NoSlip;
    return typeLabels().get(label, slip);
}

bool GDSlipTypes::get(std::list<std::string>& labels) const {
    ensureRegistered();
    labels.clear();
    for (const auto& pair : typeLabels()) labels.push_back(pair.second);
    return !labels.empty();
}

}  // namespace kxCore
