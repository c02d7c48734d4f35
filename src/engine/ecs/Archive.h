#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ecs/Entity.h"
#include "engine/storage/Assets.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::ecs
{

/// Writes values as bytes, or reads them back. One function does both, so the two can't drift apart.
class Archive
{
public:
    /// The entities that values may name; each is stored as its place in this list.
    std::vector<Entity> Entities;

    /// For writing.
    Archive() = default;
    /// For reading. Running out of bytes is a DataError.
    explicit Archive(std::string_view bytes) : unread_(bytes), isReading_(true) {}

    bool IsReading() const { return isReading_; }
    const std::string& Written() const { return written_; }

    void Transfer(Entity& entity);
    void Transfer(std::string& text);

    template <class T>
    void Transfer(std::vector<T>& values)
    {
        values.resize(TransferCount(values.size()));
        for (T& value : values)
            Transfer(value);
    }

    /// As the path of its file.
    template <class T>
    void Transfer(Asset<T>& asset)
    {
        std::string path = asset && !isReading_ ? Assets::Get().PathOf(asset) : "";
        Transfer(path);
        if (isReading_ && !path.empty())
            asset = Assets::Get().Load<T>(path);
    }

    template <class T>
    void Transfer(T& value)
    {
        if constexpr (DescribedClass<T>)
            ForEachField(value, [this](std::string_view, auto& field) { this->Transfer(field); });
        else if constexpr (!std::is_empty_v<T>)
        {
            static_assert(IsPlain<T>, "describe this type's fields to bake it");
            TransferBytes(std::as_writable_bytes(std::span(&value, 1)));
        }
    }

    /// Writes `count` and returns it, or returns the count that it reads.
    std::size_t TransferCount(std::size_t count);

private:
    template <class T>
    static constexpr bool IsPlain =
        std::is_arithmetic_v<T> || std::is_enum_v<T> ||
        boost::mp11::mp_contains<boost::mp11::mp_list<Vec2, Vec3, Vec4, Quat, Color>, T>::value;

    void TransferBytes(std::span<std::byte> bytes);

    std::string written_;
    std::string_view unread_;
    bool isReading_ = false;
};

} // namespace engine::ecs
