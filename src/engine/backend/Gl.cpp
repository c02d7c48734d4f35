/*
 * Wraps OpenGL ES objects in small classes that hold them through Name, which deletes them.
 * Program builds its shaders from asset files and throws when the driver rejects them, while
 * Texture and Geometry upload bytes. OpenGL works on whatever is bound, so uploads and draws bind
 * their own object first. The draws still rely on the program, texture and state that the caller
 * has chosen through Use, Bind and SetState. Both kinds of draw add to one counter.
 */
#include "engine/backend/Gl.h"

#include "engine/storage/Assets.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

namespace engine::gl
{
namespace
{

constexpr std::string_view ShaderPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::size_t LongestMessage = 1024;

int drawCallCount = 0;

struct FormatNames
{
    GLint Internal;
    GLenum Channels;
    GLenum Type;
    GLint Filter;
};

FormatNames NamesOf(PixelFormat format)
{
    // In the order of PixelFormat, whose value is the index. ES 3.0 doesn't promise linear
    // filtering of 32-bit floats, hence GL_NEAREST.
    constexpr std::array<FormatNames, 2> Formats{{
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR},
        {GL_RGBA32F, GL_RGBA, GL_FLOAT, GL_NEAREST},
    }};
    return Formats.at(static_cast<std::size_t>(format));
}

/// OpenGL takes an offset into a buffer in the guise of a pointer.
const GLvoid* AsPointer(std::size_t offset)
{
    return reinterpret_cast<const GLvoid*>(offset); // NOLINT(performance-no-int-to-ptr)
}

void AttachShader(GLuint program, GLenum stage, std::initializer_list<std::string> files)
{
    // The version directive must come before everything else in a shader, so no file may bring its
    // own.
    std::string source(ShaderPreamble);
    // Line numbers restart with each file, so the compiler's messages count within a file and not
    // through the joined source.
    for (const std::string& file : files)
        source += "#line 1\n" + Assets::Get().ReadFile(file);

    // Deleting an attached shader only marks it, so it lives on with the program after this
    // function returns. If compiling fails, it goes at once.
    const Name shader(glCreateShader(stage), [](int, const unsigned* name) { glDeleteShader(*name); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
    {
        // Zeroed, so the text is terminated even if the driver writes nothing. Longer messages are
        // cut to 1023 characters.
        std::array<char, LongestMessage> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw DataError(fmt::format("{}: {}", fmt::join(files, ", "), message.data()));
    }
    glAttachShader(program, shader);
}

void SetEnabled(GLenum capability, bool isEnabled)
{
    (isEnabled ? glEnable : glDisable)(capability);
}

} // namespace

Program::Program(std::initializer_list<std::string> vertexFiles, std::initializer_list<std::string> fragmentFiles)
    : name_(glCreateProgram(), [](int, const unsigned* name) { glDeleteProgram(*name); })
{
    // The name is already constructed here, so a throw from either stage or from linking still
    // deletes the program.
    AttachShader(name_, GL_VERTEX_SHADER, vertexFiles);
    AttachShader(name_, GL_FRAGMENT_SHADER, fragmentFiles);
    glLinkProgram(name_);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
    {
        std::array<char, LongestMessage> message{};
        glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
        throw DataError(fmt::format("{} with {}: {}", fmt::join(vertexFiles, ", "), fmt::join(fragmentFiles, ", "),
                                    message.data()));
    }
}

void Program::Use() const
{
    glUseProgram(name_);
}

void Program::Set(const char* uniform, int value) const
{
    // A uniform that the linker dropped as unused has location -1, which OpenGL silently ignores.
    glUniform1i(glGetUniformLocation(name_, uniform), value);
}

void Program::Set(const char* uniform, float value) const
{
    glUniform1f(glGetUniformLocation(name_, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const
{
    glUniform2f(glGetUniformLocation(name_, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const
{
    glUniform3f(glGetUniformLocation(name_, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Mat4& value) const
{
    // GL_FALSE means no transposing: the sixteen floats are read column after column.
    glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0][0]);
}

Texture::Texture(PixelFormat format, int width, int height, std::span<const std::byte> pixels)
    : name_(glGenTextures, glDeleteTextures), format_(format)
{
    const FormatNames names = NamesOf(format);
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, names.Filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, names.Filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Level 0 is enough, since neither filter reads mipmaps.
    glTexImage2D(GL_TEXTURE_2D, 0, names.Internal, width, height, 0, names.Channels, names.Type,
                 pixels.empty() ? nullptr : pixels.data());
}

void Texture::Bind() const
{
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::byte> pixels)
{
    const FormatNames names = NamesOf(format_);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, names.Channels, names.Type, pixels.data());
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes)
    : array_(glGenVertexArrays, glDeleteVertexArrays), vertices_(glGenBuffers, glDeleteBuffers),
      indices_(glGenBuffers, glDeleteBuffers)
{
    constexpr std::array<GLenum, 3> Types{GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    // The vertex array records the index buffer and, for each attribute, the buffer bound when its
    // pointer is set. All three must therefore be bound before the loop, and later draws need only
    // the array.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes)
    {
        glEnableVertexAttribArray(location);
        // Fractions are normalised, so a byte of 255 reaches the shader as 1.0, while a signed
        // byte of -128 stays -128.0.
        glVertexAttribPointer(location++, attribute.Count, Types.at(attribute.Type),
                              attribute.Type == Attribute::Fractions, static_cast<GLsizei>(stride),
                              AsPointer(attribute.Offset));
    }
}

void Geometry::SetVertices(std::span<const std::byte> vertices)
{
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // New storage under the same buffer name, so the attributes set up in the constructor still
    // point at it.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices)
{
    // The index buffer binding belongs to the vertex array. Without this line the upload would
    // replace the indices of whichever geometry was bound last.
    glBindVertexArray(array_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::DrawVertices(std::size_t first, std::size_t count) const
{
    glBindVertexArray(array_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++drawCallCount;
}

void Geometry::DrawIndices(std::size_t first, std::size_t count, std::size_t instances) const
{
    glBindVertexArray(array_);
    // OpenGL wants the start in bytes, so a `first` of 6 becomes an offset of 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            AsPointer(first * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    ++drawCallCount;
}

Geometry ScreenTriangle()
{
    // The long edge runs through (1, 1), so the square from -1 to 1 lies wholly inside. The
    // corners go clockwise, which SetState makes the front.
    const std::array<Vec2, 3> corners{{{-1, -1}, {-1, 3}, {3, -1}}};
    Geometry triangle(sizeof(Vec2), {{Attribute::Floats, 2, 0}});
    triangle.SetVertices(std::as_bytes(std::span(corners)));
    return triangle;
}

void SetState(Blend blend, Depth depth, bool cullsBackFaces)
{
    const GLboolean paints = blend != Blend::DepthOnly;
    glColorMask(paints, paints, paints, paints);
    SetEnabled(GL_BLEND, blend == Blend::Premultiplied);
    // The source isn't multiplied by its alpha again; only what lies beneath is scaled, by 1 -
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    SetEnabled(GL_DEPTH_TEST, depth != Depth::Ignore);
    // Equal depths pass, so a surface can be drawn again over the depth that a DepthOnly pass
    // wrote for it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);

    SetEnabled(GL_CULL_FACE, cullsBackFaces);
    glFrontFace(GL_CW);
}

void Finish()
{
    glFinish();
}

int TakeDrawCallCount()
{
    // Reading also resets, so each call covers only the draws since the one before.
    return std::exchange(drawCallCount, 0);
}

} // namespace engine::gl
