#pragma once

#include <stdexcept>

namespace engine
{

/// A file that the game ships with is missing or wrong; the message says where, and what was expected. There is no
/// playing on without it, so unlike other errors this one passes through callbacks and ends the game.
class DataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
