/*
 * Runs the tensor (principal component) analysis through Analyzer on small whole-degree data sets
 * and checks the three result data, their eigenvalue comments, the result text and the export
 * file. Each test builds a Request, adjusts its parameters, calls run and then reads results and
 * resultData. orthogonalAxes mixes lines, planes and faults so that the eigenvectors and
 * eigenvalues are known exactly in advance. Faults count only when the type selection asks for
 * them, and special data are not counted even when selected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/SpecialData.h"

using kxCore::AnalyzeParams;
using kxCore::Analyzer;
using kxCore::AnalyzeResults;
using kxCore::GDTypes;
namespace Error_Code = kxCore::Error_Code;
using namespace dataFixtures;

namespace {

// Members are built in declaration order: params is built from data, results from resultData, and
// analyzer from params and results. Moving a declaration above the one it is built from would hand
// it a member that is not yet constructed.
struct Request {
    explicit Request(AnalyzeParams::DataList items) : data(std::move(items)) {
        params.setAnalyzeType(kxCore::Analyze_Tensor);
    }

    void run() { ASSERT_TRUE(analyzer.Analyze()); }
    // Copies the result list into a vector so tests can index the first, second and third
    // component directly.
    std::vector<kxCore::SpecialData> resultList() const {
        return std::vector<kxCore::SpecialData>(resultData.begin(), resultData.end());
    }

    AnalyzeParams::DataList data;
    AnalyzeParams params{data};
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results{resultData};
    Analyzer analyzer{params, results};
};

struct Line {
    int trend;
    int plunge;
};

// Whole-degree lines are the same line when they coincide or are the two ends
// of one horizontal line.
bool sameLine(int trend, int plunge, Line expected) {
    // Plunges must match exactly. A vertical line has no meaningful trend, so any trend passes.
    if (plunge != expected.plunge) return false;
    if (plunge == 90) return true;
    if (trend == expected.trend) return true;
    // A horizontal line read from its other end also matches: 225/0 against A's 45/0 gives (225 +
    // 180) % 360 = 45.
    return plunge == 0 && (trend + 180) % 360 == expected.trend;
}

// Three mutually orthogonal whole-degree lines: a horizontal one and two in
// the vertical plane normal to it, 90 degrees apart.
const Line A{45, 0};
// B and C both lie in the vertical plane through 135 and 315, which is normal to A's trend of 45.
// B plunges 30 one way and C plunges 60 the other, so they are 30 + 60 = 90 degrees apart.
const Line B{135, 30};
const Line C{315, 60};

// The tensor of axes A, B and C taken a, b and c times has the eigenvalues
// a, b, c over their sum, with A, B and C the eigenvectors. A is given as
// lines, B as planes whose pole it is, C as faults whose pole it is.
AnalyzeParams::DataList orthogonalAxes(int a, int b, int c) {
    AnalyzeParams::DataList data;
    for (int i = 0; i < a; ++i) data.push_back(line(A.trend, A.plunge));
    for (int i = 0; i < b; ++i) data.push_back(plane(225, 60));
    for (int i = 0; i < c; ++i) {
        // This fault's slip line, 135/30, is B, while its pole is C. Which of the two is used
        // depends on the type selection, as FaultsGiveTheirPoleTheirSlipLineOrNothing shows.
        data.push_back(fault(45, 30, 135, 30, 90, kxCore::GDSlipTypes::GDSlipType_NormalSlip));
    }
    return data;
}

}  // namespace

TEST(PrincipalComponents, EigenvaluesAndVectorsOfThreeWeightedOrthogonalAxes) {
    // Each case lists the axes in falling eigenvalue order. For 2, 5 and 13 the sum is 20, so C,
    // taken 13 times, gives 0.65, B gives 0.25 and A gives 0.10. For 7, 1 and 2, A gives 0.70, C
    // 0.20 and B 0.10.
    const struct {
        int a, b, c;
        Line first, second, third;
        const char* comments[3];
    } cases[] = {
        {6, 3, 1, A, B, C, {"Eigenvalue: 0.60", "Eigenvalue: 0.30", "Eigenvalue: 0.10"}},
        {1, 3, 6, C, B, A, {"Eigenvalue: 0.60", "Eigenvalue: 0.30", "Eigenvalue: 0.10"}},
        {2, 5, 13, C, B, A, {"Eigenvalue: 0.65", "Eigenvalue: 0.25", "Eigenvalue: 0.10"}},
        {7, 1, 2, A, C, B, {"Eigenvalue: 0.70", "Eigenvalue: 0.20", "Eigenvalue: 0.10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        Request request(orthogonalAxes(c.a, c.b, c.c));
        // Faults are taken only when selected. Without this line the c faults would drop out and
        // every weight would change.
        request.params.types().faults(true);
        request.run();
        ASSERT_FALSE(request.results.isError()) << request.results.getError();
        const auto result = request.resultList();
        ASSERT_EQ(result.size(), 3u);
        const Line expected[] = {c.first, c.second, c.third};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(sameLine(result[i].getAz(), result[i].getPl(), expected[i]))
                << i << ": " << result[i].getAz() << "/" << result[i].getPl();
            // Result data come ordered by falling eigenvalue and are typed Eig1, Eig2, Eig3 in
            // that order. The comment carries the eigenvalue to two decimals, with no prefix when
            // no label is set.
            EXPECT_EQ(result[i].data()->getType(), GDTypes::GDType_Eig1 + i);
            EXPECT_EQ(result[i].tokens()->getComment(), c.comments[i]);
        }
    }
}

TEST(PrincipalComponents, TextOfThreeWeightedAxes) {
    // Weights 2, 1 and 1 over four data give 0.5 for A and 0.25 each for B and C. Because B and C
    // tie, their order is not fixed, so only the first block is compared in full and the third
    // block is only checked to exist.
    Request request(orthogonalAxes(2, 1, 1));
    request.params.types().faults(true);
    request.run();
    const std::string text = request.results.getResultString();
    // The trend is read from the result because A is horizontal and either end is a valid answer.
    // The text writes eigenvalues without padding, 0.5 rather than the comment's 0.50.
    EXPECT_EQ(text.substr(0, text.find("PCA vector number: 2")),
              "Results of Principal Component analysis:\n"
              "\n"
              "Number of analyzed data: 4\n"
              "PCA vector number: 1\n"
              " --Orientation (az, pl): (" +
                  std::to_string(request.resultList()[0].getAz()) +
                  ", 0)\n"
                  " --Eigenvalue: 0.5\n");
    EXPECT_NE(text.find("PCA vector number: 3\n --Orientation (az, pl): ("), std::string::npos);
    EXPECT_NE(text.find(" --Eigenvalue: 0.25\n"), std::string::npos);
}

TEST(PrincipalComponents, ThreeIdenticalLinesHaveOneComponentAndALabel) {
    // Three equal lines put all the weight on one axis: eigenvalue 1 for 200/40 and 0 for the
    // other two, whose directions are not checked.
    Request request({line(200, 40), line(200, 40), line(200, 40)});
    // A result label goes before the eigenvalue in every comment, separated by a comma.
    request.params.setResultLabel("Site 4");
    request.run();
    ASSERT_FALSE(request.results.isError());
    const auto result = request.resultList();
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0].getAz(), 200);
    EXPECT_EQ(result[0].getPl(), 40);
    EXPECT_EQ(result[0].tokens()->getComment(), "Site 4, Eigenvalue: 1.00");
    EXPECT_EQ(result[1].tokens()->getComment(), "Site 4, Eigenvalue: 0.00");
    EXPECT_EQ(result[2].tokens()->getComment(), "Site 4, Eigenvalue: 0.00");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(result[i].data()->getType(), GDTypes::GDType_Eig1 + i);
    const std::string text = request.results.getResultString();
    EXPECT_NE(text.find(" --Eigenvalue: 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PCA vector number: 3\n"), std::string::npos) << text;
    // The two zero values are shown as 0, not as rounding noise.
    EXPECT_EQ(text.find("e-"), std::string::npos) << text;
}

TEST(PrincipalComponents, FaultsGiveTheirPoleTheirSlipLineOrNothing) {
    const auto slip = kxCore::GDSlipTypes::GDSlipType_NormalSlip;
    // Both faults have pole C, 315/60, and slip line B, 135/30. With faults selected the pole is
    // used even when lineations are selected too. With only lineations, the slip line is used.
    // With neither, nothing usable remains, and the selected special datum does not rescue the
    // run.
    const struct {
        bool faults, lineations;
        int count;
        Line first;
    } cases[] = {
        {true, true, 2, {315, 60}},
        {false, true, 2, {135, 30}},
        {false, false, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        Request request(
            {fault(45, 30, 135, 30, 90, slip), fault(45, 30, 135, 30, 90, slip), special(10, 10)});
        request.params.types().faults(c.faults);
        request.params.types().lineations(c.lineations);
        request.params.types().special(true);
        request.run();
        if (c.count == 0) {
            EXPECT_EQ(request.results.getError(), Error_Code::Too_Few_Data);
            continue;
        }
        ASSERT_FALSE(request.results.isError());
        const auto result = request.resultList();
        ASSERT_EQ(result.size(), 3u);
        EXPECT_EQ(result[0].getAz(), c.first.trend);
        EXPECT_EQ(result[0].getPl(), c.first.plunge);
        // Two analyzed data: the special datum is not counted even though specials are selected.
        EXPECT_NE(request.results.getResultString().find("Number of analyzed data: 2\n"),
                  std::string::npos);
    }
}

// Without a usable datum there is nothing to normalise by: too few data, and
// nothing else is written.
TEST(PrincipalComponents, NoUsableDatumIsTooFewData) {
    // An empty list, specials only, and a lone fault under the default selection all end in
    // Too_Few_Data.
    const AnalyzeParams::DataList lists[] = {
        {},
        {special(10, 20), special(30, 40)},
        {fault(0, 40, 90, 40, 90, kxCore::GDSlipTypes::GDSlipType_NormalSlip)},
    };
    for (const auto& list : lists) {
        testSupport::TempFile file(".txt");
        Request request(list);
        request.params.setExportToFile(true);
        request.params.setExportFileName(file.name().c_str());
        request.run();
        EXPECT_EQ(request.results.getError(), Error_Code::Too_Few_Data);
        EXPECT_TRUE(request.resultData.empty());
        EXPECT_TRUE(request.results.getResultString().empty());
        // The export file may be missing or empty, but it must not hold any text.
        EXPECT_FALSE(std::filesystem::exists(file.path()) && !file.read().empty());
    }
}

TEST(PrincipalComponents, ExportFileHoldsTheTextAndOneRowPerComponent) {
    testSupport::TempFile file(".txt");
    // Two equal lines give eigenvalues 1, 0 and 0, just as three do.
    Request request({line(200, 40), line(200, 40)});
    request.params.setResultLabel("L");
    request.params.setExportToFile(true);
    request.params.setExportFileName(file.name().c_str());
    request.run();
    const auto result = request.resultList();
    ASSERT_EQ(result.size(), 3u);
    // The table is rebuilt from the result data: trend, plunge, Eigen_ with the component number,
    // then the same comment the datum carries.
    std::string rows = "Trend\tPlunge\tAttribute\tComment\n";
    for (int i = 0; i < 3; ++i) {
        rows += std::to_string(result[i].getAz()) + "\t" + std::to_string(result[i].getPl()) +
                "\tEigen_" + std::to_string(i + 1) + "\t" + result[i].tokens()->getComment() + "\n";
    }
    // The file holds the result text, then a blank line, then the table.
    EXPECT_EQ(file.read(), request.results.getResultString() + "\n" + rows);
    EXPECT_NE(rows.find("\n200\t40\tEigen_1\tL, Eigenvalue: 1.00\n"), std::string::npos) << rows;
}
