/*
 * Keeps the object tree with its placement, activation and destruction. Moving an object marks it
 * and everything below it stale, and world values are computed again only when read. Activation
 * changes run in two passes, first the flags of the whole subtree and then the component
 * callbacks, so callbacks see consistent flags. DestroyNow deactivates the object, unlinks it and
 * dismantles it from the top down, leaving the memory to the scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine
{
namespace
{

/// Follows `path` from `from`, whose children are `children`; a null `from` is the level above the roots.
SceneObject* Follow(SceneObject* from, std::string_view path)
{
    if (path.empty())
        return from;
    const std::string_view step = path.substr(0, path.find('/'));
    // For "Door/Lamp" the rest starts at 5, giving "Lamp"; for "Lamp" alone min holds it at 4, the
    // end, and the rest is empty.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".")
        return Follow(from, rest);
    // From a root, ".." leads to the level above the roots, so "../Other" finds another root; a
    // second ".." fails.
    if (step == "..")
        return from ? Follow(from->Parent(), rest) : nullptr;

    const bool isAnyDepth = step == "**";
    // "**" first stands for no level at all; the loop below then passes the whole path, "**"
    // included, to each child.
    if (SceneObject* found = isAnyDepth ? Follow(from, rest) : nullptr)
        return found;
    for (SceneObject* child : from ? from->Children() : Scene::Get().Roots())
    {
        if (!isAnyDepth && child->Name != step)
            continue;
        // A failed branch does not end the search, so a later sibling of the same name is tried
        // too.
        if (SceneObject* found = Follow(child, isAnyDepth ? path : rest))
            return found;
    }
    return nullptr;
}

} // namespace

void SceneObject::SetParent(SceneObject* parent)
{
    for (const SceneObject* above = parent; above; above = above->parent_)
        assert(above != this && "an object can't be its own ancestor");
    // Must precede the change of parent_, since Siblings would then return the new list.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();
    RefreshActivation();
}

void SceneObject::MoveToLastSibling()
{
    std::vector<SceneObject*>& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this);
    // Moving B in A, B, C, D gives A, C, D, B; the others keep their order.
    std::rotate(place, place + 1, siblings.end());
}

std::string SceneObject::Path() const
{
    return (parent_ ? parent_->Path() : "") + "/" + Name;
}

SceneObject* SceneObject::Find(std::string_view path)
{
    return path.starts_with('/') ? Follow(nullptr, path.substr(1)) : Follow(this, path);
}

void SceneObject::SetActive(bool isActive)
{
    if (std::exchange(isActiveSelf_, isActive) != isActive)
        RefreshActivation();
}

void SceneObject::Destroy(float delaySeconds)
{
    // Repeated calls add separate entries: the first to run out destroys the object, and EndFrame
    // drops the rest.
    Scene::Get().doomed_.push_back({this, delaySeconds});
}

void SceneObject::DestroyNow()
{
    if (std::exchange(isDying_, true))
        return;
    // With isDying_ set this turns the object inactive, while it still has its place among its
    // siblings.
    RefreshActivation();
    std::erase(Siblings(), this);
    Dismantle();
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    localRotation_ = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    localScale_ = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position)
{
    // Under a parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0) becomes local
    // (2, 0, 0). A determinant of 0 means there is no inverse, and the call changes nothing.
    if (!parent_)
        SetLocalPosition(position);
    // Under a parent of no size every local position is the same place.
    else if (glm::determinant(parent_->WorldMatrix()) != 0)
        SetLocalPosition(Vec3(glm::inverse(parent_->WorldMatrix()) * Vec4(position, 1)));
}

void SceneObject::SetRotation(Quat rotation)
{
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off;
    // normalizing keeps rounding errors from building up.
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::SetForward(Vec3 direction, Vec3 up)
{
    if (const std::optional<Quat> rotation = LookRotation(direction, up))
        SetRotation(*rotation);
}

void SceneObject::Walk(Include include, const FunctionRef<void(SceneObject&)>& visit)
{
    if (include == Include::ActiveOnly && !isActiveInHierarchy_)
        return;
    visit(*this);
    for (SceneObject* child : children_)
        child->Walk(include, visit);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *components_.emplace_back(std::move(component));
    // Set before CatchUp, whose callbacks may ask for the object.
    attached.object_ = this;
    attached.CatchUp();
    return attached;
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return parent_ ? parent_->children_ : Scene::Get().roots_;
}

void SceneObject::ComputeWorld() const
{
    world_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_, world_.Version + 1,
              false};
    if (!parent_)
        return;
    // Brings stale ancestors up to date first, so an up-to-date object never has a stale parent;
    // MarkMoved's early return depends on this.
    const WorldPlacement& above = parent_->World();
    world_.Matrix = above.Matrix * world_.Matrix;
    world_.Rotation = above.Rotation * world_.Rotation;
    world_.Scale *= above.Scale;
}

void SceneObject::MarkMoved()
{
    // Below a stale object everything is stale already.
    if (std::exchange(world_.IsStale, true))
        return;
    for (SceneObject* child : children_)
        child->MarkMoved();
}

void SceneObject::RefreshActivation()
{
    if (UpdateActiveFlags())
        CatchUpComponents();
}

bool SceneObject::UpdateActiveFlags()
{
    const bool isActive = isActiveSelf_ && !isDying_ && (!parent_ || parent_->isActiveInHierarchy_);
    // Flags below depend on this one and their own settings, so if it stays the same they do too.
    if (std::exchange(isActiveInHierarchy_, isActive) == isActive)
        return false;
    for (SceneObject* child : children_)
        child->UpdateActiveFlags();
    return true;
}

void SceneObject::CatchUpComponents()
{
    // By index: a callback may add components, and add or remove children.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->CatchUp();
    for (std::size_t i = 0; i < children_.size();)
    {
        SceneObject* child = children_[i];
        child->CatchUpComponents();
        // If the callback removed the child, the next one has slid into slot i, so i stays;
        // otherwise it advances.
        i += i < children_.size() && children_[i] == child ? 1 : 0;
    }
}

void SceneObject::Dismantle()
{
    // Children arrive here without DestroyNow, so this makes a later DestroyNow on them return at
    // once.
    isDying_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->Destroy();
    // The list is taken out first, so callbacks that change children_ can't disturb the loop.
    for (SceneObject* child : std::exchange(children_, {}))
        child->Dismantle();
    Retire();
    // Tells EndFrame that there is something to sweep.
    Scene::Get().hasRemains_ = true;
}

} // namespace engine
