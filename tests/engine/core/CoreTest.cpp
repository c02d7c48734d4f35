/*
 * Pins down the edge cases of the engine's basic tools: rotations, rounding, random ranges, frame
 * time, handles, reflection and the log file. Each test stands alone and builds what it needs; the
 * two described structs serve only the reflection test.
 */
#include "engine/core/Handle.h"
#include "engine/core/LogFile.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "support/engine/TestFiles.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

using namespace engine;
using testing::ElementsAre;

namespace
{

struct Base
{
    int Inherited = 1;
    static constexpr int InheritedLimit = 10;

    // Static and ordinary fields share one list here, so telling them apart is left to the
    // visiting functions.
    BOOST_DESCRIBE_CLASS(Base, (), (Inherited, InheritedLimit), (), ())
};

struct Derived : Base
{
    float Own = 2;
    static constexpr float OwnLimit = 20;

    BOOST_DESCRIBE_CLASS(Derived, (Base), (Own, OwnLimit), (), ())
};

} // namespace

TEST(Math, EulerAnglesSurviveTheRoundTrip)
{
    // Angles must come back within 0 to 360, so 350 may not turn into -10. At a pitch of 90, yaw
    // and roll turn about the same axis, and the split has to come out as 40 and 0.
    for (const Vec3& angles : {Vec3(0, 0, 0), Vec3(52, 0, 0), Vec3(10, 200, 30), Vec3(0, 180, 350), Vec3(90, 40, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x << " " << angles.y;
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * WorldForward, WorldRight), 1e-6f);
}

TEST(Math, LookRotationFacesAnyDirectionAndRefusesNone)
{
    // The directions need not have unit length. The last two run along the world's up axis, where
    // up cannot serve to fix the roll.
    for (const Vec3& direction : {Vec3(1, 2, 3), Vec3(0, 0, -1), Vec3(0, 5, 0), Vec3(0, -1, 0)})
        EXPECT_LT(glm::distance(LookRotation(direction).value() * WorldForward, glm::normalize(direction)), 1e-5f);
    EXPECT_FALSE(LookRotation({}));
}

TEST(Math, WholeNumbersRoundToEvenAndNeverOverflow)
{
    // A half goes to the even neighbour: 12.5 down to 12, but 13.5 up to 14.
    EXPECT_EQ(RoundToInt(12.5f), 12);
    EXPECT_EQ(RoundToInt(13.5f), 14);
    EXPECT_EQ(RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(FloorToInt(NAN), 0);
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
}

TEST(Random, FloatsIncludeTheirTopAndIntegersExcludeIt)
{
    Random random;
    // Queues the next three draws as fractions of the range; later draws are random again. The
    // last 1 would land on 6, which a range of integers excludes, so it gives 5.
    random.Dictate({0, 1, 1});
    EXPECT_EQ(random.Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(random.Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(random.Range(1, 6), 5);

    std::set<int> seen;
    // With even odds, the chance that 200 draws miss one of the five values is about 5 * 0.8^200,
    // far below one in a billion.
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Range(1, 6));
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST(Time, AStallCountsAsOneLongFrame)
{
    Time time;
    time.Scale = 0.5f;
    // The 30 seconds are cut to the longest frame before the scale applies, so Delta is half of
    // that limit and not 15.
    time.BeginFrame(30);
    EXPECT_EQ(time.UnscaledDelta(), Time::LongestFrame);
    EXPECT_EQ(time.Delta(), Time::LongestFrame / 2);
}

TEST(Handle, StaysNullWhenItsPlaceIsTakenAgain)
{
    auto first = std::make_unique<Referent>();
    const Handle<Referent> handle = first.get();
    const int place = first->InstanceNumber();
    first.reset();

    const Referent second;
    // The test proves something only if the number really is used again: a handle that compared
    // numbers alone would now point to the second object.
    ASSERT_EQ(second.InstanceNumber(), place);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->IsAlive(), std::logic_error);
}

TEST(Reflection, StaticFieldsAreVisitedApartFromTheFieldsOfAnObjectBasesIncluded)
{
    std::vector<std::string> fields;
    std::vector<double> values;
    const Derived object;
    ForEachField(object, [&](std::string_view name, auto value) {
        fields.emplace_back(name);
        values.push_back(value);
    });
    ForEachStaticField<Derived>([&](std::string_view name, auto value) {
        fields.emplace_back(name);
        values.push_back(value);
    });
    // A base's fields come before those of the class derived from it, in both visits.
    EXPECT_THAT(fields, ElementsAre("Inherited", "Own", "InheritedLimit", "OwnLimit"));
    EXPECT_THAT(values, ElementsAre(1, 2, 10, 20));
}

TEST(LogFile, KeepsTheNewestLinesWithinItsLimit)
{
    constexpr std::size_t Limit = 100;
    const TempDirectory directory;
    const LogFile file(directory.Path() / "game.log", Limit);
    // Even without any prefix these lines come to 4390 bytes, so old ones have to be dropped many
    // times over.
    for (int line = 0; line < 500; ++line)
        Log::Info("line {}", line);

    // The log is still open here, so each line must have reached the disk when it was written.
    EXPECT_THAT(directory.Read("game.log"), testing::EndsWith("line 499\n"));
    EXPECT_LE(directory.Read("game.log").size() + directory.Read("game.log.1").size(), 2 * Limit);
}
