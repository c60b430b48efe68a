// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "clock/two_digits.h"
#include "ctimers.h"
#include "readouts/dial_geometry.h"
#include "readouts/dials.h"
#include "support/clock_fixture.h"
#include "toolkit/picture_box.h"
#include "toolkit/services.h"
#include "toolkit/time_of_day.h"
#include "window/ctimers_controls.h"

namespace tavrolo::testing {
namespace {

using toolkit::Line;
using window::kPlayers;
using window::Player;
// Figures below are given to three decimals.
constexpr double kThreeDecimals = 5e-4;

// Tests the two dials from their construction to the hands' movement, and then the picture box
// scale they are drawn in. Points are in dial units: the centre is 0,0, y grows downward and the
// radius is 9.5, so twelve o'clock on a hand of length 7.6 is 0,-7.6. Readout texts go in, a tick
// or a direct UpdateDials call turns them into angles, and the tests read the line ends back.
// Rounded figures are compared within kThreeDecimals, while tests of the conversion itself and of
// hands that must not move compare floats exactly.
struct Point {
    double x, y;
};

// Compares each axis on its own, so a failure tells whether x or y is off; `what` names the line
// being checked.
void ExpectNear(Point actual, Point expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kThreeDecimals) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, kThreeDecimals) << what << " y";
}

// ---- Construction ----------------------------------------------------------

using DialConstruction = ClockFixture;

struct TickCase {
    std::int16_t tick;
    Point from, to;
};

// Tick n stands at n * 6 degrees clockwise from the top. All ticks end at 0.95 of the radius,
// 9.025; five-minute marks start at 0.7, 6.65, and the others at 0.8, 7.6. For tick 1, at 6
// degrees, the start is 7.6 * sin 6 = 0.794 and -7.6 * cos 6 = -7.558.
TEST_F(DialConstruction, TicksStandOnTheirReadingsWithLongerFiveMinuteMarks) {
    const TickCase cases[] = {
        {1, {0.794, -7.558}, {0.943, -8.976}}, {5, {3.325, -5.759}, {4.512, -7.816}},
        {15, {6.65, 0}, {9.025, 0}},           {30, {0, 6.65}, {0, 9.025}},
        {45, {-6.65, 0}, {-9.025, 0}},         {59, {-0.794, -7.558}, {-0.943, -8.976}},
        {60, {0, -6.65}, {0, -9.025}},
    };
    for (const auto& t : cases) {
        const Line& tick = c.TicW(t.tick);
        const std::string what = "TicW(" + std::to_string(t.tick) + ")";
        ExpectNear({tick.X1(), tick.Y1()}, t.from, what + " from");
        ExpectNear({tick.X2(), tick.Y2()}, t.to, what + " to");
    }

    // The table samples only White's dial. This loop carries the result over to Black by exact
    // equality and sorts all sixty ticks by their inner end.
    int longMarks = 0, shortMarks = 0;
    for (std::int16_t i = 1; i <= 60; ++i) {
        const Line& w = c.TicW(i);
        const Line& b = c.TicB(i);
        EXPECT_EQ(w.X1(), b.X1()) << i;
        EXPECT_EQ(w.Y1(), b.Y1()) << i;
        EXPECT_EQ(w.X2(), b.X2()) << i;
        EXPECT_EQ(w.Y2(), b.Y2()) << i;
        const double inner = std::hypot(w.X1(), w.Y1());
        EXPECT_NEAR(std::hypot(w.X2(), w.Y2()), 9.025, 1e-5) << i;
        // A long mark is accepted only at a multiple of five, and there are twelve of those from 1
        // to 60, so a count of twelve means that each of them is long. A tick of any other length
        // joins neither count and makes the totals fall short.
        if (std::abs(inner - 6.65) < 1e-5) {
            ++longMarks;
            EXPECT_EQ(i % 5, 0) << i;
        } else if (std::abs(inner - 7.6) < 1e-5) {
            ++shortMarks;
        }
    }
    EXPECT_EQ(longMarks, 12);
    EXPECT_EQ(shortMarks, 48);
}

