#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Pointers.h"
#include "support/engine/TestFiles.h"
#include "support/engine/TestLog.h"

#include <gmock/gmock.h>

/// An empty scene with a clock, for tests of components that need no more of the game. Files written to `files` are
/// assets, and hide the built ones of the same name.
class SceneTest : public testing::Test
{
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    /// Loads a scene of these objects, given as JSON with commas between them.
    void Load(std::string_view objects)
    {
        files.Write("test_scene.json", "{\"Objects\": [" + std::string(objects) + "]}");
        scene.Load("test_scene.json");
    }

    void Step(float seconds = FrameSeconds)
    {
        time.BeginFrame(seconds);
        scene.Update();
        tweens.Step();
        MidFrame();
        scene.StepRoutines();
        scene.LateUpdate();
        scene.EndFrame();
    }

    void Run(float seconds)
    {
        for (int frames = engine::RoundToInt(seconds / FrameSeconds); frames > 0; --frames)
            Step();
    }

    /// Where a fixture steps the piece of the engine that it is about.
    virtual void MidFrame() {}

    TempDirectory files;
    engine::Application application;
    engine::Culture culture{"en_US"};
    engine::Screen screen;
    engine::Time time;
    engine::Random random;
    engine::Assets assets{{files.Path(), BuiltAssetDirectory()}};
    engine::Tweens tweens;
    engine::Audio audio;
    engine::Pointers pointers;
    engine::ComponentTypes types;
    engine::Scene scene;
};
