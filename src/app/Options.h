#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

/// The command line is wrong; the message says how.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options
{
    std::optional<std::filesystem::path> DataDirectory;
    std::optional<glm::ivec2> WindowSize;
    bool IsDeveloper = false;
    bool WantsHelp = false;

    /// `arguments` leave out the program's name. Throws a UsageError.
    static Options Parse(std::span<const std::string_view> arguments);
    static std::string_view Usage();
};
