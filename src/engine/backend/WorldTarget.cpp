#include "engine/backend/WorldTarget.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <string_view>

namespace engine
{
namespace
{

/// Every OpenGL ES 3.0 has this many.
constexpr int Samples = 4;
/// Multisampling doubles the software rasteriser's work. One core keeps up with about this many pixels of a horde.
constexpr int SoftwarePixelsPerCore = 150'000;

bool CanAffordMultisampling(glm::ivec2 size)
{
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return !renderer.starts_with("llvmpipe") || size.x * size.y / SDL_GetCPUCount() <= SoftwarePixelsPerCore;
}

} // namespace

WorldTarget::WorldTarget()
    : framebuffer_(glGenFramebuffers, glDeleteFramebuffers), color_(glGenRenderbuffers, glDeleteRenderbuffers),
      depth_(glGenRenderbuffers, glDeleteRenderbuffers)
{
}

void WorldTarget::Begin(glm::ivec2 size, Color background)
{
    // Setting up takes several frames' time, so it waits until a size has lasted: a window that is opening or being
    // dragged larger shows its picture first.
    if (std::exchange(size_, size) != size)
        isSetUp_ = isMultisampled_ = false;
    else if (!std::exchange(isSetUp_, true))
        isMultisampled_ = CanAffordMultisampling(size) && Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, isMultisampled_ ? framebuffer_ : 0U);
    glViewport(0, 0, size.x, size.y);
    gl::SetState(gl::Blend::Replace, gl::Depth::TestAndWrite);
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldTarget::End() const
{
    if (isMultisampled_)
        CopyToWindow();
}

bool WorldTarget::Allocate()
{
    // The copy needs the window's own format.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    CopyToWindow();
    return glGetError() == GL_NO_ERROR;
}

void WorldTarget::CopyToWindow() const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
