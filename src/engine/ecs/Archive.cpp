/*
 * Appends values to a string or takes them off the front of a view, as isReading_ decides; a text
 * is stored as its length and then its bytes, and everything ends in TransferBytes.
 */
#include "engine/ecs/Archive.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::ecs
{
namespace
{

constexpr const char* CutShort = "the baked data ends too soon";

} // namespace

void Archive::Transfer(Entity& entity)
{
    // The place after the last one stands for the null entity.
    auto place = static_cast<std::uint32_t>(std::ranges::find(Entities, entity) - Entities.begin());
    // With three entities listed, 0 to 2 name them and 3 reads back as null, as does an entity
    // that wasn't listed.
    Transfer(place);
    if (isReading_)
        entity = place < Entities.size() ? Entities[place] : Entity{};
}

void Archive::Transfer(std::string& text)
{
    text.resize(TransferCount(text.size()));
    TransferBytes(std::as_writable_bytes(std::span(text)));
}

std::size_t Archive::TransferCount(std::size_t count)
{
    auto stored = static_cast<std::uint32_t>(count);
    Transfer(stored);
    // Refuses a count beyond the bytes left before a caller sets aside memory for it.
    if (isReading_ && stored > unread_.size())
        throw DataError(CutShort);
    return stored;
}

void Archive::TransferBytes(std::span<std::byte> bytes)
{
    if (!isReading_)
    {
        written_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return;
    }
    if (bytes.size() > unread_.size())
        throw DataError(CutShort);
    std::memcpy(bytes.data(), unread_.data(), bytes.size());
    unread_.remove_prefix(bytes.size());
}

} // namespace engine::ecs
