#pragma once

#include <string>

#include "ornShared/MyMath.h"

namespace kxCore {

// How to rotate a dataset: about a coordinate axis or a line (trend,
// plunge), by a whole-degree angle, positive clockwise. The "Rotate Data"
// dialog fills it; whether to rotate everything and whether to make a new
// dataset are for the caller to read.
class RotateParams {
public:
    RotateParams();
    RotateParams(bool rotateAll, ornShared::Rotation_Axis axis, int angle, int trend, int plunge,
                 bool createNew);
    RotateParams(const RotateParams& other) = default;
    RotateParams& operator=(const RotateParams& other);
    ~RotateParams() = default;

    bool operator==(const RotateParams& other) const;
    bool operator!=(const RotateParams& other) const { return !(*this == other); }

    int& rotateAll() { return m_rotateAll; }
    int rotateAll() const { return m_rotateAll; }
    // Set when the rotation was defined as unfolding a plane.
    bool rotateBedding() const { return m_rotateBedding; }
    void rotateBedding(bool value) { m_rotateBedding = value; }
    ornShared::Rotation_Axis& axis() { return m_axis; }
    ornShared::Rotation_Axis axis() const { return m_axis; }
    int& angle() { return m_angle; }
    int angle() const { return m_angle; }
    int& trend() { return m_trend; }
    int trend() const { return m_trend; }
    int& plunge() { return m_plunge; }
    int plunge() const { return m_plunge; }
    int& createNew() { return m_createNew; }
    int createNew() const { return m_createNew; }

    // The text setters read the program's orientation notations through the
    // text parser; each answers false and changes nothing when the text does
    // not parse.
    bool setAngle(const std::string& text);
    bool setVector(const std::string& trendText, const std::string& plungeText);
    // Unfolding: the strike becomes the axis, the angle minus the dip. The
    // caller chooses the line axis.
    bool setPlane(const std::string& strikeText, const std::string& dipText);

private:
    void reset();

    int m_rotateAll;
    bool m_rotateBedding;
    ornShared::Rotation_Axis m_axis;
    int m_angle;
    int m_trend;
    int m_plunge;
    int m_createNew;
};

}  // namespace kxCore
