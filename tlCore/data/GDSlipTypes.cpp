/*
 * Keeps one code-to-label table for fault slip senses that every lookup shares. Each public lookup
 * first calls ensureRegistered, which fills the table on first use and sets a static flag so later
 * calls skip the filling.
 */
#include "tlCore/data/GDSlipTypes.h"

#include <array>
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

const char* GDSlipTypes::label(unsigned char slip) const {
    ensureRegistered();
    // Every code has a place, so a fault's label is found without a search.
    static const std::array<const char*, 256> labels = [] {
        std::array<const char*, 256> byCode{};
        for (const auto& [code, text] : typeLabels()) byCode[code] = text.c_str();
        return byCode;
    }();
    return labels[slip];
}

bool GDSlipTypes::get(const std::string& label, unsigned char& slip) const {
    ensureRegistered();
    slip = GDSlipType_NoSlip;
    return typeLabels().get(label, slip);
}

bool GDSlipTypes::get(std::list<std::string>& labels) const {
    ensureRegistered();
    labels.clear();
    // The order follows the table's own iteration, and the list is refilled from empty on each
    // call.
    for (const auto& pair : typeLabels()) labels.push_back(pair.second);
    return !labels.empty();
}

}  // namespace kxCore
