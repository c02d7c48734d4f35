#pragma once

#include "engine/render/DrawList.h"

#include <span>
#include <vector>

namespace engine
{

/// The scenery in view as one mesh, placed in the world and tinted.
class MergedScenery
{
public:
    /// Merges anew only when `meshes` differ from the last ones, and says whether it did.
    bool Update(std::span<const MeshDraw> meshes);

    const Mesh& Shape() const { return shape_; }

private:
    void Append(const MeshDraw& mesh);

    std::vector<MeshDraw> merged_;
    Mesh shape_;
};

} // namespace engine
