#include "support/game/HeadlessGame.h"

#include "engine/core/Math.h"

HeadlessGame::HeadlessGame()
{
    Setup.AssetDirectories = {Overlay.Path(), BuiltAssetDirectory()};
    Setup.DataDirectory = Data.Path();
    Setup.CultureName = "en_US";
}

void HeadlessGame::Launch()
{
    game_.emplace(Setup);
    Step();
}

void HeadlessGame::Run(float seconds)
{
    for (int frames = engine::RoundToInt(seconds / FrameSeconds); frames > 0; --frames)
        Step();
}

bool HeadlessGame::RunUntil(const engine::FunctionRef<bool()>& isDone, float limitSeconds)
{
    for (int frames = engine::RoundToInt(limitSeconds / FrameSeconds); frames > 0 && !isDone(); --frames)
        Step();
    return isDone();
}
