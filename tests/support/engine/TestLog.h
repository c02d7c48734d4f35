#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Log.h"

#include <string>
#include <utility>
#include <vector>

/// What the running test has logged. Every test has one; an error still in it at the end fails the test.
class TestLog : public engine::Ambient<TestLog>, public engine::LogSink
{
public:
    /// Every line, of any level, oldest first.
    std::vector<std::string> Lines;

    /// Hands the errors over, which marks them as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// Forgets every line, and returns those that start with `prefix`, without it.
    std::vector<std::string> TakeLines(std::string_view prefix = "");
    /// The lines that hold `text`.
    std::vector<std::string> LinesWith(std::string_view text) const;

    void Write(engine::LogLevel level, std::string_view message) override;

private:
    std::vector<std::string> errors_;
};
