#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view contents, const WriteObserver& afterStep)
{
    const auto endStep = [&] {
        if (afterStep)
            afterStep();
    };

    const std::filesystem::path draftPath = path.string() + ".new";
    std::filesystem::remove(draftPath);
    const FileDescriptor draft(draftPath, O_WRONLY | O_CREAT | O_EXCL);
    endStep();
    WriteAll(draft, contents);
    endStep();
    if (fsync(draft.Number()) != 0)
        ThrowLastError();
    endStep();
    std::filesystem::rename(draftPath, path);
    endStep();
    // Makes the rename itself last. Some file systems refuse, and the file is whole either way.
    fsync(FileDescriptor(std::filesystem::absolute(path).parent_path(), O_RDONLY).Number());
}

void ExpectWritableDirectory(const std::filesystem::path& directory)
{
    // Named after the process, so that two copies of the game starting together each try their own.
    const std::filesystem::path probe = directory / (".writable-" + std::to_string(getpid()));
    FileDescriptor(probe, O_WRONLY | O_CREAT | O_TRUNC);
    std::filesystem::remove(probe);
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
    : file_(path, O_RDWR | O_CREAT),
      isTakenByAnother_(flock(file_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
{
}

} // namespace engine
