#pragma once

#include "engine/backend/Gl.h"

#include <optional>

namespace engine
{

/// Where the world is drawn before it reaches the window with smooth edges.
class WorldTarget
{
public:
    WorldTarget();

    /// Directs drawing here, and clears.
    void Begin(glm::ivec2 size, Color background);
    /// Copies the picture to the window, and directs drawing there.
    void End();

private:
    void Resize(glm::ivec2 size);

    int samples_;
    glm::ivec2 size_;
    gl::Name framebuffer_;
    gl::Name color_;
    gl::Name depth_;
};

} // namespace engine
