/*
 * Covers sound in two halves. The first plays a source and looks at the voices it leaves in the
 * shared audio state, with no device involved. The second loads WAV files, some whole and some
 * damaged byte by byte, and expects either the right length or a DataError that names the file and
 * the problem.
 */
#include "support/engine/SceneTest.h"
#include "support/engine/TestSounds.h"

using namespace engine;
using namespace testing;

namespace
{

class SoundTest : public SceneTest
{
protected:
    SoundTest() { source.Clip = clip; }

    // Voices age by unscaled time, so a game whose time scale is 0 still hears its sounds end.
    void MidFrame() override { audio.Advance(time.UnscaledDelta()); }

    // The name and the length of one second are given directly, so no file has to exist.
    const Asset<AudioClip> clip = std::make_shared<AudioClip>(AudioClip{"beep.wav", 1});
    AudioSource& source = scene.Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(SoundTest, AClipEndsOnRealTimeAndALoopOnlyWithItsSource)
{
    time.Scale = 0;
    source.Play();
    Run(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    audio.IsSuspended = true;
    // Suspended time does not count: the clip has had 0.9 seconds before and after these five, and
    // the next 0.2 bring it to 1.1, past its end.
    Run(5);
    EXPECT_TRUE(source.IsPlaying());
    audio.IsSuspended = false;
    Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    // Three lengths of the clip pass and it still plays; what ends a loop here is the destruction
    // of its object.
    Run(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().DestroyNow();
    EXPECT_THAT(audio.Voices(), IsEmpty());
}

TEST_F(SoundTest, PlayStartsOverUnderTheOneShotsWhichFollowVolumeAndMute)
{
    source.Play();
    source.PlayOneShot(clip, 0.5f);
    source.Play();
    // The second Play replaced the first one's voice and left the one-shot alone. The new voice
    // goes to the back, so the one-shot is now at index 0.
    ASSERT_THAT(audio.Voices(), ElementsAre(Field(&Voice::IsOneShot, true), Field(&Voice::IsOneShot, false)));

    source.Volume = 0.5f;
    // The one-shot's own 0.5 times the source's 0.5, though the source's volume was set after the
    // sound began.
    EXPECT_EQ(audio.VolumeOf(audio.Voices()[0]), 0.25f);
    audio.IsMuted = true;
    EXPECT_EQ(audio.VolumeOf(audio.Voices()[0]), 0);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundTest, AFileIsMeasuredAndABadOneNamed)
{
    constexpr std::size_t HeaderBytes = 44;
    constexpr float BytesPerSecond = 44100 * 2;
    const std::string whole = assets.ReadFile("sounds/pistol.wav");
    // One channel of 16 bits at 44100 samples a second: 88244 bytes, for example, would be (88244
    // - 44) / 88200 = 1 second.
    EXPECT_FLOAT_EQ(AudioClip::Load("sounds/pistol.wav").Seconds, (whole.size() - HeaderBytes) / BytesPerSecond);

    // Here the header is whole but promises more samples than follow; the next file stops inside
    // the format chunk.
    files.Write("cut.wav", whole.substr(0, whole.size() / 2));
    files.Write("headless.wav", whole.substr(0, 30));
    files.Write("text.wav", "not a sound at all");
    for (const std::string path : {"missing.wav", "cut.wav", "headless.wav", "text.wav"})
        EXPECT_THAT([&] { AudioClip::Load(path); }, ThrowsMessage<DataError>(HasSubstr(path)));
}

/// Damage to the format that a player would otherwise meet only on the sound's first play.
TEST_F(SoundTest, AFileThatCouldNotBePlayedIsRefusedOnLoading)
{
    // Hides the matcher of the same name within this test. Offset counts from the start of the
    // file, and Problem is the text expected after the file's name.
    struct Field
    {
        std::size_t Offset;
        std::size_t Bytes;
        std::uint32_t Value;
        std::string Problem;
    };
    // Each row spoils one field of a sound in 16-bit mono, so some values are wrong only beside
    // the others: 4 bytes a frame where one channel of 16 bits makes 2, or 101 bytes of samples,
    // which is no whole number of frames.
    const Field fields[] = {
        {20, 2, 2, "format 2"},
        {20, 2, 3, "16 bits a sample, where a sound in floating point has 32"},
        {22, 2, 0, "0 channels"},
        {22, 2, 6, "6 channels"},
        {24, 4, 0, "no samples a second"},
        {28, 4, 44100, "44100 bytes a second"},
        {32, 2, 4, "4 bytes a frame"},
        {34, 2, 52752, "52752 bits a sample"},
        {34, 2, 12, "12 bits a sample"},
        {16, 4, 14, "its format is cut short"},
        {40, 4, 0, "0 bytes of samples"},
        {40, 4, 101, "101 bytes of samples"},
    };
    const std::string whole = assets.ReadFile("sounds/pistol.wav");
    for (const Field& field : fields)
    {
        // Starting from the whole file each time keeps the damage of one row out of the next.
        std::string damaged = whole;
        // WAV numbers are stored lowest byte first: 52752 is 206 * 256 + 16, so it is written as
        // 16, then 206.
        for (std::size_t byte = 0; byte < field.Bytes; ++byte)
            damaged[field.Offset + byte] = static_cast<char>(field.Value >> (8 * byte));
        files.Write("damaged.wav", damaged);
        EXPECT_THAT([&] { AudioClip::Load("damaged.wav"); },
                    ThrowsMessage<DataError>(HasSubstr("damaged.wav: " + field.Problem)));
    }
}

/// The extended format chunk that some editors write even for plain samples: it is read by the encoding it holds.
TEST_F(SoundTest, AnExtensibleFileIsReadByItsSubformat)
{
    constexpr auto Extensible = TestSoundFormat::Extensible;
    constexpr std::uint32_t Frames = 22050;
    // An empty problem means that the file must load. Bits is the room a sample takes and
    // ValidBits the part in use, so 20 in 24 is accepted, while a 12-bit sample is refused even
    // with all its bits in use.
    const std::pair<TestSoundFormat, std::string> cases[] = {
        {{.Encoding = Extensible}, ""},
        {{.Encoding = Extensible, .Channels = 2, .Bits = 24, .ValidBits = 20, .ChannelMask = 3}, ""},
        {{.Encoding = Extensible, .Bits = 32, .ValidBits = 24}, ""},
        {{.Encoding = Extensible, .Bits = 8, .ValidBits = 8}, ""},
        {{.Encoding = Extensible, .Bits = 32, .ValidBits = 32, .Subformat = 3}, ""},
        {{.Encoding = Extensible, .Bits = 64, .ValidBits = 64, .Subformat = 3}, "64 bits a sample"},
        {{.Encoding = Extensible, .Subformat = 2}, "format 65534 holding format 2"},
        {{.Encoding = Extensible, .IsStandardFamily = false},
         "format 65534 holding a subformat of no standard encoding"},
        {{.Encoding = Extensible, .ExtensionBytes = 10}, "its format is cut short"},
        {{.Encoding = Extensible, .ChunkBytes = 18}, "its format is cut short"},
        {{.Encoding = Extensible, .Channels = 3}, "3 channels"},
        {{.Encoding = Extensible, .Bits = 12, .ValidBits = 12}, "12 bits a sample"},
    };
    for (const auto& [format, problem] : cases)
    {
        SCOPED_TRACE(problem);
        files.Write("extended.wav", TestSound(format, Frames));
        if (problem.empty())
            EXPECT_FLOAT_EQ(AudioClip::Load("extended.wav").Seconds, static_cast<float>(Frames) / format.Rate);
        else
            EXPECT_THAT([&] { AudioClip::Load("extended.wav"); },
                        ThrowsMessage<DataError>(HasSubstr("extended.wav: " + problem)));
    }
}

} // namespace
