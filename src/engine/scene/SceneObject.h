#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Whether a search looks at inactive objects too.
enum class Include
{
    ActiveOnly,
    Inactive,
};

/// A named place in the scene's hierarchy that carries components. The scene creates and owns it.
class SceneObject final : public Referent
{
public:
    std::string Name;
    std::string Tag;
    /// 0 to 31; bit n of a layer mask stands for layer n.
    int Layer = 0;

    // Hierarchy

    SceneObject* Parent() const { return parent_; }
    /// Moves the object to the end of `parent`'s children, or of the roots. It keeps its local placement.
    void SetParent(SceneObject* parent);
    /// Creating, moving or destroying a child spoils the span.
    std::span<SceneObject* const> Children() const { return children_; }
    void MoveToLastSibling();
    /// "/Root/Child/Leaf".
    std::string Path() const;
    /// Follows a path from here, active or not: "Door/Lamp", "../Sibling", ".", "/Root/Child", or "**/Lamp" for any
    /// depth.
    SceneObject* Find(std::string_view path);

    // Life

    bool IsActiveSelf() const { return isActiveSelf_; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool isActive);
    /// Spares this object, if it is a root, when another scene is loaded.
    void KeepAcrossSceneLoads() { isKept_ = true; }
    /// Destroys the object with its children at the end of the frame, or of the one in which the delay runs out.
    void Destroy(float delaySeconds = 0);
    /// Handles turn null at once; the memory lasts until the frame ends, so a callback may destroy its own object.
    void DestroyNow();

    // Placement

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return World().Rotation; }
    /// The product of the local scales up to the root.
    Vec3 WorldScale() const { return World().Scale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    const Mat4& WorldMatrix() const { return World().Matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    /// A direction of no length leaves the rotation as it was.
    void SetForward(Vec3 direction, Vec3 up = WorldUp);
    void LookAt(Vec3 point, Vec3 up = WorldUp) { SetForward(point - Position(), up); }

    /// Changes whenever the world placement may have, so that what is derived from it can be kept until then.
    std::uint32_t PlacementVersion() const { return World().Version; }

    // Components

    /// On an active object the new component is created and enabled before this returns.
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a T, or null.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// Every T on this object and below it, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly)
    {
        std::vector<T*> found;
        Walk(include, [&](SceneObject& object) { object.AppendComponents(found); });
        return found;
    }

    /// Visits this object and everything below it, parents first.
    void Walk(Include include, const FunctionRef<void(SceneObject&)>& visit);

private:
    friend class Scene;
    friend class SceneBuilder;

    struct WorldPlacement
    {
        Mat4 Matrix;
        Quat Rotation;
        Vec3 Scale;
        std::uint32_t Version = 0;
        bool IsStale = true;
    };

    template <class T>
    void AppendComponents(std::vector<T*>& found) const
    {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }

    const WorldPlacement& World() const
    {
        if (world_.IsStale)
            ComputeWorld();
        return world_;
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void ComputeWorld() const;
    void MarkMoved();
    /// Brings the active flags below this object up to date, and then sends the callbacks that follow from them.
    void RefreshActivation();
    bool UpdateActiveFlags();
    void CatchUpComponents();
    void Dismantle();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable WorldPlacement world_;
    bool isActiveSelf_ = true;
    bool isActiveInHierarchy_ = false;
    bool isKept_ = false;
    bool isDying_ = false;
};

} // namespace engine
