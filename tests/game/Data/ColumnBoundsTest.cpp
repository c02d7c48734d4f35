#include "game/Data/ColumnBounds.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace OrvaneGame;

namespace
{

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The reader of the table file lets neither through; the bounds refuse them without it.
TEST(ColumnBounds, NeitherNaNNorAnInfinityIsEverWithin)
{
    for (const ColumnBounds& bounds : {AtLeast(0), Above(0), Gold, Weight})
    {
        EXPECT_FALSE(bounds.Holds(NaN, bounds.Least, bounds.Most));
        EXPECT_FALSE(bounds.Holds(Infinity, bounds.Least, bounds.Most));
        EXPECT_FALSE(bounds.Holds(-Infinity, bounds.Least, bounds.Most));
    }
}

TEST(ColumnBounds, EachEndIsInsideUnlessExcluded)
{
    EXPECT_TRUE(Between(1, 4).Holds(1, 1, 4));
    EXPECT_TRUE(Between(1, 4).Holds(4, 1, 4));
    EXPECT_FALSE(Between(1, 4).Holds(4.5, 1, 4));
    EXPECT_FALSE(Above(0).Holds(0, 0, Infinity));
    EXPECT_TRUE(Above(0).Holds(1e-30, 0, Infinity));
    EXPECT_FALSE(AtLeast(0).Holds(-1e-30, 0, Infinity));
}

// A float cell holds the float nearest to what the table says: of 1.2 a little more, of 0.7 a little less.
TEST(ColumnBounds, AFloatCellMeetsEachEndAsAFloatWouldHoldIt)
{
    EXPECT_TRUE(Above(0).AtMost(1.2).Holds(1.2f, 0, 1.2));
    EXPECT_FALSE(Above(0).AtMost(1.2).Holds(std::nextafter(1.2f, 2.0f), 0, 1.2));
    EXPECT_TRUE(Between(0.7, 1).Holds(0.7f, 0.7, 1));
    EXPECT_FALSE(Between(0.7, 1).Holds(std::nextafter(0.7f, 0.0f), 0.7, 1));
    EXPECT_FALSE(Above(0.7).Holds(0.7f, 0.7, Infinity));
    // An int cell meets them exactly.
    EXPECT_FALSE(Between(0, 2.5).Holds(3, 0, 2.5));
    EXPECT_TRUE(Between(0, 2.5).Holds(2, 0, 2.5));
}

TEST(ColumnBounds, SaysWhatIsExpectedWithTheValuesOfTheColumnsThatItNames)
{
    EXPECT_EQ(AtLeast(0).Expected(0, Infinity), "0 or more");
    EXPECT_EQ(Above(0).Expected(0, Infinity), "more than 0");
    EXPECT_EQ(Above(0).AtMost(599).Expected(0, 599), "more than 0 and at most 599");
    EXPECT_EQ(Between(0, 0.5).Expected(0, 0.5), "0 to 0.5");
    EXPECT_EQ(AtLeast(1).AtMostColumn("MAX_ZOMBIE_COUNT").Expected(1, 30), "1 to the row's MAX_ZOMBIE_COUNT, 30");
    EXPECT_EQ(SameAs("INDEX").Expected(2, 2), "2, the row's INDEX");
}
