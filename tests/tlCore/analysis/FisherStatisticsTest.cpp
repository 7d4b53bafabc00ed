#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "ornShared/FloatToInt.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/MyMath.h"
#include "tests/support/CommaDecimalLocale.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/analysis/ClusterTestData.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/plots/kxConfidenceConeDecoration.h"

using kxCore::AnalyzeParams;
using kxCore::Analyzer;
using kxCore::AnalyzeResults;
using kxCore::FisherStatsParams;
using ornShared::Matrix_1;
namespace Error_Code = kxCore::Error_Code;
using namespace dataFixtures;

namespace {

struct Request {
    explicit Request(AnalyzeParams::DataList items) : data(std::move(items)) {
        params.types().lines(true);
    }

    // Runs the Fisher statistics; returns the real mean of the run.
    ornGraphics::TwoDPoint<double> run() {
        analyzer.computeFisher(fisher);
        double R = 0.0;
        ornGraphics::TwoDPoint<double> mean;
        // The mean alone, on fresh results, for its real values.
        std::list<kxCore::SpecialData> scratch;
        AnalyzeResults meanResults(scratch);
        Analyzer(params, meanResults).computeAveValue(R, mean, fisher);
        resultant = R;
        return mean;
    }

    // The value that follows heading on a line of the result text; NaN when
    // no line starts with it.
    double reported(const std::string& heading) const {
        std::istringstream text(results.getResultString());
        for (std::string line; std::getline(text, line);) {
            if (line.rfind(heading, 0) == 0) return std::stod(line.substr(heading.size()));
        }
        return NAN;
    }

    AnalyzeParams::DataList data;
    AnalyzeParams params{data};
    FisherStatsParams fisher;
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results{resultData};
    Analyzer analyzer{params, results};
    double resultant = 0.0;
};

// Fisher, Lewis and Embleton (1987), Table B2: 26 palaeomagnetic directions
// in half degrees, read from the fixture and held as the data model holds
// them, in whole degrees (halves rounded away from zero).
AnalyzeParams::DataList tableB2() {
    std::ifstream in(std::string(TREVALINOR_TEST_DATA_DIR) + "/fle-table-b2.csv");
    AnalyzeParams::DataList lines;
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row[0] < '0' || row[0] > '9') continue;
        std::istringstream fields(row);
        std::string number, declination, inclination;
        std::getline(fields, number, ',');
        std::getline(fields, declination, ',');
        std::getline(fields, inclination, ',');
        lines.push_back(line(ornShared::FloatToInt_Global(std::stod(declination)),
                             ornShared::FloatToInt_Global(std::stod(inclination))));
    }
    return lines;
}

const char* const B2_Text =
    "Results of Fisher analysis:\n"
    "\n"
    "Number of analyzed data: 26\n"
    "Average orientation:\n"
    " --As line (azimuth, plunge): (144, 57)\n"
    " --As plane (strike, dip): (234, 33)\n"
    "Fisher K Value: 108.91\n"
    "Angular variance (degrees): 10.73\n"
    "Angular dispersion (degrees): 3.28\n"
    "Angular standard deviation (degrees): 7.62\n"
    "Alpha-95 cone size (degrees): 2.73\n";

}  // namespace

