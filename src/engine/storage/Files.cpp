#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine
{
namespace
{

/// Before the user's umask.
constexpr mode_t ReadAndWriteForAll = 0666;

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(errno, std::generic_category());
}

void WriteAll(const FileDescriptor& file, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            ThrowLastError();
    }
}

/// Stops early at the file's end, should it have shrunk since its size was taken.
std::string ReadUpTo(const FileDescriptor& file, std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size)
    {
        const ssize_t count = read(file.Number(), bytes.data() + done, size - done);
        if (count == 0)
            break;
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            ThrowLastError();
    }
    bytes.resize(done);
    return bytes;
}

/// What the launch's check names its file with, before the process's number.
constexpr std::string_view ProbePrefix = ".writable-";

/// Those of a launch that was killed in its check, or refused where nothing can be removed. One that can't be removed
/// is reason enough to refuse this launch too, before it leaves another.
void RemoveEarlierProbes(const std::filesystem::path& directory)
{
    // One that can't be listed can still be written: its check says so.
    std::error_code unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(directory, unlisted))
    {
        const std::string name = entry.path().filename().string();
        const bool isProbe = name.starts_with(ProbePrefix) && name.size() > ProbePrefix.size() &&
                             name.find_first_not_of("0123456789", ProbePrefix.size()) == std::string::npos;
        if (isProbe && !std::filesystem::is_directory(entry.symlink_status()))
            std::filesystem::remove(entry.path());
    }
}

} // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view contents, const WriteObserver& afterStep)
{
    const auto endStep = [&] {
        if (afterStep)
            afterStep();
    };

    const std::filesystem::path draftPath = path.string() + ".new";
    std::filesystem::remove(draftPath);
    try
    {
        const FileDescriptor draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        endStep();
        WriteAll(draft, contents);
        endStep();
        if (fsync(draft.Number()) != 0)
            ThrowLastError();
        endStep();
        std::filesystem::rename(draftPath, path);
    }
    catch (...)
    {
        // A draft left by a full disk or a main file that may not be replaced would only be in the player's way.
        std::error_code ignored;
        std::filesystem::remove(draftPath, ignored);
        throw;
    }
    endStep();
    // Makes the rename itself last. Some file systems refuse, and the file is whole either way.
    fsync(FileDescriptor(std::filesystem::absolute(path).parent_path(), O_RDONLY).Number());
}

void ExpectWritableDirectory(const std::filesystem::path& directory)
{
    RemoveEarlierProbes(directory);
    // Named after the process, so that two copies of the game starting together each try their own.
    const std::filesystem::path probe = directory / (std::string(ProbePrefix) + std::to_string(getpid()));
    FileDescriptor(probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    std::filesystem::remove(probe);
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limitBytes)
{
    try
    {
        // Without waiting for a writer, should it be a pipe.
        const FileDescriptor file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        struct stat status
        {
        };
        if (fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode) ||
            static_cast<std::uintmax_t>(status.st_size) > limitBytes)
            return std::nullopt;
        return ReadUpTo(file, static_cast<std::size_t>(status.st_size));
    }
    catch (const std::system_error&)
    {
        return std::nullopt;
    }
}

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : number_(open(path.c_str(), flags | O_CLOEXEC, ReadAndWriteForAll))
{
    if (number_ < 0)
        ThrowLastError();
}

FileDescriptor::~FileDescriptor()
{
    close(number_);
}

FileLock::FileLock(const std::filesystem::path& path)
    : file_(path, O_RDWR | O_CREAT | O_NOFOLLOW),
      isTakenByAnother_(flock(file_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
{
}

} // namespace engine
