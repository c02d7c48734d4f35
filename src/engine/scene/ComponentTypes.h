#pragma once

#include "engine/core/Ambient.h"
#include "engine/scene/Binding.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Assets.h"

#include <functional>
#include <map>
#include <string>

namespace engine
{

/// The object that a path in data leads to from the data's owner. Fails when there is none.
SceneObject& FollowReference(const DataNode& path);

/// A reference to an object, or to its first component that is a T.
template <class T>
void Read(const DataNode& node, Handle<T>& reference)
{
    reference = nullptr;
    if (node.IsNull())
        return;
    SceneObject& object = FollowReference(node);
    if constexpr (std::is_same_v<T, SceneObject>)
        reference = &object;
    else
        reference = object.GetComponent<T>();
    if (!reference)
        node.Fail(object.Path() + " has no " + std::string(TypeName<T>()));
}

/// What scene files can do with one class of component.
struct ComponentType
{
    Component& (*AddTo)(SceneObject& object);
    Component* (*FindOn)(const SceneObject& object);
    void (*ReadFields)(const DataNode& fields, Component& component);
    /// Empty when the class describes no handler of that name.
    std::function<void()> (*Bind)(Component& component, std::string_view handler, const DataNode& binding);
};

/// The component classes that scene files can name.
class ComponentTypes : public Ambient<ComponentTypes>
{
public:
    /// For a tool that wants a few kinds of component out of a scene: other kinds, and layers, are passed over.
    bool SkipsUnknown = false;

    /// Each class under its own name, without namespaces.
    template <class... Ts>
    void Add()
    {
        (AddAs<Ts>(TypeName<Ts>()), ...);
    }

    template <class T>
    void AddAs(std::string_view name)
    {
        types_[std::string(name)] = {[](SceneObject& object) -> Component& { return object.AddComponent<T>(); },
                                     [](const SceneObject& object) -> Component* { return object.GetComponent<T>(); },
                                     ReadFields<T>, Bind<T>};
    }

    const ComponentType* Find(const std::string& name) const;

private:
    template <class T>
    static void ReadFields(const DataNode& fields, Component& component)
    {
        if constexpr (DescribedClass<T>)
            Read(fields, static_cast<T&>(component));
        else if (!fields.Members().empty())
            fields.Fail("this component has no fields");
    }

    template <class T>
    static std::function<void()> Bind(Component& component, [[maybe_unused]] std::string_view handler,
                                      [[maybe_unused]] const DataNode& binding)
    {
        [[maybe_unused]] T& target = static_cast<T&>(component);
        std::function<void()> call;
        if constexpr (DescribedClass<T>)
        {
            using namespace boost::describe;
            boost::mp11::mp_for_each<describe_members<T, mod_public | mod_function | mod_inherited>>([&](auto member) {
                if (handler == member.name)
                    call = BindHandler(target, member.pointer, binding);
            });
        }
        return call;
    }

    template <class T, class Handler>
    static std::function<void()> BindHandler(T& target, Handler handler, const DataNode& binding)
    {
        if constexpr (std::is_invocable_v<Handler, T&>)
        {
            if (const std::optional<DataNode> argument = binding.Find("Argument"); argument && !argument->IsNull())
                binding.Fail("this handler takes no argument");
            return [&target, handler] { std::invoke(handler, target); };
        }
        else
        {
            const auto argument = binding["Argument"].As<decltype(ParameterOf(handler))>();
            return [&target, handler, argument] { std::invoke(handler, target, argument); };
        }
    }

    template <class Class, class Parameter>
    static std::decay_t<Parameter> ParameterOf(void (Class::*)(Parameter));
    template <class Class, class Parameter>
    static std::decay_t<Parameter> ParameterOf(void (Class::*)(Parameter) const);

    std::map<std::string, ComponentType> types_;
};

} // namespace engine