// The published values: mean 144.2 / 57.2, R 25.77, k 109, alpha-95 2.7.
// Held in whole degrees, 20 of the 26 half-degree values move up by half a
// degree, which moves the mean by about three tenths (144.49 / 57.46): the
// mean is held to 0.4 degree. R, k and the cone are held to the published
// precision.
TEST(FisherStatistics, TableB2OfFisherLewisAndEmbleton) {
    Request request(tableB2());
    ASSERT_EQ(request.data.size(), 26u);
    request.fisher.computeAlpha95(true);
    const auto mean = request.run();
    ASSERT_FALSE(request.results.isError()) << request.results.getError();
    EXPECT_NEAR(mean.x(), 144.2, 0.4);
    EXPECT_NEAR(mean.y(), 57.2, 0.4);
    EXPECT_NEAR(request.resultant, 25.77, 0.005);
    EXPECT_EQ(request.results.getResult(), ornGraphics::TwoDPoint<int>(144, 57));
    EXPECT_EQ(request.results.getNumDataAnalyzed(), 26);
    EXPECT_EQ(request.results.getResultType(), kxCore::Result_Mean_Orientation);
    EXPECT_NEAR(request.reported("Fisher K Value: "), 109.0, 0.5);
    EXPECT_NEAR(request.reported("Alpha-95 cone size (degrees): "), 2.7, 0.05);
    EXPECT_EQ(request.results.getResultString(), B2_Text);

    ASSERT_EQ(request.resultData.size(), 1u);
    const kxCore::SpecialData& datum = request.resultData.front();
    EXPECT_EQ(datum.getAz(), 144);
    EXPECT_EQ(datum.getPl(), 57);
    EXPECT_EQ(datum.data()->getType(), kxCore::GDTypes::GDType_Fish);
    EXPECT_EQ(datum.tokens()->getComment(), "NoComp, ASD: 7.619, K: 108.9");

    ASSERT_EQ(request.results.plotDecorations().size(), 1u);
    const auto* cone = dynamic_cast<const kxCore::kxConfidenceConeDecoration*>(
        request.results.plotDecorations()[0].get());
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->angle(), 3);
    EXPECT_EQ(cone->level(), 95);
    EXPECT_EQ(cone->az(), 144);
    EXPECT_EQ(cone->pl(), 57);
    EXPECT_EQ(cone->strokeColor(), ornGraphics::RGBColor(0, 255, 0));
    EXPECT_FALSE(cone->isFilled());
    EXPECT_TRUE(cone->isVisible());
}

TEST(FisherStatistics, ExportFileOfTableB2) {
    testSupport::TempFile file(".txt");
    Request request(tableB2());
    request.fisher.computeAlpha95(true);
    request.params.setResultLabel("B2");
    request.params.setExportToFile(true);
    request.params.setExportFileName(file.name().c_str());
    {
        // A user whose locale writes decimal commas gets the same file.
        testSupport::CommaDecimalLocale comma;
        request.run();
    }
    ASSERT_FALSE(request.results.isError());
    EXPECT_EQ(file.read(), std::string(B2_Text) +
                               "\n"
                               "Azimuth\tPlunge\tAttribute\tComment\n"
                               "144\t57\tFisher_Pole\tB2, NoComp, ASD: 7.619, K: 108.9\n");
    EXPECT_EQ(request.resultData.front().tokens()->getComment(),
              "B2, NoComp, ASD: 7.619, K: 108.9");
}

TEST(FisherStatistics, ExportFileIsLeftAloneWithoutTheFlagAndSkippedWhenItCannotOpen) {
    testSupport::TempFile file(".txt");
    { std::ofstream(file.name()) << "keep"; }
    Request request(tableB2());
    request.params.setExportFileName(file.name().c_str());
    request.run();
    EXPECT_EQ(file.read(), "keep");

    Request unwritable(tableB2());
    unwritable.params.setExportToFile(true);
    unwritable.params.setExportFileName((file.name() + "/no/such/folder.txt").c_str());
    unwritable.run();
    EXPECT_FALSE(unwritable.results.isError());
    EXPECT_EQ(unwritable.resultData.size(), 1u);
}

// Two equal lines: W = R = 2, so k is reported as -1 and every spread is 0.
// Lines due east or west used to sum to a resultant a little longer than the
// total weight and were refused as an analyser failure.
TEST(FisherStatistics, TwoIdenticalLines) {
    const struct {
        int trend, plunge;
    } rows[] = {{10, 20}, {90, 30}, {270, 45}, {90, 0}, {270, 0}, {0, 90}, {180, 60}};
    for (const auto& r : rows) {
        Request request({line(r.trend, r.plunge), line(r.trend, r.plunge)});
        request.fisher.computeAlpha99(true);
        request.fisher.computeAlpha95(true);
        request.fisher.computeAlpha63(true);
        const auto mean = request.run();
        ASSERT_FALSE(request.results.isError()) << r.trend << " " << r.plunge;
        EXPECT_DOUBLE_EQ(request.resultant, 2.0);
        // A vertical line has no trend to keep.
        if (r.plunge != 90) {
            EXPECT_EQ(request.results.getResult().x(), r.trend);
        }
        EXPECT_EQ(request.results.getResult().y(), r.plunge);
        EXPECT_NEAR(mean.y(), r.plunge, 1e-9);
        EXPECT_EQ(request.reported("Fisher K Value: "), -1.0);
        for (const char* heading :
             {"Angular variance (degrees): ", "Angular standard deviation (degrees): ",
              "Alpha-99 cone size (degrees): ", "Alpha-95 cone size (degrees): ",
              "Alpha-63 cone size (degrees): "}) {
            EXPECT_EQ(request.reported(heading), 0.0) << heading << r.trend;
        }
        ASSERT_EQ(request.resultData.size(), 1u);
        const std::string comment = request.resultData.front().tokens()->getComment();
        EXPECT_EQ(comment, "NoComp, ASD: 0, K: -1");
        for (const auto& decoration : request.results.plotDecorations()) {
            EXPECT_EQ(dynamic_cast<const kxCore::kxConfidenceConeDecoration&>(*decoration).angle(),
                      0);
        }
    }
}

