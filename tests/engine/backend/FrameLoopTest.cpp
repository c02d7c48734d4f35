#include "engine/backend/FrameLoop.h"
#include "engine/audio/AudioSource.h"
#include "support/engine/SceneTest.h"

#include <cstdlib>

using namespace engine;
using namespace testing;

namespace
{

class FrameLoopTest : public SceneTest
{
protected:
    // A window and a device that show and play nothing, and are there on any machine.
    FrameLoopTest()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

/// The mixer and the painters run after the game's step, which logs its own errors: theirs end the game as well, and a
/// player who has no terminal must find them in the log.
TEST_F(FrameLoopTest, AnErrorFromTheMixerGoesToTheLogAsItEndsTheLoop)
{
    files.Write("noise.wav", "RIFF, but no sound");
    const Display display;
    Window window(display, "Frame loop", glm::ivec2(90, 160));
    AudioSource& source = scene.Create("Speaker").AddComponent<AudioSource>();
    source.Clip = std::make_shared<AudioClip>(AudioClip{"noise.wav", 1});
    FrameLoop loop(window, {.Step = [&](float) { source.Play(); }, .SetPaused = [](bool) {}, .SetFocus = [](bool) {}});
    EXPECT_THROW(loop.Run(), DataError);
    EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre(HasSubstr("noise.wav")));
}

} // namespace
