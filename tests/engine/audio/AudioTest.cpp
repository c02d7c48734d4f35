#include "support/engine/SceneTest.h"

using namespace engine;
using namespace testing;

namespace
{

class SoundTest : public SceneTest
{
protected:
    SoundTest() { source.Clip = clip; }

    void MidFrame() override { audio.Advance(time.UnscaledDelta()); }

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
    Run(5);
    EXPECT_TRUE(source.IsPlaying());
    audio.IsSuspended = false;
    Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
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
    ASSERT_THAT(audio.Voices(), ElementsAre(Field(&Voice::IsOneShot, true), Field(&Voice::IsOneShot, false)));

    source.Volume = 0.5f;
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
    EXPECT_FLOAT_EQ(AudioClip::Load("sounds/pistol.wav").Seconds, (whole.size() - HeaderBytes) / BytesPerSecond);

    files.Write("cut.wav", whole.substr(0, whole.size() / 2));
    files.Write("headless.wav", whole.substr(0, 30));
    files.Write("text.wav", "not a sound at all");
    for (const std::string path : {"missing.wav", "cut.wav", "headless.wav", "text.wav"})
        EXPECT_THAT([&] { AudioClip::Load(path); }, ThrowsMessage<DataError>(HasSubstr(path)));
}

} // namespace
