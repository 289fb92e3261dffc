/*
 * Moves save text between memory and disk through POSIX descriptors, and reports failed system
 * calls by status, errno or message. Reading gathers a file in chunks under a byte limit; writing
 * leaves a new file whole on disk or takes it away again. A caller that replaces a file holds the
 * folder lock, creates the new file, renames it into place and then syncs the folder, in that
 * order.
 */
#include "engine/save/SaveFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace engine {

namespace {

// Loops because write may take only part of the data: of 10 bytes with 6 written, the next round
// sends the other 4. Empty text succeeds without a call.
bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so one is given here for the caller to report.
        if (written == 0) errno = ENOSPC;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead result;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result;  // no such file, or no such folder
        result.status = FileRead::Status::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the very one read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = FileRead::Status::NotRegular;
        return result;
    }
    result.status = FileRead::Status::Read;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.status = FileRead::Status::Unreadable;
            result.error = std::strerror(errno);
            break;
        }
        if (got == 0) break;
        // Counts the bytes really read, so a file that grows meanwhile still stops here. Exactly
        // maxBytes is accepted.
        if (result.text.size() + static_cast<std::size_t>(got) > maxBytes) {
            result.status = FileRead::Status::TooLarge;
            break;
        }
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (result.status != FileRead::Status::Read) result.text.clear();
    return result;
}

bool CreateDurably(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool done = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close and unlink can overwrite it; callers test errno after a failure.
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (!done) ::unlink(file.c_str());  // no half-written file stays behind
    errno = error;
    return done;
}

void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) break;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) break;  // no locks on this file system
        // Tested after an attempt, so even a wait of zero tries the lock once.
        if (std::chrono::steady_clock::now() >= giveUp) {
            error_ = "another copy of the game keeps saving there";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    held_ = true;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace engine
