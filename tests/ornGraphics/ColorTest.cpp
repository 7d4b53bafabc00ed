/*
 * Checks the RGB to HSV conversions of RGBColor, the range rules of HSVColor and the colour ramps
 * of ColorHelper. Hue is in degrees, with -1 for an undefined hue; saturation runs from 0 to 1;
 * value uses the same 0 to 255 scale as the channels. Ramps step through hue between the two end
 * colours and are appended to the caller's vector.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "ornGraphics/ColorHelper.h"
#include "ornGraphics/HSVColor.h"
#include "ornGraphics/RGBColor.h"

using ornGraphics::ColorHelper;
using ornGraphics::HSVColor;
using ornGraphics::RGBColor;

TEST(RGBColorTest, ToHSV) {
    struct Case {
        RGBColor colour;
        float h, s, v;
    };
    // Greys give hue -1 and saturation 0, but black gives hue 0. For (255, 0, 43) the hue is 360 -
    // 43 / 255 * 60 = 349.88235; for (128, 64, 64) the saturation is (128 - 64) / 128 = 0.5.
    const Case cases[] = {
        {{0, 0, 0}, 0, 0, 0},
        {{128, 128, 128}, -1, 0, 128},
        {{255, 255, 255}, -1, 0, 255},
        {{255, 0, 0}, 0, 1, 255},
        {{0, 0, 255}, 240, 1, 255},
        {{255, 0, 255}, 300, 1, 255},
        {{0, 255, 0}, 120, 1, 255},
        {{255, 255, 0}, 60, 1, 255},
        {{255, 0, 43}, 349.88235f, 1, 255},
        {{128, 64, 64}, 0, 0.5f, 128},
    };
    for (const auto& c : cases) {
        // The outputs start at 99 so a case that leaves one of them unset fails.
        float h = 99;
        float s = 99;
        float v = 99;
        c.colour.RGBToHSV(h, s, v);
        EXPECT_NEAR(h, c.h, 1e-4) << c.colour;
        EXPECT_FLOAT_EQ(s, c.s) << c.colour;
        EXPECT_FLOAT_EQ(v, c.v) << c.colour;
    }
}

TEST(RGBColorTest, FromHSV) {
    struct Case {
        float h, s, v;
        RGBColor expected;
    };
    // Hue -1 or saturation 0 gives a grey of the value, rounded (100.5 to 101). Hue -30 at full
    // saturation gives black, and 360 wraps to red. For (240, 0.5, 128) the lowest channel is 128
    // * (1 - 0.5) = 64.
    const Case cases[] = {
        {-1, 0.5f, 100, {100, 100, 100}}, {200, 0, 100.5f, {101, 101, 101}},
        {-30, 1, 255, {0, 0, 0}},         {360, 1, 255, {255, 0, 0}},
        {60, 1, 255, {255, 255, 0}},      {180, 1, 255, {0, 255, 255}},
        {300, 1, 255, {255, 0, 255}},     {240, 0.5f, 128, {64, 64, 128}},
    };
    for (const auto& c : cases) {
        RGBColor colour(1, 2, 3);
        colour.HSVToRGB(c.h, c.s, c.v);
        EXPECT_EQ(colour, c.expected) << c.h << " " << c.s << " " << c.v;
    }
}

TEST(RGBColorTest, RoundTripThroughHSVStaysWithinOne) {
    // Steps of 17 reach 255 exactly, giving 16 levels per channel and 16^3 = 4096 colours;
    // rounding may move a channel by one.
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 17) {
                const RGBColor start(r, g, b);
                float h = 0;
                float s = 0;
                float v = 0;
                start.RGBToHSV(h, s, v);
                RGBColor back;
                back.HSVToRGB(h, s, v);
                EXPECT_NEAR(back.r(), r, 1);
                EXPECT_NEAR(back.g(), g, 1);
                EXPECT_NEAR(back.b(), b, 1);
            }
        }
    }
}

TEST(RGBColorTest, HelpersAndStream) {
    EXPECT_EQ(RGBColor(10, 20, 30).getComplementaryColor(), RGBColor(245, 235, 225));
    EXPECT_EQ(RGBColor(255, 255, 0).getOpposingColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(RGBColor(0, 0, 255).getOpposingColor(), RGBColor(255, 255, 255));
    // Red decides the comparison before the other channels, and ties fall through to later
    // channels.
    EXPECT_TRUE(RGBColor(1, 0, 0) > RGBColor(0, 255, 255));
    EXPECT_TRUE(ornGraphics::RGBColorLess()(RGBColor(0, 1, 0), RGBColor(0, 1, 1)));
    RGBColor c;
    EXPECT_EQ(c, RGBColor(0, 0, 0));
    // Float channels are rounded, 1.5 to 2 and 254.4 to 254, while 256.0 comes out as 0.
    c.setRGBf(1.5f, 254.4f, 256.0f);
    EXPECT_EQ(c, RGBColor(2, 254, 0));
    std::ostringstream out;
    out << RGBColor(1, 22, 255);
    EXPECT_EQ(out.str(), "RGBColor RGB <1> <22> <255>\n");
}

TEST(HSVColorTest, Normalises) {
    // Saturation or value above range becomes 0, not the maximum. Hue is moved by one turn only:
    // -30 becomes 330, but -400 only reaches -40.
    EXPECT_EQ(HSVColor(400, 2, 300), HSVColor(40, 0, 0));
    EXPECT_FLOAT_EQ(HSVColor(-30, 0.5f, 10).H(), 330.0f);
    EXPECT_FLOAT_EQ(HSVColor(-400, 0.5f, 10).H(), -40.0f);
    EXPECT_FLOAT_EQ(HSVColor(10, 1, 255).S(), 1.0f);
    EXPECT_FLOAT_EQ(HSVColor(10, 1, 255).V(), 255.0f);
    EXPECT_FLOAT_EQ(HSVColor(10, -0.1f, -1).S(), 0.0f);
}

TEST(ColorHelperTest, Defaults) {
    EXPECT_EQ(ColorHelper::defaultColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(ColorHelper::defaultLightColor(), RGBColor(255, 255, 255));
    EXPECT_EQ(ColorHelper::defaultInterpolateStartColor(), RGBColor(0, 0, 255));
    EXPECT_EQ(ColorHelper::defaultInterpolateEndColor(), RGBColor(255, 0, 0));
}

TEST(ColorHelperTest, RampTakesTheLongWay) {
    std::vector<RGBColor> ramp;
    // Blue to red goes down in hue, 240, 180, 120, 60, 0, rather than the short way through
    // magenta.
    ColorHelper::interpolateColors(ramp, RGBColor(0, 0, 255), RGBColor(255, 0, 0), 5);
    const std::vector<RGBColor> expected = {
        {0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    EXPECT_EQ(ramp, expected);

    std::vector<RGBColor> viaBlue;
    // Red to yellow also goes the long way, down from 0: the middle step is 0 - 150 = -150, that
    // is 210, then 60.
    ColorHelper::interpolateColors(viaBlue, RGBColor(255, 0, 0), RGBColor(255, 255, 0), 3);
    ASSERT_EQ(viaBlue.size(), 3u);
    float h = 0;
    float s = 0;
    float v = 0;
    viaBlue[1].RGBToHSV(h, s, v);
    EXPECT_NEAR(h, 210.0f, 1.0f);
    EXPECT_EQ(viaBlue[2], RGBColor(255, 255, 0));
}

TEST(ColorHelperTest, RampEdgeCounts) {
    std::vector<RGBColor> ramp = {RGBColor(9, 9, 9)};
    // Counts of 1 and 0 each append only the start colour, and the earlier entry stays, so the
    // call appends rather than replaces. A count of -1 throws and adds nothing.
    ColorHelper::interpolateColors(ramp, RGBColor(1, 2, 3), RGBColor(4, 5, 6), 1);
    ColorHelper::interpolateColors(ramp, RGBColor(7, 8, 9), RGBColor(4, 5, 6), 0);
    const std::vector<RGBColor> expected = {{9, 9, 9}, {1, 2, 3}, {7, 8, 9}};
    EXPECT_EQ(ramp, expected);
    EXPECT_THROW(ColorHelper::interpolateColors(ramp, RGBColor(), RGBColor(), -1),
                 std::length_error);
    EXPECT_EQ(ramp.size(), 3u);
}

TEST(ColorHelperTest, RampBetweenGreysKeepsGrey) {
    std::vector<RGBColor> ramp;
    // Grey ends keep every step grey, with the value rising evenly: 40, 90, 140, 190, 240.
    ColorHelper::interpolateColors(ramp, RGBColor(40, 40, 40), RGBColor(240, 240, 240), 5);
    ASSERT_EQ(ramp.size(), 5u);
    int previous = -1;
    for (const auto& c : ramp) {
        EXPECT_EQ(c.r(), c.g());
        EXPECT_EQ(c.g(), c.b());
        EXPECT_GT(c.r(), previous);
        previous = c.r();
    }
    EXPECT_EQ(ramp[2], RGBColor(140, 140, 140));
}
