#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace engine
{

class DrawList;

/// A renderer's own copy of what it is drawn with.
struct Material
{
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    /// Among things that show what is behind them, the lower queue is drawn first.
    int RenderQueue = OpaqueQueue;
};

/// Shader properties that one renderer overrides. The shaders have only "_BaseColor", and others are ignored.
class MaterialPropertyBlock
{
public:
    static constexpr std::string_view BaseColor = "_BaseColor";

    void SetColor(std::string_view property, Color value)
    {
        if (property == BaseColor)
            baseColor_ = value;
    }

    std::optional<Color> GetColor(std::string_view property) const
    {
        return property == BaseColor ? baseColor_ : std::nullopt;
    }

private:
    std::optional<Color> baseColor_;
};

/// Base of the components that show something in the world while they run.
class Renderer : public Component
{
public:
    /// Multiplies every colour. An alpha below 1 lets what is behind show through.
    Color Tint;
    /// Decides within a render queue, before distance does: the lower is drawn first.
    int SortingOrder = 0;

    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }
    /// None while there is nothing to draw.
    virtual int MaterialCount() const = 0;

    const MaterialPropertyBlock& PropertyBlock() const { return properties_; }
    void SetPropertyBlock(const MaterialPropertyBlock& properties) { properties_ = properties; }
    /// The property block's "_BaseColor", or else the tint.
    Color BaseColor() const { return properties_.GetColor(MaterialPropertyBlock::BaseColor).value_or(Tint); }

    /// Adds what it shows at this moment.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Material material_;
    MaterialPropertyBlock properties_;

    BOOST_DESCRIBE_CLASS(Renderer, (), (Tint, SortingOrder), (), ())
};

} // namespace engine
