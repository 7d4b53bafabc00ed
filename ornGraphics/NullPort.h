/*
 * A GraphicsPort whose arc, arrow, group, circle, great-circle, open, line, pie, point and text
 * calls have empty bodies, so drawing through it produces no output for them.
 */
#pragma once

#include "ornGraphics/GraphicsPort.h"

namespace ornGraphics {

// A partial port that draws nothing; a subclass supplies the point mapping,
// paths, rectangles and cloning.
class NullPort : public GraphicsPort {
public:
    NullPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight,
             const std::string& name);

    using GraphicsPort::beginGroup;
    using GraphicsPort::path;
    using GraphicsPort::rectangle;

    void arc(const TwoDPoint<float>&, const TwoDPoint<float>&, float, float,
             const GraphicsStyle&) override {}
    void arrow(const TwoDPoint<float>&, const TwoDPoint<float>&, const GraphicsStyle&,
               float) override {}
    // The using declarations above keep GraphicsPort's other beginGroup, path and rectangle
    // overloads visible beside these; without them the declarations here would hide those
    // overloads.
    void beginGroup(const std::string&) override {}
    void beginGroup() override {}
    void endGroup() override {}
    void circle(const TwoDPoint<float>&, float, const GraphicsStyle&, const GraphicsStyle&, bool,
                bool) override {}
    void greatCircle(float, float, const GraphicsStyle&, bool) override {}
    void open(bool) override {}
    void line(const TwoDPoint<float>&, const TwoDPoint<float>&, const GraphicsStyle&) override {}
    void pie(TwoDPoint<float>&, TwoDPoint<float>&, float, float, const GraphicsStyle&,
             const GraphicsStyle&, bool) override {}
    void point(const TwoDPoint<float>&, const GraphicsStyle&, float, GraphicsStyle&,
               bool) override {}
    void text(const TwoDPoint<float>&, const std::string&, Graphics_Text_Location,
              const GraphicsStyle&, int) override {}

    // Parameters are ignored; nothing is drawn unless a subclass overrides these.
    virtual void path(const GraphicsPath&, const GraphicsStyle&, bool, bool, bool) {}
    virtual void rectangle(const TwoDPoint<float>&, const TwoDPoint<float>&, const GraphicsStyle&,
                           const GraphicsStyle&, bool, bool) {}

protected:
    // Protected: only a derived class can copy a NullPort, as part of copying itself.
    NullPort(const NullPort& other) = default;
};

}  // namespace ornGraphics
