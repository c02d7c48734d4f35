#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/GameSetting.h"

#include <string>

namespace OrvaneBase
{

/// Holds the settings in a scene whose game has no manager of its own.
class GameManager : public engine::Behaviour
{
public:
    engine::Asset<GameSetting> settings;

private:
    std::string currentAdID = "local";

    BOOST_DESCRIBE_CLASS(GameManager, (), (settings), (), ())
};

} // namespace OrvaneBase
