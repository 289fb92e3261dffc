#pragma once
// The file work under the save store: bounded reads of regular files only, durable writes, and
// the lock that keeps two copies of the game from saving into one folder at the same moment.
//
//   FileRead read = ReadRegularFile(file, 1 << 20);       // never hangs on a FIFO, never grows unbounded
//   if (read.status == FileRead::Status::Read) use(read.text);
//   FolderLock lock(folder, std::chrono::seconds(2));      // held until it goes out of scope
//   if (lock.held() && WriteDurably(temporary, text)) ...  // false (warned) when the write failed

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileRead {
    enum class Status { Missing, Read, NotRegular, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string text;   // the whole file when Read
    std::string error;  // what went wrong when Unreadable
};

// Opens without blocking (a FIFO answers at once) and reads only a regular file of at most
// maxBytes. A link is followed to what it names. Missing when the file, or a folder on its path,
// does not exist.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// Creates a new file (failing if the name is taken), writes text and waits until it is on disk.
// When it returns false, errno tells why and no file of its own is left.
bool CreateDurably(const std::filesystem::path& file, const std::string& text);

// Makes a rename inside the folder durable; not every system allows syncing a folder, and the file
// is already complete without it.
void SyncDirectory(const std::filesystem::path& directory);

// An exclusive advisory lock on a folder, waited for at most `wait`. Where the system has no such
// locks the lock counts as held: nothing else could be done there.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    // Why it is not held.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool held_ = false;
    std::string error_;
};

}  // namespace engine