// The angular variance is acos of the mean squared cosine between the data
// and their mean axis, the dispersion its square root. Each case states by
// hand the angles between its data and their mean (the data lie symmetric
// about it), from which the figures follow: 0 only for coinciding data,
// growing with the spread.
TEST(FisherStatistics, AngularVarianceGrowsWithTheSpread) {
    const struct {
        const char* what;
        AnalyzeParams::DataList data;
        bool planes;
        std::vector<double> anglesToMean;
    } cases[] = {
        {"coinciding planes", {plane(30, 40), plane(30, 40), plane(30, 40)}, true, {0, 0, 0}},
        // Poles 270/60 and 270/20: 40 degrees apart in one vertical plane.
        {"two planes 40 degrees apart", {plane(0, 30), plane(0, 70)}, true, {20, 20}},
        // Lines in the vertical east-west plane at 10, 50, 90, 130 and 170
        // degrees from east: the mean is vertical.
        {"a wide girdle",
         {line(90, 10), line(90, 50), line(0, 90), line(270, 50), line(270, 10)},
         false,
         {80, 40, 0, 40, 80}},
    };
    const double radians = std::acos(-1.0) / 180.0;
    double previous = -1.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Request request(c.data);
        if (c.planes) request.params.types().planes(true);
        request.run();
        ASSERT_FALSE(request.results.isError()) << request.results.getError();
        double meanSquare = 0.0;
        for (double angle : c.anglesToMean) meanSquare += std::pow(std::cos(angle * radians), 2);
        meanSquare /= static_cast<double>(c.anglesToMean.size());
        const double variance = std::acos(std::min(meanSquare, 1.0)) / radians;
        // The report prints two decimals.
        EXPECT_NEAR(request.reported("Angular variance (degrees): "), variance, 0.0051);
        EXPECT_NEAR(request.reported("Angular dispersion (degrees): "), std::sqrt(variance),
                    0.0051);
        EXPECT_GT(variance, previous);
        previous = variance;
    }
}

// Data that cancel have no mean: a failure without results, never NaN.
TEST(FisherStatistics, DataThatCancelHaveNoMean) {
    const struct {
        int t1, p1, t2, p2;
    } rows[] = {{90, 0, 270, 0}, {0, 0, 180, 0}, {45, 0, 225, 0}};
    for (const auto& r : rows) {
        testSupport::TempFile file(".txt");
        std::ofstream(file.name()) << "keep";
        Request request({line(r.t1, r.p1), line(r.t2, r.p2)});
        request.fisher.computeAlpha95(true);
        request.params.setExportToFile(true);
        request.params.setExportFileName(file.name().c_str());
        request.analyzer.computeFisher(request.fisher);
        EXPECT_EQ(request.results.getError(), Error_Code::Analyzer_Failure) << r.t1;
        EXPECT_EQ(request.results.getResultString(), "An error occurred computing Fisher axis.\n");
        EXPECT_TRUE(request.resultData.empty());
        EXPECT_TRUE(request.results.plotDecorations().empty());
        EXPECT_EQ(request.results.getResult(), ornGraphics::TwoDPoint<int>(0, 0));
        EXPECT_EQ(file.read(), "keep");
    }
}

