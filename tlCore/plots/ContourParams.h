#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ornGraphics/LocatedGrid.h"
#include "ornGraphics/RGBColor.h"
#include "tlCore/analysis/OrientationBiasParamsCore.h"
#include "tlCore/data/GDTypeCollector.h"
#include "tlCore/plots/ContourInfo.h"

namespace kxCore {

enum Contour_Method : int { Contour_Kamb = 1, Contour_One_Percent = 2, Contour_Seismic = 3 };

// Nodes per side of the counting grid: 20, 40, 50 and 100.
enum Contour_Grid_Density : int {
    Grid_Very_Sparse = 1,
    Grid_Sparse = 2,
    Grid_Fine = 3,
    Grid_Very_Fine = 4
};

enum Contour_Smoothing : int {
    Smoothing_None = 0,
    Smoothing_InvArea = 1,
    Smoothing_InvAreaSq = 2,
    Smoothing_Exponential = 3
};

// Everything that decides how a plot's data are contoured: which data take
// part and their bias compensation (the base), counting method and
// significance, smoothing, grid density, how levels are chosen, how contours
// are drawn and coloured, and whether the points show above them. After a
// contour run it also carries the legend levels. Copies are deep, the stored
// grid included.
class ContourParams : public OrientationBiasParamsCore {
public:
    using LocatedGrid = ornGraphics::LocatedGrid<double>;

    // Grid sizes validate() accepts; the dialog offers 20 to 100.
    static constexpr unsigned Min_Grid_Size = 2;
    static constexpr unsigned Max_Grid_Size = 1000;

    ContourParams();
    ContourParams(const ContourParams& other);
    ContourParams& operator=(const ContourParams& other);
    ~ContourParams() override;

    std::unique_ptr<ContourParams> clone() const { return std::make_unique<ContourParams>(*this); }

    // False for settings a contour run cannot use: a grid size outside
    // Min_Grid_Size to Max_Grid_Size, a contour interval or significance sigma
    // that is not a positive finite number, or a starting contour that is not
    // finite.
    bool validate() const;

    unsigned& gridSize() { return m_gridSize; }
    unsigned gridSize() const { return m_gridSize; }
    unsigned& numContours() { return m_numContours; }
    unsigned numContours() const { return m_numContours; }
    unsigned& contourThickness() { return m_contourThickness; }
    unsigned contourThickness() const { return m_contourThickness; }
    double& startingContour() { return m_startingContour; }
    double startingContour() const { return m_startingContour; }
    double& contourInterval() { return m_contourInterval; }
    double contourInterval() const { return m_contourInterval; }
    double& signifSigma() { return m_signifSigma; }
    double signifSigma() const { return m_signifSigma; }

    bool fillContourPaths() const { return m_fillContourPaths; }
    void fillContourPaths(bool fill) { m_fillContourPaths = fill; }
    bool pointsAboveContours() const { return m_pointsAboveContours; }
    void pointsAboveContours(bool above) { m_pointsAboveContours = above; }
    bool showPoints() const { return m_showPoints; }
    void showPoints(bool show) { m_showPoints = show; }
    bool useContourInterval() const { return m_useContourInterval; }
    void useContourInterval(bool use) { m_useContourInterval = use; }
    // The dialog's choice only; contouring always uses the two colours.
    bool customColors() const { return m_customColors; }
    void customColors(bool custom) { m_customColors = custom; }

    Contour_Method& contourMethod() { return m_contourMethod; }
    Contour_Method contourMethod() const { return m_contourMethod; }
    // A name outside the table: false, the method unchanged.
    bool contourMethod(const std::string& name);
    Contour_Smoothing& contourSmoothing() { return m_contourSmoothing; }
    Contour_Smoothing contourSmoothing() const { return m_contourSmoothing; }
    // A name outside the table sets Smoothing_None; always true.
    bool contourSmoothing(const std::string& name);

    // 20 very sparse, 40 sparse, 100 very fine, any other size fine.
    Contour_Grid_Density gridDensity() const;
    // Sets grid size 20, 40 or 100; any other value sets 50.
    void gridDensity(Contour_Grid_Density density);
    // A name outside the table: false, the grid size unchanged.
    bool gridDensity(const std::string& name);

    ornGraphics::RGBColor& startColor() { return m_startColor; }
    const ornGraphics::RGBColor& startColor() const { return m_startColor; }
    ornGraphics::RGBColor& endColor() { return m_endColor; }
    const ornGraphics::RGBColor& endColor() const { return m_endColor; }

    GDTypeCollector& types() { return m_types; }
    const GDTypeCollector& types() const { return m_types; }
    std::vector<ContourInfo>& contourInfo() { return m_contourInfo; }
    const std::vector<ContourInfo>& contourInfo() const { return m_contourInfo; }

    LocatedGrid* grid() { return m_grid.get(); }
    const LocatedGrid* grid() const { return m_grid.get(); }
    // Keeps a copy of the grid, none for null; no grid when copying fails.
    void setStoredGrid(const LocatedGrid* grid);

    // Name tables. A miss gives Contour_Kamb, Grid_Fine, Smoothing_None, or the
    // names "Kamb", "Fine", "None", and false.
    static bool contourMethodFromString(const std::string& name, Contour_Method& method);
    static bool gridDensityFromString(const std::string& name, Contour_Grid_Density& density);
    static bool smoothingFromString(const std::string& name, Contour_Smoothing& smoothing);
    static bool stringFromContourMethod(Contour_Method method, std::string& name);
    static bool stringFromGridDensity(Contour_Grid_Density density, std::string& name);
    static bool stringFromSmoothing(Contour_Smoothing smoothing, std::string& name);

    // Choices of the contour dialog; each list is emptied first.
    static void contourWidthStrings(std::list<std::string>& out);
    static void signifSigmaStrings(std::list<std::string>& out);
    static void startSigmaStrings(std::list<std::string>& out);
    static void intervalSigmaStrings(std::list<std::string>& out);
    // In name order.
    static void gridDensityStrings(std::list<std::string>& out);
    static void smoothingStrings(std::list<std::string>& out);

private:
    void copyMembers(const ContourParams& other);

    unsigned m_gridSize;
    unsigned m_numContours;
    unsigned m_contourThickness;
    double m_startingContour;
    double m_contourInterval;
    double m_signifSigma;
    bool m_fillContourPaths;
    bool m_pointsAboveContours;
    bool m_showPoints;
    bool m_useContourInterval;
    bool m_customColors;
    Contour_Method m_contourMethod;
    Contour_Smoothing m_contourSmoothing;
    ornGraphics::RGBColor m_startColor;
    ornGraphics::RGBColor m_endColor;
    GDTypeCollector m_types;
    std::vector<ContourInfo> m_contourInfo;
    std::unique_ptr<LocatedGrid> m_grid;
};

}  // namespace kxCore
