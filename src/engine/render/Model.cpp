/*
 * Turns a binary glTF file into a Model, or throws a DataError naming the path when the content
 * cannot be used. Load checks the JSON's nesting, parses the bytes and hands the result to an
 * Importer, which walks the node tree first, since skin, vertices and clips need the joint numbers
 * given out there. Table reads the binary data within checked bounds, and Require turns a broken
 * expectation into an exception that Load rewraps. Positions and rotations are mirrored as they
 * are read, so later steps work in the engine's axes.
 */
#include "engine/render/Model.h"

#include "engine/storage/Assets.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine
{
namespace
{

/// glTF is right-handed, and becomes ours by mirroring x.
const Vec3 Mirror{-1, 1, 1};
const Mat4 MirrorMatrix = Compose({}, {}, Mirror);

void Require(bool isSound, const char* problem)
{
    if (!isSound)
        throw std::runtime_error(problem);
}

// The parser leaves -1 where the file gives no reference, so a missing item fails here just like
// one past the end.
template <class T>
const T& At(const std::vector<T>& items, int index)
{
    Require(index >= 0 && index < std::ssize(items), "it refers to something that is not in it");
    return items[index];
}

Vec3 ToPosition(Vec4 gltf)
{
    return Vec3(gltf) * Mirror;
}

// Mirroring x keeps a turn about x and reverses those about y and z, hence the two minus signs.
// glTF stores x, y, z, w, while the constructor takes w first.
Quat ToRotation(Vec4 gltf)
{
    return glm::normalize(Quat(gltf.w, gltf.x, -gltf.y, -gltf.z));
}

// Numbers that are not given keep their value from `absent`, and those past the fourth are
// ignored: {2, 3} over (1, 1, 1, 1) gives (2, 3, 1, 1).
Vec4 ToVector(const std::vector<double>& numbers, Vec4 absent)
{
    for (int i = 0; i < std::min<int>(static_cast<int>(numbers.size()), Vec4::length()); ++i)
    {
        // Fails for NaN too, and comes before the cast, which is undefined for a double beyond the
        // range of float.
        Require(std::abs(numbers[i]) <= std::numeric_limits<float>::max(), "a number is out of range");
        absent[i] = static_cast<float>(numbers[i]);
    }
    return absent;
}

/// The sRGB curve.
std::uint8_t ToDisplay(float linear)
{
    // The clamp keeps a product above 1 from overflowing the byte. A linear 0.5 becomes about
    // 0.735 and is stored as 188.
    const float light = std::clamp(linear, 0.0f, 1.0f);
    const float display = light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(display * FullByte));
}

/// An accessor's numbers, whatever their type, after a check that they all lie within their buffer.
class Table
{
public:
    // Keeps a reference to the accessor and a pointer into the buffer, so the file must outlive
    // the table.
    Table(const tinygltf::Model& file, int index) : accessor_(At(file.accessors, index))
    {
        const tinygltf::BufferView& view = At(file.bufferViews, accessor_.bufferView);
        const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer).data;
        width_ = tinygltf::GetNumComponentsInType(accessor_.type);
        size_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
        // At least one row is guaranteed from here on: `count - 1` below cannot wrap, and
        // ReadTrack can take the last key.
        Require(width_ > 0 && size_ > 0 && accessor_.ByteStride(view) > 0 && accessor_.count > 0,
                "an accessor is malformed");
        stride_ = accessor_.ByteStride(view);

        const std::size_t start = view.byteOffset + accessor_.byteOffset;
        // Each part is bounded first, or a huge one could wrap round in the sum and pass. The last
        // row needs its numbers but no full stride: 3 rows of 12 bytes at stride 16 take 2 * 16 +
        // 12 = 44 bytes.
        Require(std::max({view.byteOffset, accessor_.byteOffset, accessor_.count}) <= buffer.size() &&
                    start + (accessor_.count - 1) * stride_ + static_cast<std::size_t>(width_ * size_) <= buffer.size(),
                "an accessor runs past the end of its buffer");
        bytes_ = &buffer[start];
    }

    std::size_t Rows() const { return accessor_.count; }

    float Number(std::size_t row, int column = 0) const
    {
        Require(row < Rows() && column < width_, "an accessor is too short");
        const unsigned char* bytes = bytes_ + row * stride_ + static_cast<std::size_t>(column * size_);
        switch (accessor_.componentType)
        {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Convert<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Convert<std::uint8_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Convert<std::uint16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Convert<std::uint32_t>(bytes);
        default: throw std::runtime_error("an accessor has a type that is not supported");
        }
    }

    /// Up to four numbers of a row, from `column` on.
    Vec4 Vector(std::size_t row, int column = 0) const
    {
        Vec4 vector;
        // At least one number is asked for, so that a column past the row's width fails in Number
        // instead of returning a vector that was never filled.
        for (int i = 0; i < std::clamp(width_ - column, 1, Vec4::length()); ++i)
            vector[i] = Number(row, column + i);
        return vector;
    }

    /// A number that must be below `limit`.
    std::size_t Index(std::size_t row, int column, std::size_t limit) const
    {
        const float index = Number(row, column);
        Require(index >= 0 && index < static_cast<float>(limit), "an index is out of range");
        return static_cast<std::size_t>(index);
    }

private:
    template <class T>
    float Convert(const unsigned char* bytes) const
    {
        T stored;
        // Copied, since offsets and stride need not leave the bytes aligned for T.
        std::memcpy(&stored, bytes, sizeof stored);
        const auto number = static_cast<float>(stored);
        Require(std::isfinite(number), "a number is out of range");
        // Normalized integers map their range onto 0 to 1: a byte of 255 becomes 1, and 51 becomes
        // 0.2.
        return accessor_.normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
    }

    const tinygltf::Accessor& accessor_;
    const unsigned char* bytes_ = nullptr;
    std::size_t stride_ = 0;
    int width_ = 0;
    int size_ = 0;
};