// Taken as axes, a line and its opposite are one axis: the pair averages to
// its northern end. Taken as directions they cancel.
TEST(FisherStatistics, AntipodalPairsOfAxes) {
    const struct {
        int t1, p1, t2, p2, meanTrend, meanPlunge;
    } rows[] = {{10, 0, 190, 0, 10, 0},
                {120, 0, 300, 0, 300, 0},
                {225, 0, 45, 0, 45, 0},
                {350, 0, 170, 0, 350, 0}};
    for (const auto& r : rows) {
        Request axes({line(r.t1, r.p1), line(r.t2, r.p2)});
        axes.fisher.axialData(true);
        axes.run();
        ASSERT_FALSE(axes.results.isError()) << r.t1;
        EXPECT_EQ(axes.results.getResult(), ornGraphics::TwoDPoint<int>(r.meanTrend, r.meanPlunge));
        EXPECT_EQ(axes.reported("Fisher K Value: "), -1.0);

        Request directions({line(r.t1, r.p1), line(r.t2, r.p2)});
        directions.analyzer.computeFisher(directions.fisher);
        EXPECT_EQ(directions.results.getError(), Error_Code::Analyzer_Failure) << r.t1;
    }

    // Two pairs about the horizontal axis at 30 and a line of plunge 20 at
    // 30: by hand the axial mean is (30.0, 4.0).
    Request spread({line(25, 0), line(205, 0), line(35, 0), line(215, 0), line(30, 20)});
    spread.fisher.axialData(true);
    spread.run();
    ASSERT_FALSE(spread.results.isError());
    EXPECT_EQ(spread.results.getResult(), ornGraphics::TwoDPoint<int>(30, 4));
}

// Fisher-distributed lines of known concentration from the program's own
// generator: the estimate of k lies within three standard errors (for large
// k, 2k(N - R) is chi-squared with 2(N - 1) degrees of freedom, so k's
// relative error is about 1 / sqrt(N - 1)), and the true mean lies inside the
// 99 per cent cone. The means are steep enough that no draw crosses the
// horizon (which would turn it into its opposite).
TEST(FisherStatistics, SampleOfKnownConcentration) {
    clusterTest::PinnedRandom pinned;
    const struct {
        int trend, plunge;
        float kappa;
        int count;
    } rows[] = {{120, 60, 30.0f, 400}, {300, 75, 15.0f, 300}, {45, 80, 100.0f, 200}};
    for (const auto& r : rows) {
        ornShared::MyMath math;
        math.setSeed(-4711);
        AnalyzeParams::DataList sample;
        for (int i = 0; i < r.count; ++i) {
            int t = 0;
            int p = 0;
            math.generatePointInDist(r.trend, r.plunge, r.kappa, t, p);
            sample.push_back(line(t, p));
        }
        Request request(std::move(sample));
        request.fisher.computeAlpha99(true);
        const auto mean = request.run();
        ASSERT_FALSE(request.results.isError()) << r.kappa;
        const double k = request.reported("Fisher K Value: ");
        EXPECT_NEAR(k, r.kappa, 3.0 * r.kappa / std::sqrt(r.count - 1.0)) << r.kappa;
        const double alpha99 = request.reported("Alpha-99 cone size (degrees): ");
        const double offset = Matrix_1(mean.x(), mean.y()).vectorAngle(Matrix_1(r.trend, r.plunge));
        EXPECT_LT(offset, alpha99) << r.kappa;
    }
}

TEST(FisherStatistics, OneDatumIsAnAnalyserFailure) {
    Request request({line(10, 20)});
    request.analyzer.computeFisher(request.fisher);
    EXPECT_EQ(request.results.getError(), Error_Code::Analyzer_Failure);
    EXPECT_EQ(request.results.getResultString(), "An error occurred computing Fisher axis.\n");
    EXPECT_TRUE(request.resultData.empty());
}

TEST(FisherStatistics, NothingToCountIsTooFewData) {
    Request empty({});
    empty.analyzer.computeFisher(empty.fisher);
    EXPECT_EQ(empty.results.getError(), Error_Code::Too_Few_Data);

    // Planes while only lines are asked for.
    Request planes({plane(10, 20), plane(30, 40)});
    planes.analyzer.computeFisher(planes.fisher);
    EXPECT_EQ(planes.results.getError(), Error_Code::Too_Few_Data);
    EXPECT_TRUE(planes.resultData.empty());
}

TEST(FisherStatistics, CommentNamesTheCompensationAfterTheLabel) {
    const struct {
        kxCore::Orientation_Bias_Type bias;
        const char* label;
        const char* start;
    } rows[] = {{kxCore::Orientation_Bias_None, "", "NoComp, ASD: "},
                {kxCore::Orientation_Bias_None, "Site 4", "Site 4, NoComp, ASD: "},
                {kxCore::Orientation_Bias_Uniform, "", "Comp, ASD: "},
                {kxCore::Orientation_Bias_Complex, "x", "x, Comp, ASD: "}};
    for (const auto& r : rows) {
        Request request({plane(10, 20), plane(14, 28), plane(8, 25)});
        request.params.types().planes(true);
        request.fisher.orientationBiasType(r.bias);
        request.params.setResultLabel(r.label);
        request.analyzer.computeFisher(request.fisher);
        ASSERT_EQ(request.resultData.size(), 1u) << r.start;
        EXPECT_EQ(request.resultData.front().tokens()->getComment().rfind(r.start, 0), 0u)
            << request.resultData.front().tokens()->getComment();
    }
}