TEST_F(DialConstruction, BuildsSixtyVisibleTicksAndThreeHandsPerDial) {
    for (Player p : kPlayers) {
        const auto& ticks = c.Ticks(p);
        // Sixty ticks plus element 0, the design element the others are loaded from. It stays
        // hidden, as it marks no reading.
        ASSERT_EQ(ticks.Count(), 61u);
        EXPECT_FALSE(ticks(0).Visible());
        for (std::int16_t i = 1; i <= 60; ++i) {
            EXPECT_TRUE(ticks(i).Visible()) << ticks.Name() << i;
            EXPECT_EQ(ticks(i).Parent(), &c.Dial(p));
            EXPECT_EQ(ticks(i).BorderColor(), ticks(0).BorderColor());
        }
        const auto& hands = c.Hands(p);
        ASSERT_EQ(hands.Count(), 3u);
        // Pen widths by hand index: hour 4, minute 2, second 1. Loaded hands start as copies of
        // element 0, so the differing widths have to be set after loading.
        const int widths[] = {4, 2, 1};
        for (std::int16_t e = 0; e < readouts::dial::kHandCount; ++e) {
            EXPECT_TRUE(hands(e).Visible()) << hands.Name() << e;
            EXPECT_EQ(hands(e).BorderWidth(), widths[e]) << hands.Name() << e;
            EXPECT_EQ(hands(e).Parent(), &c.Dial(p));
            EXPECT_EQ(hands(e).BorderColor(), hands(0).BorderColor());
        }
    }
    EXPECT_NE(c.TicW(1).BorderColor(), c.TicB(1).BorderColor());
    EXPECT_EQ(form.Variables().Radius, 9.5f);
    EXPECT_FALSE(form.Variables().Running);
}

TEST_F(DialConstruction, RingsFillTheDialAndLieBehindEverythingElse) {
    for (Player p : kPlayers) {
        const auto& dial = c.Dial(p);
        EXPECT_EQ(dial.ScaleLeft(), -10);
        EXPECT_EQ(dial.ScaleTop(), -10);
        EXPECT_EQ(dial.ScaleWidth(), 20);
        EXPECT_EQ(dial.ScaleHeight(), 20);
        const auto& ring = c.Ring(p);
        EXPECT_EQ(ring.Left(), -9.5f);
        // A box from -9.5 with a side of 19 ends at 9.5, so the ring is centred on the origin the
        // hands turn about and its radius equals Variables().Radius.
        EXPECT_EQ(ring.Top(), -9.5f);
        EXPECT_EQ(ring.Width(), 19);
        EXPECT_EQ(ring.Height(), 19);
    }
    // The last child is the one drawn furthest back. Black's dial ends with two shapes, so its
    // visible ring is second to last and the hidden CorBB comes after it.
    const auto& white = c.Oro1.Children();
    ASSERT_FALSE(white.empty());
    EXPECT_EQ(white.back(), &c.CorW);
    const auto& black = c.Oro2.Children();
    ASSERT_GE(black.size(), 2u);
    EXPECT_EQ(black[black.size() - 2], &c.CorB);
    EXPECT_EQ(black.back(), &c.CorBB);
    EXPECT_FALSE(c.CorBB.Visible());
}

// A twips place in a 4575-twip dial box, in dial units.
double DialUnits(double twips) { return twips * 20 / 4575 - 10; }

