/*
 * Turns expanded scene data into live objects. AddRoot and Fill create dormant objects with their
 * components and queue the component fields; ReadFields fills these in once every object exists;
 * Activate then sets the active flags and lets the components catch up. Until Activate takes over
 * roots_, the destructor destroys all that was built, which is how errors and Check leave no
 * objects behind.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/DataError.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateExpander.h"

namespace engine
{
namespace
{

// With SkipsUnknown set, an unknown layer name becomes layer 0 instead of an error.
int ReadLayer(const DataNode& name)
{
    const std::optional<int> layer = Scene::Get().FindLayer(name.As<std::string>());
    if (!layer && !ComponentTypes::Get().SkipsUnknown)
        name.FailExpecting("the name of a layer");
    return layer.value_or(0);
}

} // namespace

void SceneBuilder::BuildScene(const std::string& path)
{
    try
    {
        SceneBuilder builder;
        for (const DataNode& root : ExpandSceneFile(path).Elements())
            builder.AddRoot(root, nullptr);
        builder.ReadFields();
        builder.Activate();
    }
    catch (const DataError&)
    {
        // The failed builder has already destroyed its objects. The data is expanded and read
        // again with the parameter notes kept, without activation; an error thrown here replaces
        // the first one, and otherwise the first is rethrown.
        SceneBuilder checker;
        for (const DataNode& root : ExpandSceneFile(path, ParameterNotes::Kept).Elements())
            checker.AddRoot(root, nullptr);
        checker.ReadFields();
        throw;
    }
}

SceneObject& SceneBuilder::BuildObject(const DataNode& object, SceneObject* parent)
{
    SceneBuilder builder;
    SceneObject& root = builder.AddRoot(object, parent);
    builder.ReadFields();
    builder.Activate();
    return root;
}

void SceneBuilder::Check(const DataNode& object)
{
    SceneBuilder builder;
    builder.AddRoot(object, nullptr);
    builder.ReadFields();
}

SceneBuilder::~SceneBuilder()
{
    for (SceneObject* root : roots_)
        root->DestroyNow();
}

SceneObject& SceneBuilder::AddRoot(const DataNode& data, SceneObject* parent)
{
    // Listed in roots_ before Fill runs, so that the destructor finds the root if Fill throws.
    SceneObject& root = *roots_.emplace_back(&Scene::Get().CreateDormant(parent));
    Fill(root, data);
    return root;
}

void SceneBuilder::Fill(SceneObject& object, const DataNode& data)
{
    const auto files = data[SourceFilesKey].As<std::string>();
    const std::optional<DataNode> given = data.Find(GivenValuesKey);
    const Json* notes = given ? &given->Raw() : nullptr;
    // The name is read ahead of the other keys because object.Path(), used to locate errors in
    // them, includes it.
    if (const std::optional<DataNode> name = data.Relocated(files, {}).WithOrigins(notes).Find("Name"))
        Read(*name, object.Name);

    for (const auto& [key, value] : data.Relocated(files + ": " + object.Path(), &object).WithOrigins(notes).Members())
    {
        // Sets the flag directly: SetActive would refresh the activation and could wake the object
        // before its fields are read. Further down, a single number for Scale applies to all axes,
        // so 2 gives (2, 2, 2).
        if (key == "Active")
            Read(value, object.isActiveSelf_);
        else if (key == "Tag")
            Read(value, object.Tag);
        else if (key == "Layer")
            object.Layer = ReadLayer(value);
        else if (key == "Position")
            object.SetLocalPosition(value.As<Vec3>());
        else if (key == "Rotation")
            object.SetLocalRotation(value.As<Quat>());
        else if (key == "Scale")
            object.SetLocalScale(value.IsNumber() ? Vec3(value.As<float>()) : value.As<Vec3>());
        else if (key == "Components")
            AddComponents(object, value);
        else if (key == "Children")
            for (const DataNode& child : value.Elements())
                Fill(Scene::Get().CreateDormant(&object), child);
        else if (key != "Name" && key != SourceFilesKey && key != GivenValuesKey)
            value.Fail("an object has no such key");
    }
}

void SceneBuilder::AddComponents(SceneObject& object, const DataNode& components)
{
    for (const auto& [name, fields] : components.Members())
    {
        const ComponentType* type = ComponentTypes::Get().Find(name);
        // The component keeps its default values until ReadFields. The object is still dormant,
        // and the stored pointer stays good because the object holds its components by unique_ptr.
        if (type)
            unread_.push_back({type, &type->AddTo(object), fields});
        else if (!ComponentTypes::Get().SkipsUnknown)
            fields.Fail("there is no such component");
    }
}

void SceneBuilder::ReadFields() const
{
    for (const UnreadFields& unread : unread_)
        unread.Type->ReadFields(unread.Fields, *unread.Target);
}

void SceneBuilder::Activate()
{
    // Emptying roots_ first ends the builder's claim, so its destructor no longer destroys these
    // objects.
    const std::vector<SceneObject*> roots = std::exchange(roots_, {});
    // All flags first: a creation callback may search for a component that has not had its own yet.
    for (SceneObject* root : roots)
        root->UpdateActiveFlags();
    for (SceneObject* root : roots)
        root->CatchUpComponents();
}

} // namespace engine
