/*
 * Declares the plot's drawing styles, one for each kind of datum (fault, highlight, line,
 * lineation, plane, special). Each style can be reached whole through a reference or one component
 * at a time through getters and setters. An instance holds only the six styles, which are compared
 * by operator== and restored by reset. The static converters use name tables shared by every
 * instance and do not read any instance state.
 */
#pragma once

#include <list>
#include <string>

#include "ornGraphics/GraphicsEnums.h"
#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/RGBColor.h"

namespace kxCore {

// The drawing style of each kind of datum on a plot, and the name tables
// through which the dialogs show and parse symbols and sizes.
class PlotSymbols {
public:
    using Color = ornGraphics::RGBColor;
    using Size = ornGraphics::Graphics_Size;
    using Style = ornGraphics::GraphicsStyle;
    using Symbol = ornGraphics::Graphics_Symbol;
    using LineStyle = ornGraphics::Graphics_Style;

    // Runs reset, so a new object compares equal to one that has just been reset.
    PlotSymbols();
    PlotSymbols(const PlotSymbols&) = default;
    // Copies the six styles. The name tables are static, so a copy shares them.
    PlotSymbols& operator=(const PlotSymbols&) = default;
    ~PlotSymbols() = default;

    bool operator==(const PlotSymbols& other) const;
    // Defined through operator==, so the two always agree.
    bool operator!=(const PlotSymbols& other) const { return !(*this == other); }

    // Overwrites all six styles, including any change made through the references or setters.
    void reset();

    // The non-const reference lets a caller replace or edit the whole style in place. Edits show
    // in operator== and are lost on reset.
    Style& faultStyle() { return m_fault; }
    const Style& faultStyle() const { return m_fault; }
    Style& highlightStyle() { return m_highlight; }
    const Style& highlightStyle() const { return m_highlight; }
    Style& lineStyle() { return m_line; }
    const Style& lineStyle() const { return m_line; }
    Style& lineationStyle() { return m_lineation; }
    const Style& lineationStyle() const { return m_lineation; }
    Style& planeStyle() { return m_plane; }
    const Style& planeStyle() const { return m_plane; }
    Style& specialStyle() { return m_special; }
    const Style& specialStyle() const { return m_special; }

    // Components of each kind's style: colour, size, symbol and line style.
    Color getFaultColor() const { return m_fault.getColor(); }
    // Each getter reads one component of the stored style. Each setter changes that component only
    // and leaves the other three untouched.
    Size getFaultSize() const { return m_fault.getSize(); }
    Symbol getFaultSymbol() const { return m_fault.getSymbol(); }
    LineStyle getFaultStyle() const { return m_fault.getStyle(); }
    // RosePlot draws petal boundaries and the rose outline in the fault colour.
    void setFaultColor(const Color& colour) { m_fault.setColor(colour); }
    void setFaultSize(Size size) { m_fault.setSize(size); }
    void setFaultSymbol(Symbol symbol) { m_fault.setSymbol(symbol); }
    void setFaultStyle(LineStyle style) { m_fault.setStyle(style); }

    Color getHighlightColor() const { return m_highlight.getColor(); }
    Size getHighlightSize() const { return m_highlight.getSize(); }
    Symbol getHighlightSymbol() const { return m_highlight.getSymbol(); }
    LineStyle getHighlightStyle() const { return m_highlight.getStyle(); }
    void setHighlightColor(const Color& colour) { m_highlight.setColor(colour); }
    void setHighlightSize(Size size) { m_highlight.setSize(size); }
    void setHighlightSymbol(Symbol symbol) { m_highlight.setSymbol(symbol); }
    void setHighlightStyle(LineStyle style) { m_highlight.setStyle(style); }

    Color getLineColor() const { return m_line.getColor(); }
    Size getLineSize() const { return m_line.getSize(); }
    Symbol getLineSymbol() const { return m_line.getSymbol(); }
    LineStyle getLineStyle() const { return m_line.getStyle(); }
    void setLineColor(const Color& colour) { m_line.setColor(colour); }
    void setLineSize(Size size) { m_line.setSize(size); }
    void setLineSymbol(Symbol symbol) { m_line.setSymbol(symbol); }
    void setLineStyle(LineStyle style) { m_line.setStyle(style); }

    Color getLineationColor() const { return m_lineation.getColor(); }
    Size getLineationSize() const { return m_lineation.getSize(); }
    Symbol getLineationSymbol() const { return m_lineation.getSymbol(); }
    LineStyle getLineationStyle() const { return m_lineation.getStyle(); }
    // RosePlot fills its petals with the lineation colour.
    void setLineationColor(const Color& colour) { m_lineation.setColor(colour); }
    void setLineationSize(Size size) { m_lineation.setSize(size); }
    void setLineationSymbol(Symbol symbol) { m_lineation.setSymbol(symbol); }
    void setLineationStyle(LineStyle style) { m_lineation.setStyle(style); }

    Color getPlaneColor() const { return m_plane.getColor(); }
    Size getPlaneSize() const { return m_plane.getSize(); }
    Symbol getPlaneSymbol() const { return m_plane.getSymbol(); }
    LineStyle getPlaneStyle() const { return m_plane.getStyle(); }
    void setPlaneColor(const Color& colour) { m_plane.setColor(colour); }
    void setPlaneSize(Size size) { m_plane.setSize(size); }
    void setPlaneSymbol(Symbol symbol) { m_plane.setSymbol(symbol); }
    void setPlaneStyle(LineStyle style) { m_plane.setStyle(style); }

    Color getSpecialColor() const { return m_special.getColor(); }
    Size getSpecialSize() const { return m_special.getSize(); }
    Symbol getSpecialSymbol() const { return m_special.getSymbol(); }
    LineStyle getSpecialStyle() const { return m_special.getStyle(); }
    void setSpecialColor(const Color& colour) { m_special.setColor(colour); }
    void setSpecialSize(Size size) { m_special.setSize(size); }
    void setSpecialSymbol(Symbol symbol) { m_special.setSymbol(symbol); }
    void setSpecialStyle(LineStyle style) { m_special.setStyle(style); }

    // Name tables: sizes "1" to "8" (9 and 10 have no name), symbols 0 to 10
    // ("Open Cir" ... "Vert Line"). The lists are appended to in ascending byte
    // order of the names.
    static void sizeStrings(std::list<std::string>& names);
    // Needs no instance. Each table is built on the first call that reads it.
    static void symbolStrings(std::list<std::string>& names);
    // Exact, case-sensitive names. A miss gives size 1, symbol 0 ("Open Cir"),
    // name "1" or name "Open Cir", and false.
    static bool sizeFromString(const std::string& name, Size& size);
    // Always writes the output, so a variable passed in never keeps its old value.
    static bool symbolFromString(const std::string& name, Symbol& symbol);
    // False for a size outside 1 to 8 or a symbol outside 0 to 10, with the fallback name written.
    static bool stringFromSize(Size size, std::string& name);
    static bool stringFromSymbol(Symbol symbol, std::string& name);

private:
    // Set by reset from the constructor. These six fields are the whole instance state.
    Style m_fault;
    Style m_highlight;
    Style m_line;
    Style m_lineation;
    Style m_plane;
    Style m_special;
};

}  // namespace kxCore
