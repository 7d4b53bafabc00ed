/*
 * Holds the datum type code-to-label table, filled on the first lookup through ensureRegistered,
 * plus a label-to-code map built once for reverse lookups. The entry-type list comes from four
 * fixed codes in a fixed order, not from the whole table.
 */
#include "tlCore/data/GDTypes.h"

#include <unordered_map>
#include <utility>

namespace kxCore {

bool GDTypes::m_typesRegistered = false;

GDTypes::Table& GDTypes::typeLabels() {
    static Table table("???");
    return table;
}

void GDTypes::registerTypes() {
    Table& table = typeLabels();
    // Twenty-two entries, each with a distinct code; these labels are what reverse lookups compare
    // against exactly.
    const std::pair<GDType, const char*> entries[] = {
        {GDType_Plane, "Plane"},     {GDType_Line, "Line"},       {GDType_NoUsed, "NoUsed"},
        {GDType_Fault, "Fault"},     {GDType_PAxis, "PAxis"},     {GDType_TAxis, "TAxis"},
        {GDType_Sig1, "Sig 1"},      {GDType_Sig2, "Sig 2"},      {GDType_Sig3, "Sig 3"},
        {GDType_Eig1, "Eig 1"},      {GDType_Eig2, "Eig 2"},      {GDType_Eig3, "Eig 3"},
        {GDType_LSq, "LSq"},         {GDType_Fish, "Fish"},       {GDType_ISect, "ISect"},
        {GDType_UStage, "UStage"},   {GDType_UStage1, "UStage1"}, {GDType_UStage2, "UStage2"},
        {GDType_UStage3, "UStage3"}, {GDType_Spec, "Spec"},       {GDType_Unknown, "???"},
        {GDType_Auto, "Auto"},
    };
    for (const auto& entry : entries) table.registerValue(entry.first, entry.second);
    m_typesRegistered = true;
}

void GDTypes::ensureRegistered() {
    if (!m_typesRegistered) registerTypes();
}

bool GDTypes::get(GDType type, std::string& label) const {
    ensureRegistered();
    return typeLabels().get(type, label);
}

bool GDTypes::get(const std::string& label, GDType& type) const {
    ensureRegistered();
    // Each label once, with the first code in code order that has it: the
    // importers ask for every line's type.
    static const std::unordered_map<std::string, GDType> byLabel = [] {
        std::unordered_map<std::string, GDType> codes;
        for (const auto& [code, text] : typeLabels()) codes.emplace(text, code);
        return codes;
    }();
    // The map is frozen at its first use, so a label registered after that is never found here.
    const auto found = byLabel.find(label);
    if (found == byLabel.end()) return false;
    type = found->second;
    return true;
}

bool GDTypes::get(std::list<std::string>& labels, bool entryTypes) const {
    ensureRegistered();
    labels.clear();
    if (entryTypes) {
        // The four entry choices in this fixed order, each label fetched through the table.
        for (GDType type : {GDType_Fault, GDType_Line, GDType_Plane, GDType_Auto}) {
            std::string label;
            typeLabels().get(type, label);
            labels.push_back(label);
        }
    } else {
        for (const auto& pair : typeLabels()) labels.push_back(pair.second);
    }
    return !labels.empty();
}

// Always 8, whatever the table holds.
unsigned int GDTypes::typeSize() {
    return 8;
}

}  // namespace kxCore