/// Turns a parsed file into a Model: the meshes of its scene, its first skin and its animations.
class Importer
{
public:
    Importer(const tinygltf::Model& file, Model& model)
        : file_(file), model_(model), jointOfNode_(file.nodes.size(), Joint::NoParent), isVisited_(file.nodes.size())
    {
    }

    // The order matters: AddNode numbers the joints, BindSkin proves that every joint of the skin
    // has a number, which Bind then uses unchecked, and AddClip sizes its tracks by the finished
    // joint list.
    void Import()
    {
        for (const int root : At(file_.scenes, std::max(file_.defaultScene, 0)).nodes)
            AddNode(root, Joint::NoParent, Mat4());
        BindSkin();
        for (const auto& [node, matrix] : meshNodes_)
            for (const tinygltf::Primitive& primitive : At(file_.meshes, node->mesh).primitives)
                AddPrimitive(primitive, matrix);
        for (const tinygltf::Animation& animation : file_.animations)
            AddClip(animation);
        Measure();
    }

private:
    // Goes depth first, with `parentJoint` the nearest ancestor that is a joint. A joint is
    // therefore added after its parent, the order that Skeleton::Skin depends on.
    void AddNode(int index, int parentJoint, const Mat4& parentMatrix)
    {
        const tinygltf::Node& node = At(file_.nodes, index);
        // This also ends the recursion when nodes form a loop.
        Require(!isVisited_[index], "a node has two parents");
        Require(node.matrix.empty(), "a node has a matrix in place of a translation, rotation and scale");
        isVisited_[index] = true;

        const JointPlacement rest{ToPosition(ToVector(node.translation, {})),
                                  ToRotation(ToVector(node.rotation, {0, 0, 0, 1}))};
        // The scale goes into this matrix alone, as a JointPlacement has none. Mirroring an axis
        // does not change a scale along it, so it needs no conversion.
        const Mat4 matrix = parentMatrix * Compose(rest.Position, rest.Rotation, ToVector(node.scale, Vec4(1)));
        // Joints place a skinned mesh, so by glTF's rules its node's own transform does not count.
        if (node.mesh >= 0)
            meshNodes_.emplace_back(&node, node.skin >= 0 ? Mat4() : matrix);
        if (!file_.skins.empty() && std::ranges::count(file_.skins.front().joints, index) > 0)
        {
            jointOfNode_[index] = static_cast<int>(model_.Rig.Joints.size());
            model_.Rig.Joints.push_back({node.name, parentJoint, rest, Mat4()});
            parentJoint = jointOfNode_[index];
        }
        for (const int child : node.children)
            AddNode(child, parentJoint, matrix);
    }

