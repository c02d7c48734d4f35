/*
 * Runs another program through fork and exec, with its output going to a file in a temporary
 * directory. An empty status_ means that the child's end has not been collected; IsRunning
 * collects it, and Wait and the destructor poll through that. A child can be collected only once,
 * so the result is kept.
 */
#include "support/game/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace
{

constexpr auto Patience = 90s;
constexpr const char* OutputFile = "output";
constexpr int NotFoundStatus = 127;

std::vector<std::string> ChangedEnvironment(std::vector<std::string> changes)
{
    const auto nameOf = [](std::string_view variable) { return variable.substr(0, variable.find('=')); };
    // Inherited variables join only where no change has their name. Changes "A=1" and "B" over
    // A=0, B=2 and C=3 leave A=1 and C=3.
    for (char** variable = environ; *variable; ++variable)
        if (std::ranges::count(changes, nameOf(*variable), nameOf) == 0)
            changes.emplace_back(*variable);
    // Without an equals sign the name is the whole text, which marks a removal. These go last, as
    // they had to keep the inherited ones out first.
    std::erase_if(changes, [&](const std::string& variable) { return nameOf(variable) == variable; });
    return changes;
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts)
{
    // The extra element stays null and ends the list, as exec requires. The pointers reach into
    // `texts`, which must outlive them unchanged.
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

pid_t Spawn(std::vector<std::string> command, std::vector<std::string> environment, const std::filesystem::path& output)
{
    // Both lists are built before the fork, because allocating in the child could hang on a lock
    // that another thread held.
    const std::vector<char*> arguments = NullTerminated(command);
    const std::vector<char*> variables = NullTerminated(environment);
    const pid_t id = fork();
    if (id < 0)
        throw std::runtime_error("could not start " + command.front());
    if (id > 0)
        return id;

    // Linux ties this to the thread that forked, so that thread should outlive the child.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A shell's background job inherits a deaf ear for this one.
    std::signal(SIGINT, SIG_DFL);
    const int file = creat(output.c_str(), S_IRUSR | S_IWUSR);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    // This returns only on failure. _exit then leaves without running the parent's exit handlers
    // or flushing its copied buffers.
    execvpe(arguments.front(), arguments.data(), variables.data());
    _exit(NotFoundStatus);
}

} // namespace

bool Eventually(const engine::FunctionRef<bool()>& isDone)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!isDone())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, std::vector<std::string> environment)
    : id_(Spawn(std::move(command), ChangedEnvironment(std::move(environment)), files_.Path() / OutputFile))
{
}

Process::~Process()
{
    Signal(SIGTERM);
    if (Eventually([this] { return !IsRunning(); }))
        return;
    Signal(SIGKILL);
    waitpid(id_, nullptr, 0);
}

void Process::Signal(int signal) const
{
    // Once the child is collected, the system may give its id to another process.
    if (!status_)
        kill(id_, signal);
}

bool Process::IsRunning()
{
    // WNOHANG gives 0 while the child runs. An exit with 3 is kept as 3, a death by SIGTERM as
    // -15.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return !status_;
}

int Process::Wait()
{
    if (!Eventually([this] { return !IsRunning(); }))
        throw std::runtime_error("the process doesn't end: " + Output());
    return status_.value();
}

std::string Process::Output() const
{
    return files_.Read(OutputFile);
}
