#include "engine/backend/Mixer.h"
#include "engine/audio/AudioSource.h"
#include "support/engine/SceneTest.h"
#include "support/engine/TestSounds.h"

#include <cstdlib>

using namespace engine;
using namespace testing;

namespace
{

constexpr auto Extensible = TestSoundFormat::Extensible;

class MixerTest : public SceneTest
{
protected:
    // A device that plays nothing, and is there on any machine; and the launch's check, as the game is handed it.
    MixerTest()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        application.Host.DecodeSound = Mixer::Decode;
    }

    /// Whether the mixer decodes the sound, as it does the first time that the sound plays.
    bool Plays(const TestSoundFormat& format)
    {
        files.Write("sound.wav", TestSound(format, 100));
        AudioSource& source = scene.Create("Speaker").AddComponent<AudioSource>();
        source.Clip = std::make_shared<AudioClip>(AudioClip{"sound.wav", 1});
        source.Play();
        bool isDecoded = true;
        try
        {
            Mixer().Update();
        }
        catch (const DataError&)
        {
            isDecoded = false;
        }
        source.Object().DestroyNow();
        return isDecoded;
    }

    static bool PassesTheLoadCheck()
    {
        try
        {
            AudioClip::Load("sound.wav");
            return true;
        }
        catch (const DataError&)
        {
            return false;
        }
    }
};

/// What the check passes plays; what it refuses for want of a decoder, the mixer could not play either.
TEST_F(MixerTest, TheLoadCheckPassesWhatTheMixerPlaysAndRefusesWhatItCannot)
{
    const std::pair<TestSoundFormat, bool> cases[] = {
        {{}, true},
        {{.Channels = 2, .Bits = 8}, true},
        {{.Bits = 24}, true},
        {{.Channels = 2, .Bits = 32}, true},
        {{.Encoding = Extensible}, true},
        {{.Encoding = Extensible, .Channels = 2, .Bits = 24, .ValidBits = 20, .ChannelMask = 3}, true},
        {{.Encoding = Extensible, .Bits = 32, .ValidBits = 24}, true},
        {{.Encoding = Extensible, .Bits = 8, .ValidBits = 8}, true},
        {{.Encoding = 3, .Bits = 32}, true},
        {{.Encoding = Extensible, .Bits = 32, .ValidBits = 32, .Subformat = 3}, true},
        {{.Encoding = 3, .Bits = 64}, false},
        {{.Bits = 12}, false},
        {{.Encoding = Extensible, .Bits = 12, .ValidBits = 12}, false},
        {{.Encoding = Extensible, .Bits = 64, .ValidBits = 64, .Subformat = 3}, false},
        {{.Encoding = Extensible, .IsStandardFamily = false}, false},
        {{.Encoding = Extensible, .ExtensionBytes = 10}, false},
        {{.Encoding = Extensible, .ChunkBytes = 18}, false},
        // The header's size ends the file before its format, before its samples, or short of their end.
        {{.RiffBytes = 4}, false},
        {{.RiffBytes = 28}, false},
        {{.RiffBytes = 36}, true},
        // Past some four million samples a second, the mixer cannot bring a sound to its own rate.
        {{.Rate = 1, .Bits = 8}, true},
        {{.Rate = 192'000, .Bits = 8}, true},
        {{.Rate = 4'194'303, .Bits = 8}, false},
        {{.Rate = 2'147'483'647, .Bits = 8}, false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index)
    {
        SCOPED_TRACE(Message() << "case " << index);
        const auto& [format, canPlay] = cases[index];
        EXPECT_EQ(Plays(format), canPlay);
        EXPECT_EQ(PassesTheLoadCheck(), canPlay);
    }
}

} // namespace
