#pragma once

#include <cassert>
#include <utility>

namespace engine
{

/// Base of the objects that exist once in a running game, such as its clock and its scene. Whoever starts the game
/// owns them; everyone else reaches the youngest living one through Get().
template <class T>
class Ambient
{
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static T& Get()
    {
        assert(current_ && "no such object is alive");
        return static_cast<T&>(*current_);
    }

protected:
    Ambient() : previous_(std::exchange(current_, this)) {}
    ~Ambient() { current_ = previous_; }

private:
    static inline Ambient* current_ = nullptr;
    Ambient* previous_;
};

} // namespace engine
