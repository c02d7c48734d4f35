#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

/// Base of the local stand-ins for the outside services. They write each call to the log and answer a frame later.
template <class Interface>
class StandIn : public Interface
{
public:
    void Update(float /*realSeconds*/) override
    {
        for (const auto& answer : std::exchange(answers_, {}))
            answer();
    }

protected:
    explicit StandIn(std::string_view name) : name_(name) {}

    /// One line of the log, whatever the texts hold. Never pass a key.
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) const
    {
        std::string line = fmt::format(format, std::forward<Args>(args)...);
        std::ranges::replace(line, '\n', ' ');
        Log::Info("{}: {}", name_, line);
    }

    void Later(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

private:
    std::string_view name_;
    std::vector<std::function<void()>> answers_;
};

} // namespace engine
