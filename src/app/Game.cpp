/*
 * Builds the engine's objects, fills the registries, loads the scene and then drives one frame at
 * a time. Game keeps its state in a single Engine, which each method reaches through `engine_`.
 * Step and the loading half of the constructor run inside LoggingDataErrors, so a DataError from
 * either is logged before the caller sees it. The order of calls in Advance is the order of the
 * frame, and a covering advertisement cuts that frame short.
 */
#include "app/Game.h"

#include "app/Registration.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Culture.h"
#include "engine/core/DataError.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/LogFile.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/storage/Assets.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Pointers.h"

namespace
{

/// A DataError ends the game. It goes on to the caller, and into the log, where a player is told to look.
void LoggingDataErrors(engine::LogFile& log, const engine::FunctionRef<void()>& action)
{
    try
    {
        action();
    }
    catch (const engine::DataError& error)
    {
        // The log is written first because the rethrow leaves the function. A bare `throw` passes
        // on the same exception object, and exceptions of other types go through unlogged.
        log.Write(engine::LogLevel::Error, error.what());
        throw;
    }
}

} // namespace

/// In the order of construction: each may use those above it, and the scene, which uses them all, goes first.
struct Game::Engine
{
    // Members are constructed in the order of their declaration, whatever the order of this list.
    // Application is filled in the body, after Scene has been constructed, so no member's
    // constructor can read these values from it.
    explicit Engine(const GameSetup& setup)
        : Log(setup.DataDirectory / "game.log"), Culture(setup.CultureName), Random(setup.Seed),
          Assets(setup.AssetDirectories), SaveStore(setup.DataDirectory, setup.AfterSaveStep),
          Preferences(setup.DataDirectory), Services(setup.Services), Jobs(setup.Jobs)
    {
        Application.ProductName = "Sector Ten";
        Application.Identifier = "com.example.sectorten";
        Application.Host = setup.Host;
        Application.IsDeveloper = setup.IsDeveloper;
    }

    engine::LogFile Log;
    engine::Application Application;
    engine::Culture Culture;
    engine::Screen Screen;
    engine::Time Time;
    engine::Random Random;
    engine::Assets Assets;
    engine::SaveStore SaveStore;
    engine::Preferences Preferences;
    engine::Services Services;
    engine::ecs::Jobs Jobs;
    engine::ecs::World World;
    engine::Tweens Tweens;
    engine::Audio Audio;
    engine::Pointers Pointers;
    engine::ComponentTypes Types;
    engine::Scene Scene;
};

Game::Game(const GameSetup& setup) : engine_(std::make_unique<Engine>(setup))
{
    LoggingDataErrors(engine_->Log, [&] {
        // Layers, components, enumerations and systems must be known before Load, since the scene
        // file refers to them by name.
        RegisterSceneVocabulary(engine_->Types, engine_->Scene);
        RegisterEnumerations();
        RegisterSystems(engine_->World);
        engine_->Scene.Load(setup.ScenePath);
    });
}

Game::~Game()
{
    // The engine's objects still exist here, as `engine_` is destroyed only after this body. If
    // the constructor throws, the destructor does not run and no quit notice is sent.
    engine_->Scene.SendQuit();
}

void Game::Step(float realSeconds)
{
    LoggingDataErrors(engine_->Log, [&] { Advance(realSeconds); });
}

void Game::Advance(float realSeconds)
{
    Engine& the = *engine_;
    // Comes first, because the deltas read further down belong to the frame that it begins.
    the.Time.BeginFrame(realSeconds);
    the.Scene.StartBehaviours();
    the.Services.Update(the.Time.UnscaledDelta());
    the.Pointers.Dispatch();
    // Services and pointers have had their turn by now, so they go on while an advertisement
    // covers the game. The audio is told in both cases, which also lifts the suspension on the
    // first uncovered frame.
    const bool isSuspended = the.Services.Advertisements->IsCoveringGame();
    the.Audio.IsSuspended = isSuspended;
    if (isSuspended)
        return;

    // From here to EndFrame nothing runs in a covered frame: no updates, tweens, routines, systems
    // or animation.
    engine::Physics::SendTriggerEvents();
    the.Scene.Update();
    the.Tweens.Step();
    the.Scene.StepRoutines();
    the.World.Update(the.Time.Delta());
    the.Scene.LateUpdate();
    engine::Animator::StepAll(the.Time.Delta());
    engine::ParticleSystem::StepAll(the.Time.Delta());
    // Audio advances by the unscaled delta, unlike the world, the animators and the particles
    // above.
    the.Audio.Advance(the.Time.UnscaledDelta());
    the.Scene.EndFrame();
}

void Game::SetPaused(bool isPaused)
{
    engine_->Scene.SendPause(isPaused);
}

void Game::SetFocus(bool hasFocus)
{
    engine_->Scene.SendFocus(hasFocus);
}
