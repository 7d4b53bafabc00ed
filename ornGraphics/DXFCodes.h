/*
 * Declares named DXF group codes and subclass markers as static C strings, plus a small base
 * class. The DXFCodes class has no instance data, so objects of it carry nothing and every value
 * is read through the class itself. DXFBase is an empty base that forbids copying through
 * boost::noncopyable and has a virtual destructor. No member here depends on another, and no order
 * of use is required.
 */
#pragma once

#include <boost/noncopyable.hpp>

namespace ornGraphics {

// DXF group codes and subclass markers by name.
class DXFCodes {
public:
    DXFCodes() = default;
    // Assignment has nothing to copy because the class holds only static members, so it just
    // returns the left-hand object; copy construction stays implicit.
    DXFCodes& operator=(const DXFCodes&) { return *this; }

    // Each name is a constant pointer to constant characters with static storage, so one
    // definition is shared by all users, and neither the pointer nor the text can be changed
    // through it.
    static const char* const Dxf_Code_Entity;
    static const char* const Dxf_Code_Handle;
    static const char* const Dxf_Code_Layer;
    static const char* const Dxf_Code_LineType;
    static const char* const Dxf_Code_Color;
    static const char* const Dxf_Code_Color_ByLayer;
    static const char* const Dxf_Code_Color_ByBlock;
    static const char* const Dxf_Code_Entity_Start;
    static const char* const Dxf_Code_XVertex;
    static const char* const Dxf_Code_YVertex;
    static const char* const Dxf_Code_ZVertex;
    static const char* const Dxf_Code_StartingWidth;
    static const char* const Dxf_Code_EndingWidth;
    static const char* const Dxf_Code_Bulge;
    static const char* const Dxf_Code_Text;
    static const char* const Dxf_Code_TextThickness;
    static const char* const Dxf_Code_TextAlign1_1;
    static const char* const Dxf_Code_TextAlign1_2;
    static const char* const Dxf_Code_TextAlign1_3;
    static const char* const Dxf_Code_TextAlign2_1;
    static const char* const Dxf_Code_TextAlign2_2;
    static const char* const Dxf_Code_TextAlign2_3;
    static const char* const Dxf_Code_TextHeight;
    static const char* const Dxf_Code_TextString;
    static const char* const Dxf_Code_TextRotation;
    static const char* const Dxf_Code_TextXScale;
    static const char* const Dxf_Code_TextObliqueAngle;
    static const char* const Dxf_Code_TextStyleName;
    static const char* const Dxf_Code_TextGeneration;
    static const char* const Dxf_Code_TextGenerationBackward;
    static const char* const Dxf_Code_TextGenerationUpsideDown;
    static const char* const Dxf_Code_TextJustify;
    static const char* const Dxf_Code_TextJustifyLeft;
    static const char* const Dxf_Code_TextJustifyCenter;
    static const char* const Dxf_Code_TextJustifyRight;
    static const char* const Dxf_Code_TextJustifyAligned;
    static const char* const Dxf_Code_TextJustifyAlignedVertical;
    static const char* const Dxf_Code_TextJustifyMiddle;
    static const char* const Dxf_Code_TextJustifyMiddleVertical;
    static const char* const Dxf_Code_TextJustifyFit;
    static const char* const Dxf_Code_Vertex;
    static const char* const Dxf_Code_2DVertex;
    static const char* const Dxf_Code_3DVertex;
    static const char* const Dxf_Code_VertexFlag;
    static const char* const Dxf_Code_VertexFlag3DPolyLine;
    static const char* const Dxf_Code_VertexFlag3DPolygonMesh;
    static const char* const Dxf_Code_VertexFlagPolyfaceMesh;
    static const char* const Dxf_Code_VertexFlagPolyfaceMeshIndex1;
    static const char* const Dxf_Code_VertexFlagPolyfaceMeshIndex2;
    static const char* const Dxf_Code_VertexFlagPolyfaceMeshIndex3;
    static const char* const Dxf_Code_VertexFlagPolyfaceMeshIndex4;
    static const char* const Dxf_Code_PolyFaceMesh;
    static const char* const Dxf_Code_PolyFaceVertex;
    static const char* const Dxf_Code_2DPolyLine;
    static const char* const Dxf_Code_3DPolyLine;
    static const char* const Dxf_Code_2DPolyLineThickness;
    static const char* const Dxf_Code_PolylineFlagClosed;
    static const char* const Dxf_Code_PolylineFlag3DPolyline;
    static const char* const Dxf_Code_PolylineFlag3DPolygonMesh;
    static const char* const Dxf_Code_PolylineFlagNClosed;
    static const char* const Dxf_Code_PolylineFlagPolyfaceMesh;
    static const char* const Dxf_Code_PolylineFlagContinuousLineType;
    static const char* const Dxf_Code_Comment;
};

// A non-copyable base with nothing in it; nothing derives from it.
class DXFBase : private boost::noncopyable {
public:
    // boost::noncopyable removes copying and assignment, so instances of derived classes can only
    // be built fresh, never duplicated.
    DXFBase() = default;
    // The destructor is virtual, so deleting a derived object through a DXFBase pointer also runs
    // the derived destructor.
    virtual ~DXFBase() = default;
};

}  // namespace ornGraphics
