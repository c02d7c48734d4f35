#include "support/engine/TestSounds.h"
#include "support/game/Process.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>

namespace
{

/// The shipped executable, with a file for a loudspeaker.
class SoundOutputTest : public testing::Test
{
protected:
    /// Plays for a second of the lobby, and quits.
    void VisitLobby(const std::string& audioDriver)
    {
        constexpr std::size_t BytesPerSecond = 44100 * sizeof(std::int16_t);
        Process game({BinaryDirectory() / "sector-ten", "--data-dir", data.Path(), "--size", "90x160"},
                     {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=" + audioDriver,
                      "SDL_DISKAUDIOFILE=" + (data.Path() / "sound.raw").string()});
        // The advertisements start with the lobby, and load their first a moment later.
        ASSERT_TRUE(Eventually([&] { return data.Read("game.log").find("advertisements: load") != std::string::npos; }))
            << game.Output();
        if (const std::size_t before = data.Read("sound.raw").size(); audioDriver == "disk")
        {
            ASSERT_TRUE(Eventually([&] { return data.Read("sound.raw").size() > before + BytesPerSecond; }));
        }
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
    }

    /// From 0 to 1.
    float Peak() const
    {
        const std::string bytes = data.Read("sound.raw");
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        int peak = 0;
        for (const int sample : samples)
            peak = std::max(peak, std::abs(sample));
        return static_cast<float>(peak) / INT16_MAX;
    }

    TempDirectory data;
};

TEST_F(SoundOutputTest, IsAudibleWithTheSwitchOn)
{
    ASSERT_NO_FATAL_FAILURE(VisitLobby("disk"));
    EXPECT_GT(Peak(), 0.05f);
}

TEST_F(SoundOutputTest, IsSilentWithTheSwitchOff)
{
    data.Write("progress.json", R"({"SoundSwitch": false})");
    ASSERT_NO_FATAL_FAILURE(VisitLobby("disk"));
    EXPECT_EQ(Peak(), 0);
}

TEST_F(SoundOutputTest, TheGameRunsWithoutADevice)
{
    VisitLobby("none-such");
    EXPECT_NE(data.Read("game.log").find("Playing without sound"), std::string::npos);
}

/// The mixer decodes a sound when it first plays, which for this one is seconds into a run; the launch must refuse
/// what the mixer would, with or without a device, before a player has begun.
TEST_F(SoundOutputTest, ASoundThatTheMixerWouldRefuseEndsTheLaunchNamingIt)
{
    const std::pair<TestSoundFormat, std::string> sounds[] = {
        {{.RiffBytes = 28}, "Missing data chunk"},
        {{.Rate = 2'147'483'647, .Bits = 8}, "Source rate is too high"},
    };
    // A game of its own, since the executable takes its assets from beside itself.
    const TempDirectory copy;
    std::filesystem::copy(BinaryDirectory() / "sector-ten", copy.Path());
    std::filesystem::copy(BuiltAssetDirectory(), copy.Path() / "assets", std::filesystem::copy_options::recursive);
    for (const auto& [format, problem] : sounds)
        for (const std::string audioDriver : {"dummy", "none-such"})
        {
            SCOPED_TRACE(problem + " with the driver " + audioDriver);
            copy.Write("assets/sounds/zombie_spawn.wav", TestSound(format, 100));
            std::filesystem::remove(data.Path() / "game.log");
            Process game({copy.Path() / "sector-ten", "--data-dir", data.Path(), "--size", "90x160"},
                         {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=" + audioDriver});
            const std::string message = "sounds/zombie_spawn.wav: " + problem;
            EXPECT_EQ(game.Wait(), 1);
            EXPECT_THAT(game.Output(), testing::HasSubstr(message));
            EXPECT_THAT(data.Read("game.log"), testing::HasSubstr(message));
        }
}

} // namespace
