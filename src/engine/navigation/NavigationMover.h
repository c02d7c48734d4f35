#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Component.h"
#include "engine/storage/Assets.h"

#include <optional>
#include <vector>

namespace engine
{

/// Moves its object over the navigation mesh, as one walker: its middle slides along what it meets, and the bodies
/// that walk with it stand round the middle as far as there is room. To put the object somewhere else, disable the
/// mover, place the object and enable the mover again: the triggers that it stood in then hear no exit.
class NavigationMover final : public Component
{
public:
    /// Objects that walk with it, such as the members of a squad. Each keeps its place round the middle, where it
    /// stood when the mover first moved, as far as the mesh lets it: near a wall it closes in, so that no body of
    /// `BodyRadius` is drawn inside the wall and none holds the others back.
    std::vector<Handle<SceneObject>> Bodies;
    float BodyRadius = 0.4f;

    /// By the mesh's own slide, leaving out the closed gates: it slides along a wall that it meets at a slant and
    /// stops at one that it meets within SquareDegrees of square on, but for a post, round which it slips by the side
    /// that it leans to. The ground decides the height. Does nothing while disabled.
    void Move(Vec3 offset);

    /// Where the middle would end if it moved so from `from`, by the same rule, without moving. For a player that looks
    /// ahead, such as the tests' autopilot.
    Vec3 Reach(Vec3 from, Vec3 offset) const;

    /// A push nearer than this to square on at a wall stops, where one farther from it slides along.
    static constexpr float SquareDegrees = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A post that it goes round, and which way.
    struct Rounding
    {
        std::size_t Post = 0;
        /// 1 anticlockwise seen from above, -1 clockwise.
        float Turn = 1;
    };

    /// Where one move of the middle by `walk` ends.
    static NavigationMesh::Place Walked(const NavigationMesh& mesh, const NavigationMesh::Place& from, Vec3 walk,
                                        NavigationMesh::GateSet closed, std::optional<Rounding>& rounding);
    /// Where the mesh's slide from `from` to `to` ends; `from` when it met a wall square on.
    static NavigationMesh::Place Slid(const NavigationMesh& mesh, const NavigationMesh::Place& from, Vec3 to,
                                      NavigationMesh::GateSet closed);

    /// The post whose round footprint `from` stands at, if `walk` heads towards it.
    static std::optional<std::size_t> PostAhead(const NavigationMesh& mesh, Vec3 from, Vec3 walk);
    /// Of length 1, along the post's rim at `from`.
    static Vec3 Anticlockwise(const NavigationMesh::Post& post, Vec3 from);
    /// Where a stride of `walk` round the post's rim from `from` ends, the way of `turn`.
    static Vec3 RoundPost(const NavigationMesh::Post& post, Vec3 from, Vec3 walk, float turn);
    /// The middle's place on the mesh, looked for again only when the object was put somewhere else, a gate opened or
    /// closed, or the mesh changed.
    std::optional<NavigationMesh::Place> Middle(const Asset<NavigationMesh>& mesh, NavigationMesh::GateSet closed);
    /// Each active body where the walk from the middle to its place ends, or a little beyond, as far as its feet may
    /// overstep the mesh.
    void PlaceBodies(const NavigationMesh* mesh, const NavigationMesh::Place& middle, NavigationMesh::GateSet closed);
    /// Where each body stood round the middle, in the object's own axes, when the mover first moved.
    void RememberPlaces();

    /// Where the middle stood after the last move, and on what.
    struct Footing
    {
        Asset<NavigationMesh> Mesh;
        NavigationMesh::GateSet Closed = 0;
        NavigationMesh::Place At;
    };

    /// Kept from one move to the next, so that walking allocates nothing.
    std::vector<Vec3> places_;
    std::optional<Footing> middle_;
    std::optional<Rounding> rounding_;

    BOOST_DESCRIBE_CLASS(NavigationMover, (), (Bodies, BodyRadius), (), ())
};

} // namespace engine
