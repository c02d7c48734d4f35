#include "app/Game.h"
#include "app/Options.h"
#include "engine/backend/Directories.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/Mixer.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <random>

namespace
{

constexpr int UsageStatus = 2;

/// A directory where a store's file stands can be neither replaced nor set aside, so the game would keep nothing.
void ExpectNoDirectoryAsStore(const std::filesystem::path& directory)
{
    for (const char* name : {engine::SaveStore::FileName, engine::Preferences::FileName})
        if (const std::filesystem::path file = directory / name;
            std::filesystem::is_directory(std::filesystem::symlink_status(file)))
            throw UsageError(
                fmt::format("{}: {}", file.string(), std::make_error_code(std::errc::is_a_directory).message()));
}

/// Makes the directory if need be. One that can't hold files, or that may not be written, is refused, as the game would
/// play on and keep nothing. `named` opens the message.
std::filesystem::path PrepareDataDirectory(const std::filesystem::path& directory, const std::string& named)
{
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (!failure && !std::filesystem::is_directory(directory))
        failure = std::make_error_code(std::errc::not_a_directory);
    try
    {
        if (!failure)
            engine::ExpectWritableDirectory(directory);
    }
    catch (const std::system_error& error)
    {
        failure = error.code();
    }
    if (failure)
        throw UsageError(fmt::format("{}: {}", named, failure.message()));
    ExpectNoDirectoryAsStore(directory);
    return directory;
}

std::filesystem::path DataDirectoryFor(const Options& options)
{
    if (options.DataDirectory)
        return PrepareDataDirectory(*options.DataDirectory, "--data-dir " + options.DataDirectory->string());
    std::filesystem::path directory;
    try
    {
        directory = engine::UserDirectory("sector-ten");
    }
    catch (const std::runtime_error& error)
    {
        throw UsageError(error.what());
    }
    return PrepareDataDirectory(directory, directory.string());
}

GameSetup SetupFor(const Options& options)
{
    GameSetup setup;
    setup.AssetDirectories = {engine::ExecutableDirectory() / "assets"};
    setup.DataDirectory = DataDirectoryFor(options);
    setup.Seed = std::random_device()();
    setup.IsDeveloper = options.IsDeveloper;
    setup.Host.OpenUrl = engine::Window::OpenUrl;
    setup.Host.DecodeSound = engine::Mixer::Decode;
    return setup;
}

void Play(const Options& options)
{
    GameSetup setup = SetupFor(options);
    const engine::Display display;
    // The graphics driver takes as long to wake as the scene takes to load, and neither needs the other.
    auto loading = std::async(std::launch::async, [setup = std::move(setup)] { return std::make_unique<Game>(setup); });
    engine::Window window(display, "Sector Ten", options.WindowSize);
    const std::unique_ptr<Game> game = loading.get();
    engine::FrameLoop(window, {.Step = [&](float seconds) { game->Step(seconds); },
                               .SetPaused = [&](bool isPaused) { game->SetPaused(isPaused); },
                               .SetFocus = [&](bool hasFocus) { game->SetFocus(hasFocus); }})
        .Run();
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        const Options options = Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.WantsHelp)
            fmt::print("{}", Options::Usage());
        else
            Play(options);
        return EXIT_SUCCESS;
    }
    catch (const UsageError& error)
    {
        fmt::print(stderr, "sector-ten: {}\n{}", error.what(), Options::Usage());
        return UsageStatus;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "sector-ten: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
