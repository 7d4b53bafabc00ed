/*
 * Resets and compares the data-entry dialog's field set. Both constructors go through reset(), so
 * a fresh object and a reset one hold the same values. setChanged walks a table that pairs each
 * text field of the two objects with its GeoDataChanged bit. It then compares slip and type
 * separately, and compares the attribute names as an unordered collection.
 */
#include "tlCore/data/GeoDataParams.h"

namespace kxCore {

namespace {

// Equal as collections of names: same length and the same names once sorted.
bool sameNames(std::list<std::string> a, std::list<std::string> b) {
    if (a.size() != b.size()) {
        return false;
    }
    // The lists arrive by value, so sorting leaves the callers' order alone; {"a", "b"} equals
    // {"b", "a"}, but {"a", "a"} differs from {"a", "b"}, since duplicates count.
    a.sort();
    b.sort();
    return a == b;
}

}  // namespace

GeoDataParams::GeoDataParams() {
    reset();
}

// The delegated constructor's reset() clears m_uStageEntry, so the flag must be set after it, not
// in an initializer.
GeoDataParams::GeoDataParams(bool uStageEntry) : GeoDataParams() {
    m_uStageEntry = uStageEntry;
}

void GeoDataParams::reset() {
    m_type = GDTypes::GDType_Unknown;
    m_slip = 0;
    m_count = 3;
    m_attributes.clear();
    for (std::string* text : {&m_strike, &m_dip, &m_rake, &m_trend, &m_plunge, &m_x, &m_y, &m_z,
                              &m_md, &m_wellAz, &m_wellPl, &m_magnitude, &m_station, &m_comment}) {
        text->clear();
    }
    for (std::string& text : m_spare) {
        text.clear();
    }
    m_overwriteAttributes = false;
    m_uStageEntry = false;
}

void GeoDataParams::setChanged(const GeoDataParams& other, GeoDataChanged& changed) const {
    // Cleared first, so no bit from an earlier comparison survives into this one.
    changed.reset();
    const struct {
        const std::string& mine;
        const std::string& theirs;
        unsigned int bit;
    } texts[] = {
        {m_strike, other.m_strike, GeoDataChanged::Strike},
        {m_dip, other.m_dip, GeoDataChanged::Dip},
        {m_rake, other.m_rake, GeoDataChanged::Rake},
        {m_trend, other.m_trend, GeoDataChanged::Trend},
        {m_plunge, other.m_plunge, GeoDataChanged::Plunge},
        {m_x, other.m_x, GeoDataChanged::X},
        {m_y, other.m_y, GeoDataChanged::Y},
        {m_z, other.m_z, GeoDataChanged::Z},
        {m_station, other.m_station, GeoDataChanged::Station},
        {m_comment, other.m_comment, GeoDataChanged::Comment},
        {m_md, other.m_md, GeoDataChanged::MD},
        {m_wellAz, other.m_wellAz, GeoDataChanged::WellAz},
        {m_wellPl, other.m_wellPl, GeoDataChanged::WellPl},
        {m_magnitude, other.m_magnitude, GeoDataChanged::Magnitude},
    };
    for (const auto& t : texts) {
        if (t.mine != t.theirs) {
            changed.set(t.bit);
        }
    }
    if (m_slip != other.m_slip) {
        changed.set(GeoDataChanged::Slip);
    }
    if (m_type != other.m_type) {
        changed.set(GeoDataChanged::Type);
    }
    if (!sameNames(m_attributes, other.m_attributes)) {
        changed.set(GeoDataChanged::Attributes);
    }
}

}  // namespace kxCore