    void BindSkin()
    {
        if (file_.skins.empty())
            return;
        const tinygltf::Skin& skin = file_.skins.front();
        // Keeps joint numbers within 0 to 126, which fit the signed byte of Vertex::Joint.
        Require(skin.joints.size() <= Skeleton::MostJoints, "it has too many joints");
        const Table matrices(file_, skin.inverseBindMatrices);
        for (std::size_t i = 0; i < skin.joints.size(); ++i)
        {
            // The matrices follow the skin's list, but Rig.Joints follows the walk. If the skin
            // lists nodes {7, 3} and the walk met 3 first, row 0 belongs to joint 1.
            const int joint = At(jointOfNode_, skin.joints[i]);
            Require(joint != Joint::NoParent, "a joint is not in the scene");
            Mat4 matrix;
            for (int column = 0; column < Mat4::length(); ++column)
                matrix[column] = matrices.Vector(i, column * Vec4::length());
            // The vertices are already mirrored. The right-hand mirror takes them back to glTF's
            // axes, where the file's matrix applies, and the left-hand one returns the result to
            // ours.
            model_.Rig.Joints[joint].InverseBind = MirrorMatrix * matrix * MirrorMatrix;
        }
    }

    std::optional<Table> FindAttribute(const tinygltf::Primitive& primitive, const std::string& name) const
    {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::nullopt : std::optional(Table(file_, found->second));
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, const Mat4& matrix)
    {
        const std::optional<Table> positions = FindAttribute(primitive, "POSITION");
        const std::optional<Table> normals = FindAttribute(primitive, "NORMAL");
        Require(positions && normals && primitive.mode == TINYGLTF_MODE_TRIANGLES,
                "a mesh is not made of triangles with positions and normals");

        // All primitives share one vertex list, so their indices are shifted by this: index 5 of a
        // primitive that starts at 100 becomes 105.
        const std::size_t first = model_.Shape.Vertices.size();
        model_.Shape.Vertices.resize(first + positions->Rows());
        const std::span<Vertex> vertices = std::span(model_.Shape.Vertices).subspan(first);
        for (std::size_t i = 0; i < vertices.size(); ++i)
        {
            const Vec3 normal = NormalizedOrZero(glm::mat3(matrix) * ToPosition(normals->Vector(i)));
            vertices[i].Position = matrix * Vec4(ToPosition(positions->Vector(i)), 1);
            // Rounded because the conversion to bytes would cut towards zero: 0.8 * 127 = 101.6 is
            // stored as 102.
            vertices[i].Normal = glm::round(normal * Vertex::NormalLength);
        }
        Paint(primitive, vertices);
        Bind(primitive, vertices);
        AddTriangles(primitive, first, vertices.size());
    }

    void Paint(const tinygltf::Primitive& primitive, std::span<Vertex> vertices) const
    {
        const tinygltf::Material plain;
        const tinygltf::Material& material = primitive.material < 0 ? plain : At(file_.materials, primitive.material);
        const Vec4 base = ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        const bool glows = material.extensions.contains("KHR_materials_unlit");
        const std::optional<Table> colors = FindAttribute(primitive, "COLOR_0");
        for (std::size_t i = 0; i < vertices.size(); ++i)
        {
            // Multiplied while both are linear, since the display curve would change the product.
            // The alpha is dropped, as a Vertex has no room for it.
            const Vec4 linear = colors ? colors->Vector(i) * base : base;
            vertices[i].Color = {ToDisplay(linear.r), ToDisplay(linear.g), ToDisplay(linear.b)};
            vertices[i].Glow = glows ? FullByte : 0;
        }
    }

    /// Each vertex goes to the joint that pulls hardest on it.
    void Bind(const tinygltf::Primitive& primitive, std::span<Vertex> vertices) const
    {
        const std::optional<Table> joints = FindAttribute(primitive, "JOINTS_0");
        const std::optional<Table> weights = FindAttribute(primitive, "WEIGHTS_0");
        if (!joints || !weights || file_.skins.empty())
            return;
        const std::vector<int>& nodes = file_.skins.front().joints;
        for (std::size_t i = 0; i < vertices.size(); ++i)
        {
            const Vec4 pulls = weights->Vector(i);
            int hardest = 0;
            // Pulls of (0.2, 0.7, 0.1, 0) choose column 1. On a tie the lower column stays.
            for (int column = 1; column < Vec4::length(); ++column)
                hardest = pulls[column] > pulls[hardest] ? column : hardest;
            // The stored number is a place in the skin's list, which gives a node, which in turn
            // gives the joint in Rig.Joints.
            vertices[i].Joint = static_cast<std::int8_t>(jointOfNode_[nodes[joints->Index(i, hardest, nodes.size())]]);
        }
    }

