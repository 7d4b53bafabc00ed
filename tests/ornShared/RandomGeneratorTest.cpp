/*
 * Tests RandomGenerator and MyMath's draws with the generator's clock replaced by a test function,
 * so sequences repeat exactly. A fixture installs fixedClock before each test and restores the
 * previous clock afterwards. Tests change g_fixedSeconds to vary what the clock feeds into draws.
 * The tests cover seeding, which leaves the seed argument zero, pinned sequences, the range of
 * deviates and their uniformity. They also cover scaled and whole-number draws, seeding std::rand,
 * and lines drawn from a Fisher distribution around a mean trend and plunge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ornShared/MyMath.h"
#include "ornShared/RandomGenerator.h"

using ornShared::Matrix_1;
using ornShared::MyMath;
using ornShared::RandomGenerator;

namespace {

// The value fixedClock returns. SetUp resets it, so a change made by one test does not carry into
// the next.
std::int32_t g_fixedSeconds = 1700000000;
std::int32_t fixedClock() {
    return g_fixedSeconds;
}

// A clock that hands the generator what the published routine would carry in
// its second component, so the clock-mixed generator reproduces that routine.
std::int32_t g_carried = 1;
// Returns the current g_carried, then advances it by a multiply-and-split step, adding 2147483399
// back whenever the result turns negative. Setting g_carried to 1 restarts the series.
std::int32_t carriedSecondComponent() {
    const std::int32_t out = g_carried;
    const std::int32_t k = g_carried / 52774;
    g_carried = 40692 * (g_carried - k * 52774) - k * 3791;
    if (g_carried < 0) {
        g_carried += 2147483399;
    }
    return out;
}

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_fixedSeconds = 1700000000;
        // setClock hands back the clock it replaces, which TearDown reinstalls so later tests do
        // not inherit fixedClock.
        m_previous = RandomGenerator::setClock(&fixedClock);
    }
    void TearDown() override { RandomGenerator::setClock(m_previous); }

private:
    RandomGenerator::Clock m_previous = nullptr;
};

// Makes one draw per expected value and compares them within a few ULPs, labelling any failure
// with the draw's index.
void expectSequence(MyMath& math, const std::vector<double>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(math.random(), expected[i]) << "draw " << i;
    }
}

}  // namespace

TEST_F(RandomTest, SeedingLeavesTheSeedZero) {
    // The constructor and SeedGenerator both take the seed by reference and must reset it to zero
    // for positive, zero, negative and extreme values alike.
    for (std::int32_t start : {12345, 0, -1, -987654, INT32_MIN, INT32_MAX}) {
        std::int32_t seed = start;
        RandomGenerator generator(seed);
        EXPECT_EQ(seed, 0) << start;
        seed = start;
        generator.SeedGenerator(seed);
        EXPECT_EQ(seed, 0) << start;
    }
    MyMath math;
    EXPECT_EQ(math.seed(), 0);
}

TEST_F(RandomTest, ReproducesThePublishedRoutine) {
    // Published first deviates of the routine seeded with -1.
    g_carried = 1;
    RandomGenerator::setClock(&carriedSecondComponent);
    MyMath math;  // its first draw re-initialises from seed 1
    // Reset again after construction, so the draws read the clock series from its first value.
    g_carried = 1;
    expectSequence(math,
                   {0.2853808990946861, 0.2533581892659171, 0.09346853100919404, 0.6084968907396475,
                    0.90342026007861, 0.19587319281381618, 0.4629535429883055, 0.9390213302414925});
}

// The first deviate equals the one in the clock-series test above, so only draws after the first
// depend on the clock.
TEST_F(RandomTest, PinnedSequenceUnderAFixedClock) {
    MyMath math;
    expectSequence(
        math, {0.2853808990946861, 0.249207960526774, 0.05806584327276641, 0.8733827016491115,
               0.06982023778125654, 0.7050378112719459, 0.4147556825793502, 0.9905864355153623});
    // Seeds 0 and -1 both initialise from 1.
    for (std::int32_t seed : {0, -1}) {
        // Reseeding with 0 or -1 replays the opening of a fresh MyMath's sequence.
        math.setSeed(seed);
        expectSequence(math, {0.2853808990946861, 0.249207960526774});
    }
    g_fixedSeconds = 7;
    // With the clock at 7, seed -5 starts somewhere else entirely: its first deviate is about
    // 0.005, not about 0.285.
    math.setSeed(-5);
    expectSequence(
        math, {0.005088107861806251, 0.38647972040380174, 0.956084831276541, 0.9482213121833334});
}

TEST_F(RandomTest, TheClockEntersEveryLaterDraw) {
    MyMath math;
    g_fixedSeconds = 0;
    math.setSeed(-1);
    // Clock 0 keeps the first deviate but changes the second, from about 0.249 to about 0.024.
    expectSequence(math, {0.2853808990946861, 0.024418277235493793, 0.8010365702622144});
    g_fixedSeconds = 1700000000;
    math.setSeed(-1);
    expectSequence(math, {0.2853808990946861, 0.249207960526774});
}

TEST_F(RandomTest, DeviatesStayInRangeWhateverTheClock) {
    MyMath math;
    // The extreme clocks and seeds, including INT32_MIN and -INT32_MAX, must still give deviates
    // in the range from just above 0 to 0.99999988.
    for (std::int32_t clock : {INT32_MIN, -1, 0, 1, 1700000000, INT32_MAX}) {
        g_fixedSeconds = clock;
        for (std::int32_t seed : {-1, INT32_MIN, -INT32_MAX}) {
            math.setSeed(seed);
            for (int i = 0; i < 3000; ++i) {
                const double u = math.random();
                ASSERT_GT(u, 0.0) << clock << " " << seed;
                ASSERT_LE(u, 0.99999988) << clock << " " << seed;
            }
        }
    }
    // A positive seed with no initialising draw still stays in range.
    std::int32_t seed = 42;
    // The constructor zeroes seed, so it is set back to 42, a positive seed that draws without
    // re-initialising.
    RandomGenerator generator(seed);
    seed = 42;
    for (int i = 0; i < 1000; ++i) {
        const double u = generator.GenerateRandom(&seed);
        ASSERT_GT(u, 0.0);
        ASSERT_LE(u, 0.99999988);
    }
}

TEST_F(RandomTest, UniformDeviatesAreSpreadEvenly) {
    MyMath math;
    int bins[10] = {};
    const int n = 50000;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double u = math.random();
        sum += u;
        // u never exceeds 0.99999988, so u * 10 truncates to a bin from 0 to 9.
        ++bins[static_cast<int>(u * 10.0)];
    }
    EXPECT_NEAR(sum / n, 0.5, 0.005);
    for (int count : bins) {
        EXPECT_NEAR(count, n / 10, 300);
    }
}

TEST_F(RandomTest, ScaledAndWholeNumberDraws) {
    MyMath math;
    const double u = math.random();
    // Reseeding with -1 replays the first draw, so the scaled draw must equal that same deviate
    // times 360.
    math.setSeed(-1);
    EXPECT_DOUBLE_EQ(math.random(360.0), u * 360.0);

    int counts[5] = {};
    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        const int one = math.random(1);
        ASSERT_TRUE(one == 0 || one == 1);
        // random(0) can only give 0, while random(n) spans 0 to n inclusive.
        EXPECT_EQ(math.random(0), 0);
        const int k = math.random(4);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 4);
        ++counts[k];
    }
    // The ends are drawn half as often as the inner values.
    for (int inner = 1; inner <= 3; ++inner) {
        // With 40000 draws over 0 to 4, each inner value expects 10000 and each end 5000, which
        // together make 40000.
        EXPECT_NEAR(counts[inner], n / 4, 400);
    }
    EXPECT_NEAR(counts[0], n / 8, 300);
    EXPECT_NEAR(counts[4], n / 8, 300);
}

TEST_F(RandomTest, SeedRandomSeedsTheRuntimeGenerator) {
    MyMath math;
    math.setSeed(4242);
    // seedRandom passes the seed set just before, 4242, to std::srand, so reseeding std::srand by
    // hand with 4242 gives the same first value.
    math.seedRandom();
    const int first = std::rand();
    std::srand(4242u);
    EXPECT_EQ(std::rand(), first);
}

namespace {

// Mean resultant length and mean direction of n draws.
double resultant(MyMath& math, int trend, int plunge, float kappa, int n, Matrix_1& mean) {
    Matrix_1 sum(0.0, 0.0, 0.0);
    for (int i = 0; i < n; ++i) {
        int t = -1;
        int p = -1;
        math.generatePointInDist(trend, plunge, kappa, t, p);
        // Adds the vector for each drawn trend and plunge. The sum's length divided by n is the
        // mean resultant length, and its normalised direction is the mean.
        sum += Matrix_1(t, p);
    }
    mean = sum;
    mean.normalize();
    return sum.vectorLength() / n;
}

}  // namespace

TEST_F(RandomTest, FisherDrawsHaveTheExpectedResultantLength) {
    // For a Fisher distribution the mean resultant length is coth(k) - 1/k.
    struct Case {
        int trend, plunge;
        float kappa;
        double tolerance;
    };
    // The expected length rises with kappa: for kappa 10 it is about 1 - 0.1 = 0.9, and for kappa
    // 100 about 0.99. The tolerances tighten to match.
    const Case cases[] = {{0, 90, 10.0f, 3e-3},   {0, 90, 25.0f, 1.5e-3},
                          {0, 90, 100.0f, 5e-4},  {120, 60, 100.0f, 5e-4},
                          {45, 20, 400.0f, 2e-4}, {300, 15, 2000.0f, 1e-4}};
    MyMath math;
    for (const Case& c : cases) {
        // Each case restarts from the same seed, so every run draws the same 20000 lines.
        math.setSeed(-20240611);
        Matrix_1 mean;
        const double r = resultant(math, c.trend, c.plunge, c.kappa, 20000, mean);
        const double k = c.kappa;
        EXPECT_NEAR(r, 1.0 / std::tanh(k) - 1.0 / k, c.tolerance)
            << c.trend << "/" << c.plunge << " k " << k;
        // The mean of the draws must lie within half a degree of the requested mean.
        EXPECT_LT(mean.vectorAngle(Matrix_1(c.trend, c.plunge)), 0.5) << c.trend << "/" << c.plunge;
    }
}

TEST_F(RandomTest, FisherAzimuthThenAngle) {
    // About the vertical the rotation is the identity, so a draw is the line
    // of trend 360 u1 and plunge 90 - acos(1 + ln(1 - u2) / k).
    MyMath math;
    const float kappa = 8.0f;
    math.setSeed(-77);
    std::vector<double> deviates;
    for (int i = 0; i < 200; ++i) {
        deviates.push_back(math.random());
    }
    math.setSeed(-77);
    // Each draw uses two deviates, one for the azimuth and one for the angle from the mean, so the
    // list advances by two.
    for (std::size_t i = 0; i < deviates.size(); i += 2) {
        int t = -1;
        int p = -1;
        math.generatePointInDist(0, 90, kappa, t, p);
        const double trend = deviates[i] * 360.0;
        // Clamping the cosine at 0 keeps the expected plunge between 0 and 90. For example, u2 =
        // 0.5 gives 1 - 0.693 / 8 ≈ 0.913, about 24 degrees from vertical, a plunge of about 66.
        const double cosine = std::fmax(0.0, 1.0 + std::log(1.0 - deviates[i + 1]) / kappa);
        const double plunge = 90.0 - std::acos(cosine) * 180.0 / 3.14159265358979323846;
        // p is a whole number, so it may sit up to half a degree from the exact plunge.
        EXPECT_NEAR(p, plunge, 0.5 + 1e-6) << i;
        // Near vertical any trend describes almost the same line, so the trend is checked only
        // when the plunge is below 89.5.
        if (plunge < 89.5) {
            // The gap wraps at 360, so trends 359 and 1 count as 2 degrees apart.
            const double gap = std::fmod(std::fabs(t - trend), 360.0);
            EXPECT_NEAR(std::fmin(gap, 360.0 - gap), 0.0, 0.5 + 1e-6) << i;
        }
    }
}

TEST_F(RandomTest, FisherExtremesOfConcentration) {
    MyMath math;
    const int means[][2] = {{0, 90}, {30, 40}, {200, 0}, {90, 10}};
    for (const auto& m : means) {
        const Matrix_1 mean(m[0], m[1]);
        for (int i = 0; i < 300; ++i) {
            int t = -1;
            int p = -1;
            // No concentration: every line lies at 90 degrees from the mean.
            math.generatePointInDist(m[0], m[1], 0.0f, t, p);
            EXPECT_NEAR(Matrix_1(t, p).vectorAngle(mean), 90.0, 1.0) << m[0] << "/" << m[1];
            EXPECT_GE(p, 0);
            EXPECT_LE(p, 90);
            EXPECT_GE(t, 0);
            EXPECT_LT(t, 360);
            // A negative, a huge or an infinite concentration: the mean itself.
            for (float kappa : {-3.0f, 1e9f, INFINITY}) {
                math.generatePointInDist(m[0], m[1], kappa, t, p);
                EXPECT_LE(Matrix_1(t, p).vectorAngle(mean), 1.0)
                    << m[0] << "/" << m[1] << " k " << kappa;
            }
            // No concentration given at all: defined, in range.
            math.generatePointInDist(m[0], m[1], NAN, t, p);
            EXPECT_GE(p, 0);
            EXPECT_LE(p, 90);
        }
    }
}
