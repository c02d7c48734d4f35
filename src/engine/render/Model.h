#pragma once

#include "engine/render/Skeleton.h"

#include <glm/ext/vector_int3_sized.hpp>
#include <glm/ext/vector_uint3_sized.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

/// Packed as the graphics card reads it.
struct Vertex
{
    static constexpr float NormalLength = 127;

    Vec3 Position;
    glm::i8vec3 Normal;
    /// The one joint that moves it.
    std::int8_t Joint = 0;
    /// A display colour.
    glm::u8vec3 Color;
    /// 255 for a surface that shines by itself, 0 for one that is lit.
    std::uint8_t Glow = 0;
};

/// Triangles, clockwise when seen from outside.
struct Mesh
{
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// A vertex-coloured mesh and, for a figure, its skeleton and clips.
struct Model
{
    std::string File;
    Mesh Shape;
    /// Around the mesh at rest.
    Bounds Extent;
    Skeleton Rig;
    std::vector<AnimationClip> Clips;

    /// Reads a binary glTF file among the assets. Throws a DataError that names it when it is damaged.
    static Model Load(const std::string& path);

    const std::string& Path() const { return File; }
    const AnimationClip* FindClip(std::string_view name) const;
};

} // namespace engine
