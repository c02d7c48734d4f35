#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine
{

/// Base of whatever a Handle can point at.
class Referent
{
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    /// Unique among the living.
    int InstanceNumber() const { return static_cast<int>(index_); }
    /// False from the moment of destruction, though the memory may last until the frame ends.
    bool IsAlive() const { return index_ != 0; }

protected:
    /// Turns every handle to this object null.
    void Retire();

private:
    template <class T>
    friend class Handle;

    struct Slot
    {
        Referent* Occupant = nullptr;
        std::uint32_t Generation = 0;
        std::uint32_t NextFree = 0;
    };

    [[noreturn]] static void ThrowGone();

    /// Slot 0 stays empty: it is the null handle, and heads the list of free slots.
    static std::vector<Slot> slots_;
    std::uint32_t index_;
};

/// A reference that is null once its target is gone. Following a null one throws, which costs the game the callback
/// it happened in and nothing more.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : Handle(target ? static_cast<const Referent*>(target)->index_ : 0, FromIndex{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(Handle<Derived> other)
        : Handle(other.Get())
    {
    }

    T* Get() const
    {
        const Referent::Slot& slot = Referent::slots_[index_];
        return slot.Generation == generation_ ? static_cast<T*>(slot.Occupant) : nullptr;
    }

    T& operator*() const
    {
        T* target = Get();
        if (!target)
            Referent::ThrowGone();
        return *target;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(Handle a, Handle b) { return a.Get() == b.Get(); }

private:
    struct FromIndex
    {
    };

    Handle(std::uint32_t index, FromIndex) : index_(index), generation_(Referent::slots_[index].Generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
