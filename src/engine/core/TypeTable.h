#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine
{

/// At most one object of each class derived from Base, made on first use and found again by an array look-up.
template <class Base>
class TypeTable
{
public:
    /// Not for static initialisers: the indices are handed out among them.
    template <class T>
    T& Of()
    {
        if (Index<T> >= entries_.size())
            entries_.resize(Index<T> + 1);
        if (!entries_[Index<T>])
            entries_[Index<T>] = std::make_unique<T>();
        return static_cast<T&>(*entries_[Index<T>]);
    }

    template <class Visitor>
    void ForEach(Visitor&& visit) const
    {
        for (const std::unique_ptr<Base>& entry : entries_)
            if (entry)
                visit(*entry);
    }

private:
    static inline std::size_t typeCount_ = 0;
    template <class T>
    static inline const std::size_t Index = typeCount_++;

    std::vector<std::unique_ptr<Base>> entries_;
};

} // namespace engine