TEST(DialConstructionAlone, TheNewScaleLeavesTheDesignGraphicsWhereTheyWere) {
    // The construction on its own leaves the hands on their design copy,
    // which the change of scale must not have moved on the screen.
    const auto made = window::CreateFromDesign();
    window::CTimersControls& c = *made;
    readouts::ConstructDials(c);
    for (std::int16_t e = 0; e < readouts::dial::kHandCount; ++e) {
        const Line& hand = c.LancW(e);
        // All three hands share the design ends because loading copies element 0. For x, 1201 * 20
        // / 4575 - 10 gives -4.750.
        EXPECT_NEAR(hand.X1(), DialUnits(1201), 1e-5) << e;
        EXPECT_NEAR(hand.Y1(), DialUnits(1919), 1e-5) << e;
        EXPECT_NEAR(hand.X2(), DialUnits(1439), 1e-5) << e;
        EXPECT_NEAR(hand.Y2(), DialUnits(3479), 1e-5) << e;
    }
    EXPECT_NEAR(c.TicB(0).Y2(), DialUnits(2159), 1e-5);
    // CorBB is never moved: its design box, re-expressed.
    EXPECT_NEAR(c.CorBB.Left(), DialUnits(2160), 1e-5);
    EXPECT_NEAR(c.CorBB.Top(), DialUnits(2280), 1e-5);
    // A size takes the scale factor but not the shift of the origin, so DialUnits with its -10
    // does not fit here: 1935 * 20 / 4575 gives 8.459.
    EXPECT_NEAR(c.CorBB.Width(), 1935.0 * 20 / 4575, 1e-5);
    EXPECT_NEAR(c.CorBB.Height(), 1815.0 * 20 / 4575, 1e-5);
}

// Both ends of every hand, White's three then Black's.
std::vector<float> HandEnds(const window::CTimersControls& c) {
    // Gives four floats per hand, 24 in all. Coordinate 18, for example, belongs to hand 18 / 4 =
    // 4, Black's minute hand, and is its X2.
    std::vector<float> ends;
    for (Player p : kPlayers) {
        for (std::int16_t e = 0; e < readouts::dial::kHandCount; ++e) {
            const Line& hand = c.Hands(p)(e);
            ends.insert(ends.end(), {hand.X1(), hand.Y1(), hand.X2(), hand.Y2()});
        }
    }
    return ends;
}

// The window's initialisation sets the hands from whatever the readouts
// hold, so the window never shows them on their design copy, and the
// first tick, with no game on, leaves every hand where it is.
TEST(WindowInitialisation, SetsTheHandsFromTheReadoutsBeforeTheFirstTick) {
    struct Case {
        const char* name;
        std::string hours, minutes, seconds;
        Point hour, minute, second;
    };
    // The worked example in degrees: the hour hand stands at 1 * 30 + 30 / 2 = 45, the minute hand
    // at 30 * 6 + 45 / 10 = 184.5 and the second hand at 45 * 6 = 270, which points straight left
    // at -7.6,0.
    const Case cases[] = {
        {"the design's readouts", "00", "00", "00", {0, -4.75}, {0, -6.65}, {0, -7.6}},
        {"the worked example", "01", "30", "45", {3.359, -3.359}, {-0.522, 6.630}, {-7.6, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        toolkit::FakeTimeOfDay time(36000);  // ten o'clock
        CTimers form(time);
        window::CTimersControls& c = form.Controls();
        for (Player p : kPlayers) {
            // The texts have to be in place before Initialize, since the test is about the hands
            // being set from them there and not by a later tick.
            c.Readout(p)(0).SetText(k.hours);
            c.Readout(p)(1).SetText(k.minutes);
            c.Readout(p)(2).SetText(k.seconds);
        }
        form.Initialize();

        const std::vector<float> placed = HandEnds(c);
        // Built in the order HandEnds uses, with 0,0 for the centre end of each hand. Both dials
        // hold the same texts, so the same three tips serve twice.
        std::vector<double> expected;
        for (int dial = 0; dial < 2; ++dial) {
            for (const Point& tip : {k.hour, k.minute, k.second}) {
                expected.insert(expected.end(), {0, 0, tip.x, tip.y});
            }
        }
        ASSERT_EQ(placed.size(), expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i], expected[i], kThreeDecimals) << "coordinate " << i;
        }

        time.Advance(0.1);
        c.CTime.Fire();
        // Exact equality is right here: unchanged texts put through the same arithmetic give the
        // same floats, so any difference means that the tick moved a hand.
        EXPECT_EQ(HandEnds(c), placed);
    }
}

// ---- Hands -----------------------------------------------------------------

