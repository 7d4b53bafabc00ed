/*
 * Keeps a two-way table between plot style keys and graphics styles, with keys drawn from a
 * counter that nothing here lowers. generate and the whole-style modify look a style up and, when
 * it is absent, call registerNew, which takes a key from generateKey and then registers the pair.
 * The one-component modify overloads share modifyComponent: it fetches the key's style, applies
 * one change, then reuses a matching key, registers a fresh one, or re-binds the same key to the
 * changed style.
 */
#include "tlCore/plots/PlotStyleStorage.h"

namespace kxCore {

// Builds the table with the bad key and the bad style as its miss values; m_counter starts
// default-constructed.
PlotStyleStorage::PlotStyleStorage()
    : m_table(PlotStyleKey::badKey(), ornGraphics::GraphicsStyle::Bad_Graphics_Style) {}

bool PlotStyleStorage::generateKey(PlotStyleKey& key) {
    // The check comes before the increment, so the last key handed out is Max_Key and the uint16_t
    // cast below never wraps. Example: counter 0xFFFC gives key 0xFFFD; the next call fails.
    if (m_counter.value() >= Max_Key) {
        key = PlotStyleKey::badKey();
        return false;
    }
    // The counter advances before registration, so a key whose registration then fails is never
    // handed out again.
    m_counter = PlotStyleKey(static_cast<std::uint16_t>(m_counter.value() + 1));
    key = m_counter;
    return true;
}

PlotStyleKey PlotStyleStorage::registerNew(const Style& style) {
    PlotStyleKey key;
    if (!generateKey(key)) return PlotStyleKey::badKey();
    if (!m_table.registerValue(key, style)) return PlotStyleKey::badKey();
    return key;
}

PlotStyleKey PlotStyleStorage::generate(const Style& style) {
    PlotStyleKey key;
    // A style that is already present keeps its key, so generate never gives one style two keys.
    if (m_table.get(style, key)) return key;
    return registerNew(style);
}

bool PlotStyleStorage::has(const Style& style) const {
    return m_table.has(style);
}

bool PlotStyleStorage::has(PlotStyleKey key, Symbol symbol) const {
    Style style;
    // An unregistered key fails at get, and the component is then never compared.
    return m_table.get(key, style) && style.getSymbol() == symbol;
}

bool PlotStyleStorage::has(PlotStyleKey key, Size size) const {
    Style style;
    return m_table.get(key, style) && style.getSize() == size;
}

bool PlotStyleStorage::has(PlotStyleKey key, LineStyle lineStyle) const {
    Style style;
    return m_table.get(key, style) && style.getStyle() == lineStyle;
}

bool PlotStyleStorage::has(PlotStyleKey key, const Color& colour) const {
    Style style;
    return m_table.get(key, style) && style.getColor() == colour;
}

// The result depends only on the style, because the key argument is unnamed and not used.
PlotStyleKey PlotStyleStorage::modify(PlotStyleKey, const Style& style, bool generateNew) {
    PlotStyleKey key;
    if (m_table.get(style, key)) return key;
    if (!generateNew) return PlotStyleKey::badKey();
    return registerNew(style);
}

template <typename Change>
PlotStyleKey PlotStyleStorage::modifyComponent(PlotStyleKey key, bool generateNew, Change change) {
    Style changed;
    // An unknown key comes back as it was, and the table is not touched.
    if (!m_table.get(key, changed)) return key;
    change(changed);
    PlotStyleKey existing;
    // This also covers a change that does nothing: the changed style is then still registered
    // under the key itself, and that key is returned.
    if (m_table.get(changed, existing)) return existing;
    if (generateNew) {
        const PlotStyleKey fresh = registerNew(changed);
        return fresh.bad() ? key : fresh;
    }
    // The changed style is known to be absent at this point. Dropping the key's old pairing before
    // binding the same key to it leaves one pair for the key.
    m_table.unregisterValue(key);
    m_table.registerValue(key, changed);
    return key;
}

PlotStyleKey PlotStyleStorage::modify(PlotStyleKey key, Symbol symbol, bool generateNew) {
    return modifyComponent(key, generateNew, [symbol](Style& s) { s.setSymbol(symbol); });
}

PlotStyleKey PlotStyleStorage::modify(PlotStyleKey key, Size size, bool generateNew) {
    return modifyComponent(key, generateNew, [size](Style& s) { s.setSize(size); });
}

PlotStyleKey PlotStyleStorage::modify(PlotStyleKey key, LineStyle lineStyle, bool generateNew) {
    return modifyComponent(key, generateNew, [lineStyle](Style& s) { s.setStyle(lineStyle); });
}

PlotStyleKey PlotStyleStorage::modify(PlotStyleKey key, const Color& colour, bool generateNew) {
    // The colour is captured by reference. This is safe because modifyComponent calls the lambda
    // before modify returns.
    return modifyComponent(key, generateNew, [&colour](Style& s) { s.setColor(colour); });
}

}  // namespace kxCore