    /// A triangle that ran anticlockwise on the screen would still do so after the mirroring; ours run the other way.
    void AddTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, std::size_t vertexCount)
    {
        const Table indices(file_, primitive.indices);
        // Rows 0, 1, 2 are stored in the order 0, 2, 1. If the count is not a multiple of three,
        // the last round asks for a row past the end and Number throws.
        for (std::size_t first = 0; first < indices.Rows(); first += 3)
            for (const std::size_t corner : {first, first + 2, first + 1})
                model_.Shape.Indices.push_back(firstVertex + indices.Index(corner, 0, vertexCount));
    }

    void AddClip(const tinygltf::Animation& animation)
    {
        AnimationClip& clip = model_.Clips.emplace_back(AnimationClip{animation.name});
        clip.Joints.resize(model_.Rig.Joints.size());
        for (const tinygltf::AnimationChannel& channel : animation.channels)
        {
            const int joint = At(jointOfNode_, channel.target_node);
            const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
            // Channels that move other nodes, or anything but translation and rotation, are passed
            // over. A joint's track then stays empty, which means rest.
            if (joint != Joint::NoParent && channel.target_path == "translation")
                clip.Joints[joint].Position = ReadTrack(sampler, ToPosition, clip.Length);
            else if (joint != Joint::NoParent && channel.target_path == "rotation")
                clip.Joints[joint].Rotation = ReadTrack(sampler, ToRotation, clip.Length);
        }
    }

    template <class T>
    Track<T> ReadTrack(const tinygltf::AnimationSampler& sampler, T (*convert)(Vec4), float& length) const
    {
        const Table times(file_, sampler.input);
        const Table values(file_, sampler.output);
        // Cubic spline samplers store three values for each key, so they are refused here.
        Require(values.Rows() == times.Rows(), "a clip doesn't have one value for each key");
        Track<T> track{std::vector<float>(times.Rows()), std::vector<T>(times.Rows())};
        for (std::size_t i = 0; i < times.Rows(); ++i)
        {
            track.Times[i] = times.Number(i);
            track.Values[i] = convert(values.Vector(i));
        }
        // Equal neighbours pass. Sampling copes with them, as it never divides by the gap between
        // two equal times.
        Require(std::ranges::is_sorted(track.Times), "the keys of a clip are out of order");
        length = std::max(length, track.Times.back());
        return track;
    }

    void Measure()
    {
        Require(!model_.Shape.Vertices.empty(), "it has no mesh");
        model_.Extent = Bounds::Around(model_.Shape.Vertices.front().Position, {});
        for (const Vertex& vertex : model_.Shape.Vertices)
            model_.Extent = model_.Extent.Joined({vertex.Position, vertex.Position});
    }

    const tinygltf::Model& file_;
    Model& model_;
    // From a node's index to its joint's index in Rig.Joints, with NoParent for a node that is not
    // a joint.
    std::vector<int> jointOfNode_;
    std::vector<bool> isVisited_;
    std::vector<std::pair<const tinygltf::Node*, Mat4>> meshNodes_;
};

/// The JSON chunk of a binary glTF file, or nothing for a file too short to have one.
std::string_view JsonChunk(std::string_view bytes)
{
    constexpr std::size_t LengthOffset = 12;
    constexpr std::size_t JsonOffset = 20;
    if (bytes.size() < JsonOffset)
        return {};
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + LengthOffset, sizeof(length));
    // A length that overstates the chunk yields what is there, since substr stops at the end.
    return bytes.substr(JsonOffset, length);
}

tinygltf::Model Parse(const std::string& bytes)
{
    tinygltf::Model file;
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        throw std::runtime_error(error.substr(0, error.find('\n')));
    return file;
}

} // namespace

Model Model::Load(const std::string& path)
{
    const std::string bytes = Assets::Get().ReadFile(path);
    // The library reads extensions and extras recursively.
    DataNode::CheckDepth(JsonChunk(bytes), path);
    try
    {
        Model model;
        model.File = path;
        // The parsed file is a temporary that lives to the end of this statement, and so outlasts
        // the Importer and its tables.
        Importer(Parse(bytes), model).Import();
        return model;
    }
    catch (const std::exception& error)
    {
        throw DataError(path + ": not a usable model: " + error.what());
    }
}

const AnimationClip* Model::FindClip(std::string_view name) const
{
    // The first clip of that name wins. The pointer leads into Clips and holds only until that
    // vector changes.
    const auto clip = std::ranges::find(Clips, name, &AnimationClip::Name);
    return clip == Clips.end() ? nullptr : &*clip;
}

} // namespace engine
