#pragma once

#include <memory>

#include "ornGraphics/BoundingBox.h"
#include "ornGraphics/RGBColor.h"
#include "ornGraphics/TwoDPoint.h"
#include "tlCore/plots/PlotAnnotationId.h"

namespace ornGraphics {
class GraphicsPort;
}

namespace kxCore {

class PlotAnnotationParams;

// A label placed on a plot window: a box, optionally framed and filled, kept
// centred on a centre point. All geometry is in the coordinates of the port it
// is drawn on. A new annotation has an empty box, so nothing hits it until its
// box is sized.
class PlotAnnotation {
public:
    using Color = ornGraphics::RGBColor;
    using Point = ornGraphics::TwoDPoint<float>;

    virtual ~PlotAnnotation() = default;

    // The common settings to and from a record; subclasses add their own.
    virtual void get(PlotAnnotationParams& params) const;
    virtual void set(const PlotAnnotationParams& params);
    // A new record of the annotation's settings, of the annotation's own kind.
    virtual std::shared_ptr<PlotAnnotationParams> params() const;
    virtual void draw(ornGraphics::GraphicsPort& port, bool mode) = 0;
    // Converts the geometry from one port's coordinates to another's; nothing here.
    virtual void remapToPort(const ornGraphics::GraphicsPort& from,
                             const ornGraphics::GraphicsPort& to);
    virtual std::unique_ptr<PlotAnnotation> clone() const = 0;
    virtual std::shared_ptr<PlotAnnotation> cloneShared() const = 0;

    // Id, centre, box, colours and the frame flag; the visible flag takes no part.
    bool operator==(const PlotAnnotation& other) const;
    bool operator!=(const PlotAnnotation& other) const { return !(*this == other); }

    const PlotAnnotationId& id() const { return m_id; }
    const Point& centerPoint() const { return m_center; }
    // Moves the centre only; the box stays where it is.
    void centerPoint(const Point& center) { m_center = center; }
    const ornGraphics::BoundingBox& bb() const { return m_bb; }
    // Edges count as inside.
    bool contains(const Point& point) const { return m_bb.contains(point); }
    Color& fillColor() { return m_fillColor; }
    const Color& fillColor() const { return m_fillColor; }
    Color& strokeColor() { return m_strokeColor; }
    const Color& strokeColor() const { return m_strokeColor; }
    bool showFrame() const { return m_showFrame; }
    void showFrame(bool show) { m_showFrame = show; }
    bool visible() const { return m_visible; }
    void visible(bool visible) { m_visible = visible; }

    // The centre and a box of that size about it.
    void set(const Point& center, float width, float height);
    // A box of the new width (height) about the centre, keeping the other side;
    // an empty box has no side to keep and counts it as 0.
    void width(float width);
    void height(float height);
    // Moves the centre and the box with it.
    void moveBy(float dx, float dy);

protected:
    explicit PlotAnnotation(const PlotAnnotationId& id);
    PlotAnnotation(const PlotAnnotationId& id, const Point& center, float width, float height);
    PlotAnnotation(const PlotAnnotation&) = default;
    PlotAnnotation& operator=(const PlotAnnotation&) = default;

    // Makes the box empty: nothing hits it until it is sized again.
    void resetBB() { m_bb.reset(); }

private:
    // Re-centres the box on the centre, keeping its size; an empty box stays empty.
    void calcBB();
    void calcBB(float width, float height);
    void reset();

    PlotAnnotationId m_id;
    Point m_center{0.0f, 0.0f};
    ornGraphics::BoundingBox m_bb;
    Color m_fillColor{255, 255, 255};
    Color m_strokeColor{0, 0, 0};
    bool m_showFrame = false;
    bool m_visible = true;
};

}  // namespace kxCore
