/*
 * Reads the game's sound files as raw samples and checks their loudness, their ends and that no
 * two effects are alike. SamplesOf strips the header, and PeakOf and MeanStepOf reduce the samples
 * to the figures that are compared.
 */
#include "support/game/ScreenTest.h"

#include <algorithm>
#include <cstring>
#include <set>

using namespace engine;

namespace
{

using SoundClipsTest = ScreenTest;
using Samples = std::vector<std::int16_t>;

constexpr int FullScale = 32767;

/// The build writes 16-bit mono with the plain header.
Samples SamplesOf(const Asset<AudioClip>& clip)
{
    constexpr std::size_t HeaderBytes = 44;
    const std::string file = Assets::Get().ReadFile(clip->Path);
    // The subtraction is unsigned, so the file must be at least as long as its header.
    Samples samples((file.size() - HeaderBytes) / sizeof(std::int16_t));
    std::memcpy(samples.data(), file.data() + HeaderBytes, samples.size() * sizeof(std::int16_t));
    return samples;
}

int PeakOf(const Samples& samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negation happens in int, so the lowest sample, -32768, gives 32768 and counts as clipped.
    return std::max<int>(-lowest, highest);
}

double MeanStepOf(const Samples& samples)
{
    double sum = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        sum += std::abs(samples[i] - samples[i - 1]);
    return sum / samples.size();
}

TEST_F(SoundClipsTest, EffectsAreDistinctAudibleUnclippedAndStartAndEndOnSilence)
{
    std::set<Samples> heard;
    for (const Asset<AudioClip>& clip : Sounds().SFX_Clips)
    {
        SCOPED_TRACE(clip->Path);
        const Samples samples = SamplesOf(clip);
        // Compares whole recordings, so the same sound under two paths fails.
        EXPECT_TRUE(heard.insert(samples).second);
        EXPECT_GT(PeakOf(samples), FullScale / 4);
        EXPECT_LT(PeakOf(samples), FullScale);
        EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), FullScale / 100);
    }
    // Expects one clip per sound type, with Explosion as the last; a type added after it changes
    // this count.
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(SfxType::Explosion) + 1);
}

TEST_F(SoundClipsTest, LoopsJoinWithoutAClick)
{
    for (const Asset<AudioClip>& clip :
         {Sounds().BGM_Clips[0], Sounds().BGM_Clips[1], Sounds().Audio_FlameThrower->Clip})
    {
        SCOPED_TRACE(clip->Path);
        const Samples samples = SamplesOf(clip);
        EXPECT_LT(PeakOf(samples), FullScale);
        // The jump from the end back to the start is judged by the clip's own movement: with a
        // mean step of 100 it must stay below 200.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 2 * MeanStepOf(samples));
    }
}

} // namespace
