#pragma once

#include "engine/scene/Behaviour.h"

namespace engine
{

/// Keeps its object turned like the main camera, so that its xy plane lies flat on the screen.
class Billboard : public Behaviour
{
private:
    void OnLateUpdate() override;
};

} // namespace engine