TEST(FisherStatistics, WithoutConesTheTextEndsWithTheStandardDeviation) {
    Request request({line(10, 20), line(14, 24), line(12, 30)});
    request.run();
    ASSERT_FALSE(request.results.isError());
    const std::string& text = request.results.getResultString();
    const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
    EXPECT_EQ(last.rfind("Angular standard deviation (degrees): ", 0), 0u) << text;
    EXPECT_TRUE(request.results.plotDecorations().empty());
}

// Cones in the order 99, 95, 63, custom; regions wider than the sphere are
// reported as the whole sphere (180), never as NaN.
TEST(FisherStatistics, CustomConeAndConesWiderThanTheSphere) {
    Request request(tableB2());
    request.fisher.computeAlpha63(true);
    request.fisher.computeAlphaCustom(true);
    request.fisher.fillAlphaCustom(true);
    request.run();
    EXPECT_NEAR(request.reported("Alpha-63 cone size (degrees): "), 1.54, 0.005);
    EXPECT_NEAR(request.reported("Alpha-50 cone size (degrees): "), 1.28, 0.005);
    const auto& cones = request.results.plotDecorations();
    ASSERT_EQ(cones.size(), 2u);
    const auto& custom = dynamic_cast<const kxCore::kxConfidenceConeDecoration&>(*cones[1]);
    EXPECT_EQ(custom.level(), 50);
    EXPECT_TRUE(custom.isFilled());
    EXPECT_EQ(custom.fillColor(), ornGraphics::RGBColor(255, 255, 0));

    for (int level : {100, 150}) {
        Request whole(tableB2());
        whole.fisher.computeAlphaCustom(true);
        whole.fisher.alphaCustom() = level;
        whole.run();
        EXPECT_EQ(whole.reported("Alpha-" + std::to_string(level) + " cone size (degrees): "),
                  180.0);
    }

    // Two lines 60 degrees apart: the 99 per cent region covers the sphere.
    Request spread({line(0, 30), line(60, 30)});
    spread.fisher.computeAlpha99(true);
    spread.run();
    ASSERT_FALSE(spread.results.isError());
    EXPECT_EQ(spread.reported("Alpha-99 cone size (degrees): "), 180.0);
    EXPECT_EQ(spread.results.getResultString().find("nan"), std::string::npos);
}

// One plane weighted a little above 1 by the uniform compensation: its data
// coincide, so every cone is 0, however large the exponent 1 / (W - 1) of the
// cone formula grows. Every figure reported is a number.
TEST(FisherStatistics, CoincidingDataWeighingJustOverOne) {
    const struct { int strike, dip; } rows[] = {{0, 3}, {0, 5}, {90, 1}, {200, 2}};
    for (const auto& r : rows) {
        Request request({plane(r.strike, r.dip)});
        request.params.types().planes(true);
        request.fisher.orientationBiasType(kxCore::Orientation_Bias_Uniform);
        request.fisher.computeAlpha99(true);
        request.fisher.computeAlpha95(true);
        request.fisher.computeAlpha63(true);
        request.fisher.computeAlphaCustom(true);
        request.analyzer.computeFisher(request.fisher);
        ASSERT_FALSE(request.results.isError()) << r.dip;
        const std::string& text = request.results.getResultString();
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        for (const char* heading :
             {"Alpha-99 cone size (degrees): ", "Alpha-95 cone size (degrees): ",
              "Alpha-63 cone size (degrees): ", "Alpha-50 cone size (degrees): ",
              "Angular standard deviation (degrees): "}) {
            EXPECT_EQ(request.reported(heading), 0.0) << heading << r.dip;
        }
        EXPECT_EQ(request.reported("Fisher K Value: "), -1.0);
        EXPECT_EQ(request.results.plotDecorations().size(), 4u);
        for (const auto& decoration : request.results.plotDecorations()) {
            EXPECT_EQ(dynamic_cast<const kxCore::kxConfidenceConeDecoration&>(*decoration).angle(),
                      0);
        }
    }
}
