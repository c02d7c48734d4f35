#pragma once

#include <filesystem>
#include <string>

/// Runs the bakers over a scene file among the assets and writes the entities to `output`, for the game to stream in.
/// Throws a DataError, with the object's path, for a scene that can't be baked.
void BakeBattleScene(const std::string& scenePath, const std::filesystem::path& output);
