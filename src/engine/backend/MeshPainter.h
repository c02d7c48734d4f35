#pragma once

#include "engine/backend/Gl.h"
#include "engine/render/DrawList.h"
#include "engine/render/MergedScenery.h"

#include <map>
#include <optional>
#include <vector>

namespace engine
{

/// Draws the meshes of a frame: all the scenery in one call, and the other opaque ones in a call for each model.
class MeshPainter
{
public:
    MeshPainter();

    /// Sends over what the two passes need.
    void Prepare(const DrawList& list);
    void PaintOpaque(const DrawList& list);
    /// Each shows only its nearest surface, like one piece of glass.
    void PaintTransparent(const DrawList& list);

private:
    /// As the shader reads it.
    struct JointEntry
    {
        glm::mat3x4 Rows;
        Vec4 Tint;
    };

    void AddJoints(const MeshDraw& mesh);
    void UploadJoints();
    /// Draws a model with the entries of the joint table from `firstJoint` on.
    void PaintInstances(const Model& model, int firstJoint, int count);

    gl::Program sceneryProgram_{{"shaders/surface.glsl", "shaders/scenery.vert"}, {"shaders/surface.frag"}};
    gl::Program instanceProgram_{{"shaders/surface.glsl", "shaders/instance.vert"}, {"shaders/surface.frag"}};
    MergedScenery scenery_;
    gl::Geometry sceneryGeometry_;
    /// Models are assets, and outlive the painter.
    std::map<const Model*, gl::Geometry> geometries_;

    /// The opaque meshes' joints in the order of the list, then those of the transparent ones.
    std::vector<JointEntry> joints_;
    std::vector<Mat4> matrices_;
    int firstTransparentJoint_ = 0;
    std::optional<gl::Texture> jointTable_;
    int jointTableRows_ = 0;
};

} // namespace engine
