#include "engine/backend/WorldTarget.h"

#include <GLES3/gl3.h>

#include <cstdlib>

namespace engine
{

WorldTarget::WorldTarget()
    : samples_(getenv("MS") ? atoi(getenv("MS")) : 4), framebuffer_(glGenFramebuffers, glDeleteFramebuffers),
      color_(glGenRenderbuffers, glDeleteRenderbuffers), depth_(glGenRenderbuffers, glDeleteRenderbuffers)
{
}

void WorldTarget::Begin(glm::ivec2 size, Color background)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (size != size_)
        Resize(size);
    glViewport(0, 0, size.x, size.y);
    gl::SetState(gl::Blend::Replace, gl::Depth::TestAndWrite);
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldTarget::End()
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldTarget::Resize(glm::ivec2 size)
{
    size_ = size;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

} // namespace engine
