/*
 * Implements the contour settings. Lookups between names and the method, grid-density and
 * smoothing enums go through three lazily built tables. The constructor fixes the defaults, and
 * copying duplicates every member and the stored grid. Grid density is not stored; it is read from
 * and written to the grid size, with 50 as the fallback both ways. The static string lists feed
 * the contour dialog's choices, and validate() screens out unusable numbers before a run.
 */
#include "tlCore/plots/ContourParams.h"

#include <cmath>
#include <new>

#include "ornGraphics/ColorHelper.h"
#include "ornShared/PropertyList.h"

namespace kxCore {

namespace {

template <typename E>
using NameTable = ornShared::PropertyList<std::string, E>;

// The tables are filled once, on first use, and never changed afterwards.
template <typename E>
NameTable<E> makeTable(std::initializer_list<std::pair<const char*, E>> pairs) {
    NameTable<E> table(std::string(), static_cast<E>(0));
    for (const auto& [name, value] : pairs) table.set(name, value);
    return table;
}

// A function-local static is built on the first call, thread-safely under C++11, so the table
// exists before any lookup whatever the order of static initialization.
const NameTable<Contour_Grid_Density>& gridDensities() {
    static const auto table = makeTable<Contour_Grid_Density>({{"Very Sparse", Grid_Very_Sparse},
                                                               {"Sparse", Grid_Sparse},
                                                               {"Fine", Grid_Fine},
                                                               {"Very Fine", Grid_Very_Fine}});
    return table;
}

const NameTable<Contour_Method>& contourMethods() {
    static const auto table = makeTable<Contour_Method>({{"Kamb", Contour_Kamb},
                                                         {"One Percent", Contour_One_Percent},
                                                         {"Seismic", Contour_Seismic}});
    return table;
}

const NameTable<Contour_Smoothing>& contourSmoothings() {
    static const auto table =
        makeTable<Contour_Smoothing>({{"None", Smoothing_None},
                                      {"InvArea", Smoothing_InvArea},
                                      {"InvAreaSq", Smoothing_InvAreaSq},
                                      {"Exponential", Smoothing_Exponential}});
    return table;
}

// On a miss the fallback is written anyway, so callers always hold a usable value; the return says
// whether the name was known.
template <typename E>
bool valueFromName(const NameTable<E>& table, const std::string& name, E& value, E fallback) {
    if (table.get(name, value)) return true;
    value = fallback;
    return false;
}

// An empty name from keyFromProperty counts as a miss and is replaced by the fallback name.
template <typename E>
bool nameFromValue(const NameTable<E>& table, E value, std::string& name, const char* fallback) {
    name = table.keyFromProperty(value);
    if (!name.empty()) return true;
    name = fallback;
    return false;
}

void fillList(std::list<std::string>& out, std::initializer_list<const char*> names) {
    out.assign(names.begin(), names.end());
}

// Fine_Grid_Size is also the default size and the size that any unmatched density maps to.
constexpr unsigned Very_Sparse_Grid_Size = 20;
constexpr unsigned Sparse_Grid_Size = 40;
constexpr unsigned Fine_Grid_Size = 50;
constexpr unsigned Very_Fine_Grid_Size = 100;

}  // namespace

// Defaults are One Percent counting with InvAreaSq smoothing on a 50-node grid, and five contours
// starting at 2 with interval 2 and significance 3. Points show above unfilled contours, and there
// is no stored grid.
ContourParams::ContourParams()
    : m_gridSize(Fine_Grid_Size),
      m_numContours(5),
      m_contourThickness(1),
      m_startingContour(2.0),
      m_contourInterval(2.0),
      m_signifSigma(3.0),
      m_fillContourPaths(false),
      m_pointsAboveContours(true),
      m_showPoints(true),
      m_useContourInterval(false),
      m_customColors(false),
      m_contourMethod(Contour_One_Percent),
      m_contourSmoothing(Smoothing_InvAreaSq),
      m_startColor(ornGraphics::ColorHelper::defaultInterpolateStartColor()),
      m_endColor(ornGraphics::ColorHelper::defaultInterpolateEndColor()) {}

// The base part is copied first, then the members. The grid goes through setStoredGrid, so the
// copy owns its own grid, and a failed allocation leaves it without one instead of throwing.
ContourParams::ContourParams(const ContourParams& other) : OrientationBiasParamsCore(other) {
    copyMembers(other);
    setStoredGrid(other.m_grid.get());
}

ContourParams& ContourParams::operator=(const ContourParams& other) {
    // setStoredGrid resets m_grid before copying from its argument, so self-assignment would free
    // the grid and then copy from it.
    if (this == &other) return *this;
    OrientationBiasParamsCore::operator=(other);
    setStoredGrid(other.m_grid.get());
    copyMembers(other);
    return *this;
}

ContourParams::~ContourParams() = default;

void ContourParams::copyMembers(const ContourParams& other) {
    m_gridSize = other.m_gridSize;
    m_numContours = other.m_numContours;
    m_contourThickness = other.m_contourThickness;
    m_startingContour = other.m_startingContour;
    m_contourInterval = other.m_contourInterval;
    m_signifSigma = other.m_signifSigma;
    m_fillContourPaths = other.m_fillContourPaths;
    m_pointsAboveContours = other.m_pointsAboveContours;
    m_showPoints = other.m_showPoints;
    m_useContourInterval = other.m_useContourInterval;
    m_customColors = other.m_customColors;
    m_contourMethod = other.m_contourMethod;
    m_contourSmoothing = other.m_contourSmoothing;
    m_startColor = other.m_startColor;
    m_endColor = other.m_endColor;
    m_types = other.m_types;
    m_contourInfo = other.m_contourInfo;
}

bool ContourParams::validate() const {
    // std::isfinite rejects NaN and infinities; NaN would already fail value > 0, but an infinite
    // interval would not.
    const auto positive = [](double value) { return std::isfinite(value) && value > 0.0; };
    return m_gridSize >= Min_Grid_Size && m_gridSize <= Max_Grid_Size &&
           positive(m_contourInterval) && positive(m_signifSigma) &&
           std::isfinite(m_startingContour);
}

void ContourParams::setStoredGrid(const LocatedGrid* grid) {
    // Resetting first frees any old grid before the new copy is made, and leaves no grid when the
    // argument is null or the copy fails.
    m_grid.reset();
    if (grid == nullptr) return;
    try {
        m_grid = std::make_unique<LocatedGrid>(*grid);
    } catch (const std::bad_alloc&) {
        m_grid.reset();
    }
}

// Looks the name up directly instead of through contourMethodFromString, so a miss leaves
// m_contourMethod untouched rather than resetting it to Kamb.
bool ContourParams::contourMethod(const std::string& name) {
    Contour_Method method;
    if (!contourMethods().get(name, method)) return false;
    m_contourMethod = method;
    return true;
}

bool ContourParams::contourSmoothing(const std::string& name) {
    // smoothingFromString writes Smoothing_None on a miss, so the member changes either way, and
    // its result is not passed on.
    smoothingFromString(name, m_contourSmoothing);
    return true;
}

// Only the three exact sizes map to other densities; 50 or any other size, such as 75, reports
// Grid_Fine.
Contour_Grid_Density ContourParams::gridDensity() const {
    switch (m_gridSize) {
        case Very_Sparse_Grid_Size:
            return Grid_Very_Sparse;
        case Sparse_Grid_Size:
            return Grid_Sparse;
        case Very_Fine_Grid_Size:
            return Grid_Very_Fine;
        default:
            return Grid_Fine;
    }
}

void ContourParams::gridDensity(Contour_Grid_Density density) {
    switch (density) {
        case Grid_Very_Sparse:
            m_gridSize = Very_Sparse_Grid_Size;
            break;
        case Grid_Sparse:
            m_gridSize = Sparse_Grid_Size;
            break;
        case Grid_Very_Fine:
            m_gridSize = Very_Fine_Grid_Size;
            break;
        // Covers Grid_Fine and any value outside the enum.
        default:
            m_gridSize = Fine_Grid_Size;
            break;
    }
}

bool ContourParams::gridDensity(const std::string& name) {
    Contour_Grid_Density density;
    // Goes through the enum setter, so a known name always yields one of the four standard sizes.
    if (!gridDensities().get(name, density)) return false;
    gridDensity(density);
    return true;
}

bool ContourParams::contourMethodFromString(const std::string& name, Contour_Method& method) {
    return valueFromName(contourMethods(), name, method, Contour_Kamb);
}

bool ContourParams::gridDensityFromString(const std::string& name, Contour_Grid_Density& density) {
    return valueFromName(gridDensities(), name, density, Grid_Fine);
}

bool ContourParams::smoothingFromString(const std::string& name, Contour_Smoothing& smoothing) {
    return valueFromName(contourSmoothings(), name, smoothing, Smoothing_None);
}

bool ContourParams::stringFromContourMethod(Contour_Method method, std::string& name) {
    return nameFromValue(contourMethods(), method, name, "Kamb");
}

bool ContourParams::stringFromGridDensity(Contour_Grid_Density density, std::string& name) {
    return nameFromValue(gridDensities(), density, name, "Fine");
}

bool ContourParams::stringFromSmoothing(Contour_Smoothing smoothing, std::string& name) {
    return nameFromValue(contourSmoothings(), smoothing, name, "None");
}

void ContourParams::contourWidthStrings(std::list<std::string>& out) {
    fillList(out, {"1", "2", "3", "4", "5"});
}

void ContourParams::signifSigmaStrings(std::list<std::string>& out) {
    fillList(out, {"1", "2", "3", "4", "5"});
}

void ContourParams::startSigmaStrings(std::list<std::string>& out) {
    fillList(out, {"1", "2", "3", "4", "5", "10", "15"});
}

void ContourParams::intervalSigmaStrings(std::list<std::string>& out) {
    fillList(out, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20"});
}

void ContourParams::gridDensityStrings(std::list<std::string>& out) {
    // Cleared first so that the list ends up holding only the table's names.
    out.clear();
    gridDensities().enumerateKeys(out);
}

void ContourParams::smoothingStrings(std::list<std::string>& out) {
    out.clear();
    contourSmoothings().enumerateKeys(out);
}

}  // namespace kxCore
