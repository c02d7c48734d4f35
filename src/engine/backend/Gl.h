#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

/// Owning wrappers round OpenGL ES 3.0. They live and die while a Window does.
namespace engine::gl
{

/// The name of one object, which it deletes.
class Name
{
public:
    using Deleter = void (*)(int count, const unsigned* names);

    Name(void (*generate)(int count, unsigned* names), Deleter deleter) : deleter_(deleter) { generate(1, &value_); }
    Name(unsigned value, Deleter deleter) : value_(value), deleter_(deleter) {}
    Name(Name&& other) noexcept : value_(std::exchange(other.value_, 0)), deleter_(other.deleter_) {}
    Name& operator=(Name&& other) noexcept
    {
        std::swap(value_, other.value_);
        return *this;
    }
    ~Name() { deleter_(1, &value_); }

    operator unsigned() const { return value_; }

private:
    unsigned value_ = 0;
    Deleter deleter_;
};

/// A vertex and a fragment shader.
class Program
{
public:
    /// Each stage is these asset files in a row, after the version and a default precision. Throws a DataError with
    /// the compiler's message.
    Program(std::initializer_list<std::string> vertexFiles, std::initializer_list<std::string> fragmentFiles);

    void Use() const;

    // Uniforms of the program in use. A sampler reads texture unit 0.

    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    Name name_;
};

enum class PixelFormat
{
    Rgba8,
    /// Four floats, for texelFetch only.
    Rgba32F,
};

/// Filtered linearly and clamped at its edges. Rows are tightly packed.
class Texture
{
public:
    /// Without `pixels` its contents are undefined.
    Texture(PixelFormat format, int width, int height, std::span<const std::byte> pixels = {});

    /// To texture unit 0.
    void Bind() const;
    /// Replaces a rectangle, and leaves the texture bound.
    void Write(int x, int y, int width, int height, std::span<const std::byte> pixels);

private:
    Name name_;
    PixelFormat format_;
};

/// One input of a vertex shader.
struct Attribute
{
    enum Kind
    {
        Floats,
        /// From 0 to 255, read as 0 to 1.
        Fractions,
        SignedBytes,
    };

    Kind Type;
    int Count;
    std::size_t Offset;
};

/// Vertices, and perhaps indices, that are drawn as triangles.
class Geometry
{
public:
    /// The attributes take the locations from 0 up.
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);

    void SetVertices(std::span<const std::byte> vertices);
    void SetIndices(std::span<const std::uint32_t> indices);

    /// A run of vertices, three to a triangle.
    void DrawVertices(std::size_t first, std::size_t count) const;
    void DrawIndices(std::size_t first, std::size_t count, std::size_t instances = 1) const;

private:
    Name array_;
    Name vertices_;
    Name indices_;
};

/// One triangle that covers the screen, for screen.vert.
Geometry ScreenTriangle();

enum class Blend
{
    Replace,
    /// The fragment's colour is already multiplied by its alpha.
    Premultiplied,
    /// Leaves the colours as they are.
    DepthOnly,
};

enum class Depth
{
    Ignore,
    Test,
    TestAndWrite,
};

/// Every pass sets this before it draws.
void SetState(Blend blend, Depth depth, bool cullsBackFaces = false);

/// Waits until everything has been drawn.
void Finish();
/// How many draw calls there have been since the last time this was asked.
int TakeDrawCallCount();

} // namespace engine::gl