class DialHands : public ClockFixture {
protected:
    // Types through UserType, the path of user input, which a disabled box ignores; the boxes must
    // therefore be open when a test calls this. The hands do not follow until the next tick.
    void Type(Player p, const std::string& h, const std::string& m, const std::string& s) {
        auto& boxes = c.Readout(p);
        boxes(0).UserType(h);
        boxes(1).UserType(m);
        boxes(2).UserType(s);
    }
    static Point Tip(const Line& hand) { return {hand.X2(), hand.Y2()}; }
    Point Tip(Player p, std::int16_t e) { return Tip(c.Hands(p)(e)); }

    // Every hand's tip on one dial, for exact comparisons.
    std::vector<float> Tips(Player p) {
        std::vector<float> tips;
        for (std::int16_t e = 0; e < readouts::dial::kHandCount; ++e) {
            tips.push_back(c.Hands(p)(e).X2());
            tips.push_back(c.Hands(p)(e).Y2());
        }
        return tips;
    }
};

// The three texts go into both players' readouts; the points are the tips expected after one tick,
// with the other end of each hand at the centre.
struct HandCase {
    const char* name;
    std::string hours, minutes, seconds;
    Point hour, minute, second;
};

// About 1e400, beyond the largest double of about 1.8e308, so this text cannot be read as a finite
// number.
const std::string kHuge(400, '9');

