#pragma once

#include "ornGraphics/GraphicsEnums.h"
#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/RGBColor.h"
#include "ornShared/SymmetricFlyweight.h"
#include "tlCore/plots/PlotStyleKey.h"

namespace kxCore {

// A plot's style table: one key per distinct style and back. Keys are handed
// out from 1 upward, at most Max_Key of them; a table only grows while its plot
// lives, so keys held by layers and mementos stay valid.
class PlotStyleStorage {
public:
    using Table = ornShared::SymmetricFlyweight<PlotStyleKey, ornGraphics::GraphicsStyle>;
    using Color = ornGraphics::RGBColor;
    using LineStyle = ornGraphics::Graphics_Style;
    using Size = ornGraphics::Graphics_Size;
    using Style = ornGraphics::GraphicsStyle;
    using Symbol = ornGraphics::Graphics_Symbol;

    static constexpr std::uint16_t Max_Key = 0xFFFD;

    PlotStyleStorage();
    PlotStyleStorage(const PlotStyleStorage&) = default;
    PlotStyleStorage& operator=(const PlotStyleStorage&) = default;
    ~PlotStyleStorage() = default;

    // The style's key, registering it under a new key when absent; the bad key
    // when the table is full.
    PlotStyleKey generate(const Style& style);

    bool has(const Style& style) const;
    // The key is registered and its style has that component.
    bool has(PlotStyleKey key, Symbol symbol) const;
    bool has(PlotStyleKey key, Size size) const;
    bool has(PlotStyleKey key, LineStyle lineStyle) const;
    bool has(PlotStyleKey key, const Color& colour) const;

    // Lookups both ways; a miss gives the bad style or the bad key and false.
    bool get(PlotStyleKey key, Style& style) const { return m_table.get(key, style); }
    bool get(const Style& style, PlotStyleKey& key) const { return m_table.get(style, key); }

    // The key of the style (the key argument is not used); when absent, a new
    // key with generateNew, else the bad key.
    PlotStyleKey modify(PlotStyleKey key, const Style& style, bool generateNew);
    // The key's style with one component replaced: the key of that style when it
    // is registered. Otherwise, with generateNew, a new key for it (the old key
    // keeps its style; the key unchanged when no key can be had); without
    // generateNew the key itself is re-bound to the changed style, so every
    // point under it changes. An unregistered key is returned unchanged.
    PlotStyleKey modify(PlotStyleKey key, Symbol symbol, bool generateNew);
    PlotStyleKey modify(PlotStyleKey key, Size size, bool generateNew);
    PlotStyleKey modify(PlotStyleKey key, LineStyle lineStyle, bool generateNew);
    PlotStyleKey modify(PlotStyleKey key, const Color& colour, bool generateNew);

    // Key to style, in key order.
    const Table::Forward& styles() const { return m_table.forward(); }
    unsigned size() const { return m_table.size(); }
    // The last key handed out; 0 for a new table.
    PlotStyleKey counter() const { return m_counter; }

private:
    bool generateKey(PlotStyleKey& key);
    PlotStyleKey registerNew(const Style& style);
    template <typename Change>
    PlotStyleKey modifyComponent(PlotStyleKey key, bool generateNew, Change change);

    Table m_table;
    PlotStyleKey m_counter;
};

}  // namespace kxCore
