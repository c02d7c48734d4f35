#pragma once

#include "engine/core/FunctionRef.h"
#include "support/engine/TestFiles.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// Asks `isDone` again and again; false if it is still not done after longer than any busy machine needs.
[[nodiscard]] bool Eventually(const engine::FunctionRef<bool()>& isDone);

/// Another program, which ends with this object or with this process at the latest.
class Process
{
public:
    /// `environment` changes the inherited one: "NAME=value" sets a variable, "NAME" removes it.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();

    void Signal(int signal) const;
    bool IsRunning();
    /// The exit status, or the negated signal that killed it. Throws when it doesn't end.
    int Wait();
    /// What it has written so far, errors included.
    std::string Output() const;

private:
    TempDirectory files_;
    pid_t id_;
    std::optional<int> status_;
};