TEST_F(DialHands, FollowTheReadoutTexts) {
    // In the 02 59 59 case the hour hand stands at 60 + 29.5 = 89.5 degrees, which gives y =
    // -0.041; if the seconds counted too it would be at 89.99 and y would round to -0.001. The -5
    // case turns the second hand to -30 degrees and the minute hand to -0.5, so a negative reading
    // passes through the same formula without being cut off at zero.
    const HandCase cases[] = {
        {"all zero", "00", "00", "00", {0, -4.75}, {0, -6.65}, {0, -7.6}},
        {"worked example", "01", "30", "45", {3.359, -3.359}, {-0.522, 6.630}, {-7.6, 0}},
        {"three o'clock", "03", "00", "00", {4.75, 0}, {0, -6.65}, {0, -7.6}},
        {"quarter past", "00", "15", "00", {0.620, -4.709}, {6.65, 0}, {0, -7.6}},
        {"half a minute", "00", "00", "30", {0, -4.75}, {0.348, -6.641}, {0, 7.6}},
        {"seconds do not move the hour hand",
         "02",
         "59",
         "59",
         {4.750, -0.041},
         {-0.012, -6.65},
         {-0.794, -7.558}},
        {"twelve is zero", "12", "00", "00", {0, -4.75}, {0, -6.65}, {0, -7.6}},
        {"thirteen is one", "13", "00", "00", {2.375, -4.114}, {0, -6.65}, {0, -7.6}},
        {"one", "01", "00", "00", {2.375, -4.114}, {0, -6.65}, {0, -7.6}},
        {"fraction", "00", "00", "7.5", {0, -4.75}, {0.087, -6.649}, {5.374, -5.374}},
        {"negative turns backwards",
         "00",
         "00",
         "-5",
         {0, -4.75},
         {-0.058, -6.650},
         {-3.8, -6.582}},
        {"no number reads as zero", "", "", "", {0, -4.75}, {0, -6.65}, {0, -7.6}},
        {"text reads as zero", "x", "-", ".", {0, -4.75}, {0, -6.65}, {0, -7.6}},
        {"overflow points to twelve", kHuge, kHuge, kHuge, {0, -4.75}, {0, -6.65}, {0, -7.6}},
        {"negative overflow points to twelve",
         "-" + kHuge,
         "-" + kHuge,
         "-" + kHuge,
         {0, -4.75},
         {0, -6.65},
         {0, -7.6}},
        {"opposite overflows point to twelve",
         kHuge,
         "-" + kHuge,
         kHuge,
         {0, -4.75},
         {0, -6.65},
         {0, -7.6}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Every case retypes all six boxes, so nothing of the case before it remains, and one tick
        // then updates both dials.
        for (Player p : kPlayers) {
            Type(p, k.hours, k.minutes, k.seconds);
        }
        Ticks(1);
        for (Player p : kPlayers) {
            const Point expected[] = {k.hour, k.minute, k.second};
            for (std::int16_t e = 0; e < readouts::dial::kHandCount; ++e) {
                const Line& hand = c.Hands(p)(e);
                const std::string what = hand.Name() + "(" + std::to_string(e) + ")";
                EXPECT_EQ(hand.X1(), 0) << what;
                EXPECT_EQ(hand.Y1(), 0) << what;
                EXPECT_TRUE(std::isfinite(hand.X2()) && std::isfinite(hand.Y2())) << what;
                ExpectNear(Tip(hand), expected[e], what);
            }
        }
        // Both dials got the same texts, so their tips must agree to the last bit and not just
        // within the tolerance.
        EXPECT_EQ(Tips(Player::White), Tips(Player::Black));
    }
}

// The hands are the plain conversion of the readings, down to the tiny
// residues of a hand on an axis, for every finite reading.
float PlainX(double length, double degrees) {
    // These digits and the order of the operations matter, because callers compare for exact
    // equality. At 0 degrees the cosine is not zero but a residue of about 1.6e-15, which a float
    // still holds; pi with more digits would leave a different one. Narrowing to float comes last,
    // after all the arithmetic in double.
    constexpr double kPi = 3.14159265358979;
    return static_cast<float>(length * std::cos(kPi / 180 * degrees - kPi / 2));
}
// Subtracting a quarter turn puts 0 degrees at the top, where the sine is -1, and increasing
// angles then run clockwise because y grows downward.
float PlainY(double length, double degrees) {
    constexpr double kPi = 3.14159265358979;
    return static_cast<float>(length * std::sin(kPi / 180 * degrees - kPi / 2));
}

// A readout text as the tick writes it.
std::string Digits(int n) {
    // The callers pass at most 999, which a float holds exactly.
    float value = static_cast<float>(n);
    return clock::TwoDigits(value);
}

// Calls UpdateDials directly, without ticks, for 60000 pairs of hours and minutes and then 3600
// pairs of minutes and seconds. ASSERT ends the test at the first mismatch, which would otherwise
// be repeated thousands of times.
TEST_F(DialHands, OrdinaryReadoutsGiveExactlyThePlainConversion) {
    const double radius = form.Variables().Radius;
    const Line& hour = c.LancW(0);
    const Line& minute = c.LancW(1);
    const Line& second = c.LancW(2);
    for (int h = 0; h <= 999; ++h) {
        c.TnT1(0).SetText(Digits(h));
        for (int m = 0; m < 60; ++m) {
            c.TnT1(1).SetText(Digits(m));
            readouts::UpdateDials(c, form.Variables().Radius);
            // The hour hand gains half a degree a minute: 1:30 gives 30 + 15 = 45 degrees. Hours
            // are not reduced to twelve, so 999 hours go in as 29970 degrees and must still match
            // exactly.
            const double degrees = h * 30.0 + m * 6.0 / 12;
            ASSERT_EQ(hour.X2(), PlainX(0.5 * radius, degrees)) << h << ":" << m;
            ASSERT_EQ(hour.Y2(), PlainY(0.5 * radius, degrees)) << h << ":" << m;
        }
    }
    // The first loop left 999 in the hours box.
    c.TnT1(0).SetText("00");
    for (int m = 0; m < 60; ++m) {
        c.TnT1(1).SetText(Digits(m));
        for (int s = 0; s < 60; ++s) {
            c.TnT1(2).SetText(Digits(s));
            readouts::UpdateDials(c, form.Variables().Radius);
            const double degrees = m * 6.0 + s * 6.0 / 60;
            ASSERT_EQ(minute.X2(), PlainX(0.7 * radius, degrees)) << m << ":" << s;
            ASSERT_EQ(minute.Y2(), PlainY(0.7 * radius, degrees)) << m << ":" << s;
            ASSERT_EQ(second.X2(), PlainX(0.8 * radius, s * 6.0)) << s;
            ASSERT_EQ(second.Y2(), PlainY(0.8 * radius, s * 6.0)) << s;
        }
    }
}

// Far outside a clock's range, up to the largest a double holds, the angle
// formula still gives finite tips, and the hands take them unreduced.
TEST_F(DialHands, ReadingsFarOutsideAClocksRangeGiveThePlainConversion) {
    const double radius = form.Variables().Radius;
    // The largest is 1e307: times 6 it is 6e307, still below the double limit of about 1.8e308,
    // while one more zero would overflow and fall under the rule that such hands point to twelve.
    const std::string large[] = {"1000001", "1000000000000000000000", "-" + std::string(300, '9'),
                                 "1" + std::string(307, '0')};
    for (const std::string& seconds : large) {
        SCOPED_TRACE(seconds.substr(0, 24));
        c.TnT1(0).SetText("00");
        c.TnT1(1).SetText("00");
        c.TnT1(2).SetText(seconds);
        readouts::UpdateDials(c, form.Variables().Radius);
        // Angles of this size are passed on whole. Reducing them by full turns first would round
        // differently and break the exact comparisons below.
        const double degrees = toolkit::TextToNumber(seconds) * 6;
        ASSERT_TRUE(std::isfinite(degrees));
        const Line& minute = c.LancW(1);
        const Line& second = c.LancW(2);
        EXPECT_TRUE(std::isfinite(second.X2()) && std::isfinite(second.Y2()));
        EXPECT_EQ(second.X2(), PlainX(0.8 * radius, degrees));
        EXPECT_EQ(second.Y2(), PlainY(0.8 * radius, degrees));
        // With the minutes at 00, the minute hand's angle comes from the seconds alone and is a
        // sixtieth of the second hand's.
        EXPECT_EQ(minute.X2(), PlainX(0.7 * radius, degrees / 60));
        EXPECT_EQ(minute.Y2(), PlainY(0.7 * radius, degrees / 60));
    }
}

TEST_F(DialHands, EachDialFollowsOnlyItsOwnReadout) {
    Ticks(1);
    // Tips returns copies, so these values stay fixed while the hands move and can be compared
    // exactly once the zeros are typed back.
    const auto whiteAtZero = Tips(Player::White);
    const auto blackAtZero = Tips(Player::Black);

    Type(Player::White, "01", "30", "45");
    Ticks(1);
    EXPECT_EQ(Tips(Player::Black), blackAtZero);
    EXPECT_NE(Tips(Player::White), whiteAtZero);

    Type(Player::White, "00", "00", "00");
    Type(Player::Black, "01", "30", "45");
    Ticks(1);
    EXPECT_EQ(Tips(Player::White), whiteAtZero);
    ExpectNear(Tip(Player::Black, 0), {3.359, -3.359}, "LancB(0)");
}

TEST_F(DialHands, ATextTypedWhileStoppedShowsAtTheNextTick) {
    Ticks(1);
    ASSERT_FALSE(form.Variables().Running);
    c.TnT2(2).UserType("30");
    // Typing alone moves nothing: the hand still points to twelve. After the tick, 30 seconds give
    // 180 degrees, straight down, and the tick leaves the typed text as it is because no game is
    // running.
    ExpectNear(Tip(Player::Black, 2), {0, -7.6}, "before the tick");
    Ticks(1);
    ExpectNear(Tip(Player::Black, 2), {0, 7.6}, "after the tick");
    EXPECT_EQ(Readout(Player::Black), "00 00 30");
}

TEST_F(DialHands, ShowTheReadoutsTheRunningTickHasJustWritten) {
    c.CbAvvia.UserClick();  // countdown from 15 minutes each
    Ticks(1);
    ASSERT_TRUE(form.Variables().Running);
    ASSERT_EQ(Readout(Player::White), "00 15 00");
    ExpectNear(Tip(Player::White, 1), {6.65, 0}, "White's minute hand");
    ExpectNear(Tip(Player::White, 0), {0.620, -4.709}, "White's hour hand");
    // 59 seconds put the hand at 354 degrees, 7.6 * sin 354 = -0.794. If the tick moved the hands
    // before writing the readout, they would lag by one tick and this hand would still point to
    // twelve.
    TickAfter(1.0);
    ASSERT_EQ(Readout(Player::White), "00 14 59");
    ExpectNear(Tip(Player::White, 2), {-0.794, -7.558}, "White's second hand");
}

TEST_F(DialHands, AreWrittenHandByHandWhiteBeforeBlack) {
    // Readouts that move every hand, so that every write is seen.
    for (Player p : kPlayers) {
        Type(p, "01", "30", "45");
    }
    std::vector<std::string> order;
    for (Player p : kPlayers) {
        for (std::int16_t e = 0; e < readouts::dial::kHandCount; ++e) {
            Line& hand = c.Hands(p)(e);
            const std::string name = hand.Name() + std::to_string(e);
            // `name` is captured by value because it ends with each pass of the loop, while
            // `order` is shared by all six observers.
            hand.SetObserver([&order, name](toolkit::Property) {
                // One hand may send several notices, one for each end value that changes. Notices
                // in a row from the same hand count once, but returning to a hand after another
                // was written adds a second entry and fails the comparison.
                if (order.empty() || order.back() != name) {
                    order.push_back(name);
                }
            });
        }
    }
    Ticks(1);
    const std::vector<std::string> expected = {"LancW0", "LancB0", "LancW1",
                                               "LancB1", "LancW2", "LancB2"};
    EXPECT_EQ(order, expected);
}

// ---- The picture box's scale -----------------------------------------------

TEST(PictureBoxScale, ContentsStayPutThroughAnyChangeOfScale) {
    // The border takes 30 twips from each side, so the inside is 1230 - 60 = 1170 wide and 930 -
    // 60 = 870 high. The border has to be set before the scale is reset, as the scale takes its
    // size from the inside.
    toolkit::PictureBox box("box");
    box.Move(0, 0, 1230, 930);
    box.SetBorder(toolkit::BorderStyle::Sunken);  // 30 twips each side
    box.ResetScaleToTwips();
    ASSERT_EQ(box.ScaleWidth(), 1170);
    ASSERT_EQ(box.ScaleHeight(), 870);
    toolkit::Line line("line");
    // The line runs from a tenth of the box to nine tenths across and to the full height down. The
    // shape starts in the middle and takes a fifth of each side.
    line.SetX1(117);
    line.SetY1(87);
    line.SetX2(1053);
    line.SetY2(870);
    box.AddChild(line);
    toolkit::Shape shape("shape");
    shape.Move(585, 435, 234, 174);
    box.AddChild(shape);

    // A tenth of the box either way from a centred origin.
    box.SetScaleLeft(-5);
    // Each setter re-expresses the contents at once, so the four may come in any order. An x of
    // 117, a tenth of 1170, ends as -5 + 10 / 10 = -4.
    box.SetScaleTop(-5);
    box.SetScaleHeight(10);
    box.SetScaleWidth(10);
    EXPECT_NEAR(line.X1(), -4, 1e-5);
    EXPECT_NEAR(line.Y1(), -4, 1e-5);
    EXPECT_NEAR(line.X2(), 4, 1e-5);
    EXPECT_NEAR(line.Y2(), 5, 1e-5);
    EXPECT_NEAR(shape.Left(), 0, 1e-5);
    EXPECT_NEAR(shape.Top(), 0, 1e-5);
    EXPECT_NEAR(shape.Width(), 2, 1e-5);
    EXPECT_NEAR(shape.Height(), 2, 1e-5);

    // Back to twips, in another order: everything returns.
    box.SetScaleHeight(870);
    // The tolerance grows to 1e-3 because neighbouring floats near 870 are about 6e-5 apart, which
    // leaves no room for 1e-5 after this many conversions.
    box.SetScaleLeft(0);
    box.SetScaleWidth(1170);
    box.SetScaleTop(0);
    EXPECT_NEAR(line.X1(), 117, 1e-3);
    EXPECT_NEAR(line.Y2(), 870, 1e-3);
    EXPECT_NEAR(shape.Left(), 585, 1e-3);
    EXPECT_NEAR(shape.Height(), 174, 1e-3);
}

}  // namespace
}  // namespace tavrolo::testing
