#pragma once

#include "engine/core/Application.h"
#include "engine/ecs/Jobs.h"
#include "engine/services/ServiceSetup.h"
#include "engine/storage/Files.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// Everything that the game takes from outside, so that a test can run it as well as a window can.
struct GameSetup
{
    /// Searched in order.
    std::vector<std::filesystem::path> AssetDirectories;
    /// Holds the progress, the preferences and the log.
    std::filesystem::path DataDirectory;
    std::string ScenePath = "scenes/main.json";
    std::uint64_t Seed = 1;
    bool IsDeveloper = false;
    /// A locale name such as "de_DE", or empty for the device's.
    std::string CultureName;
    engine::Device Host;
    engine::ServiceSetup Services;
    engine::ecs::JobSettings Jobs;
    /// Runs between the steps of every write of the progress, so that a test can kill the game at each of them.
    engine::WriteObserver AfterSaveStep;
};

/// The whole game without a window: it owns the engine's objects, loads the scene and steps it frame by frame.
/// Bad assets throw a DataError, from the constructor or from one of the first steps, and write it to the log too.
class Game
{
public:
    explicit Game(const GameSetup& setup);
    /// Sends the quit notice first.
    ~Game();

    /// One frame, `realSeconds` after the last.
    void Step(float realSeconds);

    void SetPaused(bool isPaused);
    void SetFocus(bool hasFocus);

private:
    struct Engine;

    void Advance(float realSeconds);

    std::unique_ptr<Engine> engine_;
};
