#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace OrvaneBase
{

/// For the errors of a table's own code. Those of the framework are plain runtime errors.
class AbstractDataException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// "This ID is defined already."
template <class Key>
std::runtime_error RepeatedKeyError(std::string_view holderName, const Key& key)
{
    return std::runtime_error(fmt::format("[{}] 이미 정의된 ID:{} 입니다.", holderName, key));
}

} // namespace OrvaneBase
