#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its object turned like the main camera, so that its xy plane lies flat on the screen.
class Billboard : public engine::Behaviour
{
private:
    void OnUpdate() override;
};
