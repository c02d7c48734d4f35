#pragma once

#include "engine/backend/Gl.h"

namespace engine
{

/// Where the world is drawn: a multisampled picture that is then copied to the window, or the window itself where
/// smooth edges would cost too much.
class WorldTarget
{
public:
    WorldTarget();

    /// Directs drawing here, and clears.
    void Begin(glm::ivec2 size, Color background);
    /// Leaves the picture in the window, and directs drawing there.
    void End() const;

private:
    /// Says whether a multisampled picture of the present size could be made, and the window takes it.
    bool Allocate();
    void CopyToWindow() const;

    glm::ivec2 size_;
    bool isSetUp_ = false;
    bool isMultisampled_ = false;
    gl::Name framebuffer_;
    gl::Name color_;
    gl::Name depth_;
};

} // namespace engine
