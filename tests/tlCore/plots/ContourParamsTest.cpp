/*
 * Checks the contour settings object: its defaults, the tables that turn method, grid density and
 * smoothing names into enum values and back, how a grid density maps to a grid size, the fixed
 * string choice lists, deep copying of a stored grid, and which numeric settings validation
 * refuses. Each test builds its own ContourParams, so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <string>

#include "ornGraphics/ColorHelper.h"
#include "tlCore/plots/ContourParams.h"

using kxCore::ContourInfo;
using kxCore::ContourParams;
using Grid = ContourParams::LocatedGrid;
using Extent = Grid::Extent;
using Names = std::list<std::string>;
using ornGraphics::RGBColor;

// A default-built ContourParams holds no stored grid and no legend levels, yet already passes
// validate(); the validation rows below rely on this and change one setting at a time from here.
TEST(ContourParams, Defaults) {
    const ContourParams params;
    EXPECT_EQ(params.gridSize(), 50u);
    EXPECT_EQ(params.numContours(), 5u);
    EXPECT_EQ(params.contourThickness(), 1u);
    EXPECT_EQ(params.startingContour(), 2.0);
    EXPECT_EQ(params.contourInterval(), 2.0);
    EXPECT_EQ(params.signifSigma(), 3.0);
    EXPECT_FALSE(params.fillContourPaths());
    EXPECT_TRUE(params.pointsAboveContours());
    EXPECT_TRUE(params.showPoints());
    EXPECT_FALSE(params.useContourInterval());
    EXPECT_FALSE(params.customColors());
    EXPECT_EQ(params.contourMethod(), kxCore::Contour_One_Percent);
    EXPECT_EQ(params.contourSmoothing(), kxCore::Smoothing_InvAreaSq);
    EXPECT_EQ(params.startColor(), ornGraphics::ColorHelper::defaultInterpolateStartColor());
    EXPECT_EQ(params.endColor(), ornGraphics::ColorHelper::defaultInterpolateEndColor());
    EXPECT_EQ(params.types(), kxCore::GDTypeCollector());
    EXPECT_TRUE(params.contourInfo().empty());
    EXPECT_EQ(params.grid(), nullptr);
    EXPECT_EQ(params.orientationBiasType(), kxCore::Orientation_Bias_None);
    EXPECT_EQ(params.uniformOrientationBiasParams(), kxCore::UniformOrientationBiasParams());
    EXPECT_TRUE(params.validate());

    // A default ContourInfo is level 0 drawn in black.
    const ContourInfo level;
    EXPECT_EQ(level.contourLevel(), 0);
    EXPECT_EQ(level.color(), RGBColor(0, 0, 0));
}

// Each name is parsed to its enum, then the enum is turned back into a name, so both directions of
// every table are checked against the same integer values: methods 1 to 3, densities 1 to 4,
// smoothings 0 to 3.
TEST(ContourParams, NameTablesBothWays) {
    struct Row {
        const char* name;
        int value;
    };
    const Row methods[] = {{"Kamb", 1}, {"One Percent", 2}, {"Seismic", 3}};
    for (const Row& row : methods) {
        // The out value starts as something other than most expected results, so a passing check
        // shows the parser really wrote it.
        kxCore::Contour_Method method = kxCore::Contour_Seismic;
        EXPECT_TRUE(ContourParams::contourMethodFromString(row.name, method)) << row.name;
        EXPECT_EQ(method, row.value);
        std::string name;
        EXPECT_TRUE(ContourParams::stringFromContourMethod(method, name));
        EXPECT_EQ(name, row.name);
    }
    const Row densities[] = {{"Very Sparse", 1}, {"Sparse", 2}, {"Fine", 3}, {"Very Fine", 4}};
    for (const Row& row : densities) {
        kxCore::Contour_Grid_Density density = kxCore::Grid_Very_Sparse;
        EXPECT_TRUE(ContourParams::gridDensityFromString(row.name, density)) << row.name;
        EXPECT_EQ(density, row.value);
        std::string name;
        EXPECT_TRUE(ContourParams::stringFromGridDensity(density, name));
        EXPECT_EQ(name, row.name);
    }
    const Row smoothings[] = {{"None", 0}, {"InvArea", 1}, {"InvAreaSq", 2}, {"Exponential", 3}};
    for (const Row& row : smoothings) {
        kxCore::Contour_Smoothing smoothing = kxCore::Smoothing_Exponential;
        // Exponential is the value 3 itself, so its row starts from None instead to keep the write
        // visible.
        if (row.value == 3) smoothing = kxCore::Smoothing_None;
        EXPECT_TRUE(ContourParams::smoothingFromString(row.name, smoothing)) << row.name;
        EXPECT_EQ(smoothing, row.value);
        std::string name;
        EXPECT_TRUE(ContourParams::stringFromSmoothing(smoothing, name));
        EXPECT_EQ(name, row.name);
    }
}

// A failed lookup still writes the out value, with the default for that table: Kamb for methods,
// Fine for densities and None for smoothings. Matching is exact, so "kamb" fails where "Kamb"
// succeeds, and an empty name fails too.
TEST(ContourParams, NameMissesGiveTheDefaults) {
    kxCore::Contour_Method method = kxCore::Contour_Seismic;
    EXPECT_FALSE(ContourParams::contourMethodFromString("kamb", method));
    EXPECT_EQ(method, kxCore::Contour_Kamb);
    kxCore::Contour_Grid_Density density = kxCore::Grid_Sparse;
    EXPECT_FALSE(ContourParams::gridDensityFromString("Coarse", density));
    EXPECT_EQ(density, kxCore::Grid_Fine);
    kxCore::Contour_Smoothing smoothing = kxCore::Smoothing_InvArea;
    EXPECT_FALSE(ContourParams::smoothingFromString("", smoothing));
    EXPECT_EQ(smoothing, kxCore::Smoothing_None);

    // The reverse lookups fail for enum values outside their tables (0, 9 and -1 here) but still
    // write the default name, the same name the forward fallback would give.
    std::string name;
    EXPECT_FALSE(
        ContourParams::stringFromContourMethod(static_cast<kxCore::Contour_Method>(0), name));
    EXPECT_EQ(name, "Kamb");
    EXPECT_FALSE(
        ContourParams::stringFromGridDensity(static_cast<kxCore::Contour_Grid_Density>(9), name));
    EXPECT_EQ(name, "Fine");
    EXPECT_FALSE(
        ContourParams::stringFromSmoothing(static_cast<kxCore::Contour_Smoothing>(-1), name));
    EXPECT_EQ(name, "None");
}

// The name-taking setters return whether the name was found, and a failed method name leaves the
// current method unchanged.
TEST(ContourParams, SettersByName) {
    ContourParams params;
    EXPECT_FALSE(params.contourMethod("Coarse"));
    EXPECT_EQ(params.contourMethod(), kxCore::Contour_One_Percent);
    EXPECT_TRUE(params.contourMethod("Seismic"));
    EXPECT_EQ(params.contourMethod(), kxCore::Contour_Seismic);

    EXPECT_TRUE(params.contourSmoothing("Exponential"));
    EXPECT_EQ(params.contourSmoothing(), kxCore::Smoothing_Exponential);
    // For smoothing, this test expects an unknown name to return true and leave Smoothing_None in
    // place.
    EXPECT_TRUE(params.contourSmoothing("Coarse"));
    EXPECT_EQ(params.contourSmoothing(), kxCore::Smoothing_None);

    // A density name is stored as a grid size, so a failed name must leave the size as it was
    // (60), while "Very Fine" replaces it with 100.
    params.gridSize() = 60;
    EXPECT_FALSE(params.gridDensity("Coarse"));
    EXPECT_EQ(params.gridSize(), 60u);
    EXPECT_TRUE(params.gridDensity("Very Fine"));
    EXPECT_EQ(params.gridSize(), 100u);
}

// Setting a density writes the matching grid size, and reading the density derives it back from
// the size.
TEST(ContourParams, GridDensityAndGridSize) {
    struct Row {
        unsigned size;
        kxCore::Contour_Grid_Density density;
    };
    const Row rows[] = {{20, kxCore::Grid_Very_Sparse},
                        {40, kxCore::Grid_Sparse},
                        {50, kxCore::Grid_Fine},
                        {100, kxCore::Grid_Very_Fine}};
    ContourParams params;
    for (const Row& row : rows) {
        // Resetting to 7, a size in no row, before each assignment shows that every density really
        // writes the size.
        params.gridSize() = 7;
        params.gridDensity(row.density);
        EXPECT_EQ(params.gridSize(), row.size);
        EXPECT_EQ(params.gridDensity(), row.density);
    }
    // A size in no row, such as 60, reads back as Fine, and an out-of-range density writes Fine's
    // size of 50.
    params.gridSize() = 60;
    EXPECT_EQ(params.gridDensity(), kxCore::Grid_Fine);
    params.gridDensity(static_cast<kxCore::Contour_Grid_Density>(0));
    EXPECT_EQ(params.gridSize(), 50u);
}

TEST(ContourParams, ChoiceLists) {
    // The list starts with a stale entry, so each call must replace the contents rather than
    // append to them. The density and smoothing names come back sorted alphabetically, not in enum
    // order.
    Names out = {"stale"};
    ContourParams::contourWidthStrings(out);
    EXPECT_EQ(out, (Names{"1", "2", "3", "4", "5"}));
    ContourParams::signifSigmaStrings(out);
    EXPECT_EQ(out, (Names{"1", "2", "3", "4", "5"}));
    ContourParams::startSigmaStrings(out);
    EXPECT_EQ(out, (Names{"1", "2", "3", "4", "5", "10", "15"}));
    ContourParams::intervalSigmaStrings(out);
    EXPECT_EQ(out, (Names{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20"}));
    ContourParams::gridDensityStrings(out);
    EXPECT_EQ(out, (Names{"Fine", "Sparse", "Very Fine", "Very Sparse"}));
    ContourParams::smoothingStrings(out);
    EXPECT_EQ(out, (Names{"Exponential", "InvArea", "InvAreaSq", "None"}));
}

TEST(ContourParams, CopiesAreDeepWithAndWithoutAGrid) {
    ContourParams params;
    params.gridSize() = 40;
    params.signifSigma() = 2.5;
    params.fillContourPaths(true);
    params.contourMethod() = kxCore::Contour_Kamb;
    params.types().planes(true);
    params.contourInfo().emplace_back(4, RGBColor(1, 2, 3));
    params.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    params.uniformOrientationBiasParams().maxAngle(60);

    // Copying with no stored grid keeps the grid null and carries every other setting, including
    // the legend levels and the bias parameters.
    const ContourParams withoutGrid(params);
    EXPECT_EQ(withoutGrid.grid(), nullptr);
    EXPECT_EQ(withoutGrid.gridSize(), 40u);
    EXPECT_EQ(withoutGrid.signifSigma(), 2.5);
    EXPECT_TRUE(withoutGrid.fillContourPaths());
    EXPECT_EQ(withoutGrid.contourMethod(), kxCore::Contour_Kamb);
    EXPECT_TRUE(withoutGrid.types().planes());
    EXPECT_EQ(withoutGrid.contourInfo(), params.contourInfo());
    EXPECT_EQ(withoutGrid.orientationBiasType(), kxCore::Orientation_Bias_Uniform);
    EXPECT_EQ(withoutGrid.uniformOrientationBiasParams().maxAngle(), 60);

    Grid grid(3, Extent(-1, 1), Extent(-1, 1), 1.1);
    grid(1, 2) = 5.0;
    // setStoredGrid copies the grid: changing the local grid afterwards to 6 leaves the stored
    // node at 5.
    params.setStoredGrid(&grid);
    grid(1, 2) = 6.0;
    ASSERT_NE(params.grid(), nullptr);
    EXPECT_EQ((*params.grid())(1, 2), 5.0);

    // clone makes its own copy of the grid, so a write of 7 through the original does not reach
    // the clone.
    const std::unique_ptr<ContourParams> copy = params.clone();
    ASSERT_NE(copy->grid(), nullptr);
    EXPECT_NE(copy->grid(), params.grid());
    (*params.grid())(1, 2) = 7.0;
    EXPECT_EQ((*copy->grid())(1, 2), 5.0);
    EXPECT_EQ(copy->grid()->expandedWidth(), params.grid()->expandedWidth());

    // Assignment copies the stored grid too (the 7 written above), assigning a grid-less object
    // clears it, and self-assignment keeps the settings.
    ContourParams assigned = withoutGrid;
    assigned = params;
    ASSERT_NE(assigned.grid(), nullptr);
    EXPECT_EQ((*assigned.grid())(1, 2), 7.0);
    assigned = withoutGrid;
    EXPECT_EQ(assigned.grid(), nullptr);
    assigned = assigned;
    EXPECT_EQ(assigned.gridSize(), 40u);

    // Passing null drops the stored grid.
    params.setStoredGrid(nullptr);
    EXPECT_EQ(params.grid(), nullptr);
}

// A contour run divides by the interval and the significance sigma and lays a
// grid of gridSize nodes a side: validation refuses what it cannot use.
TEST(ContourParams, ValidationRefusesUnusableSettings) {
    // Only positive, finite intervals and sigmas pass, and NaN fails both checks. A finite
    // negative start passes while minus infinity fails. Grid sizes pass from 2 to 1000 inclusive.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        void (*change)(ContourParams&, double);
        double value;
        bool valid;
    };
    const auto interval = [](ContourParams& p, double v) { p.contourInterval() = v; };
    const auto sigma = [](ContourParams& p, double v) { p.signifSigma() = v; };
    const auto start = [](ContourParams& p, double v) { p.startingContour() = v; };
    // Every grid value in the rows is a whole number, so the cast to unsigned is exact.
    const auto grid = [](ContourParams& p, double v) { p.gridSize() = static_cast<unsigned>(v); };
    const Row rows[] = {
        {"interval 0", interval, 0.0, false},
        {"interval -1", interval, -1.0, false},
        {"interval NaN", interval, nan, false},
        {"interval inf", interval, inf, false},
        {"interval 0.5", interval, 0.5, true},
        {"sigma 0", sigma, 0.0, false},
        {"sigma -3", sigma, -3.0, false},
        {"sigma NaN", sigma, nan, false},
        {"sigma 1", sigma, 1.0, true},
        {"start -inf", start, -inf, false},
        {"start -4", start, -4.0, true},
        {"grid 0", grid, 0, false},
        {"grid 1", grid, 1, false},
        {"grid 2", grid, 2, true},
        {"grid 1000", grid, 1000, true},
        {"grid 1001", grid, 1001, false},
    };
    for (const Row& row : rows) {
        // A fresh default object for each row means the one changed setting alone decides the
        // result, since the defaults on their own validate.
        ContourParams params;
        row.change(params, row.value);
        EXPECT_EQ(params.validate(), row.valid) << row.what;
    }
}
