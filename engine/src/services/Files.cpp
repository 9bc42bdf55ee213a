// Whole-file reads and atomic writes on POSIX, and the choice of the persistent data folder.
#include "engine/Files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "services/FileWriteFault.h"

namespace engine {
namespace {

// Reads whole files up to a size limit and replaces files in one step. A write puts the text in a
// fresh temporary file beside the target, flushes it and renames it over the target, so a reader
// finds either the old content or the new. WriteAllText and CanWrite both get their files from
// CreateTemporaryFile, and TemporaryFileOwner reads the same name pattern back so that
// RemoveStaleTemporaries can clear what a stopped process left. The persistent data folder is
// settled on first use or by SetPersistentDataPath and then remembered for the process.
std::atomic<FileWriteStep> g_writeFault{FileWriteStep::None};
// Together with the process id this gives each attempt its own name, also when several threads
// write at once.
std::atomic<unsigned> g_tempCounter{0};

// Empty until a folder is chosen. A local static is built on the first call, so it also works
// while other files' globals are still being set up.
std::optional<std::string>& ChosenDataPath() {
    static std::optional<std::string> path;
    return path;
}

std::string ErrorText(int error) { return std::strerror(error); }

// create_directories returns false for a folder that already exists, so its result is ignored and
// the folder itself is checked afterwards.
bool CreateFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log::Warning("Cannot create the data folder " + folder + ": " +
                     (error ? error.message() : std::string("not a folder")));
        return false;
    }
    return true;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/".
std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write may take only part of the text, so the loop drops what was taken and goes on. On false,
// errno still holds the reason, which the callers report.
bool WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
}

// A name of our own next to the target, so the rename stays within one file system:
// ".<name>.tmp<pid>_<n>", which RemoveStaleTemporaries recognises.
int CreateTemporaryFile(const std::string& path, std::string& tempPath) {
    const std::string folder = ParentFolder(path);
    const std::string name = FileName(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempPath = folder + "/." + name + ".tmp" + std::to_string(::getpid()) + "_" +
                   std::to_string(g_tempCounter.fetch_add(1));
        // O_EXCL refuses a name that exists, so a file of another write is never opened and
        // overwritten.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try; any other error goes back at once with
        // errno for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The process id in a temporary file's name of our pattern, or nullopt for any other name.
std::optional<long> TemporaryFileOwner(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return std::nullopt;
    // The last ".tmp" counts, so a target with ".tmp" in its own name still parses:
    // ".a.tmp.tmp12_3" gives 12. At least one character must stand between the leading dot and
    // ".tmp".
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp < 2) return std::nullopt;
    const std::size_t underscore = name.find('_', tmp);
    const auto digits = [&name](std::size_t from, std::size_t to) {
        // At least one digit, and at most 18, which fit a 64-bit long, so that stol below does not
        // throw.
        if (from >= to || to - from > 18) return false;
        for (std::size_t i = from; i < to; ++i)
            if (name[i] < '0' || name[i] > '9') return false;
        return true;
    };
    if (underscore == std::string::npos || !digits(tmp + 4, underscore) || !digits(underscore + 1, name.size()))
        return std::nullopt;
    // In ".prefs.json.tmp412_7" tmp is 11 and underscore is 18, so three characters from 15 are
    // taken: 412.
    return std::stol(name.substr(tmp + 4, underscore - tmp - 4));
}

// The rename changes the folder, so the folder needs its own flush for the new name to last
// through a power loss. Failures are only logged, because the new content is already in place.
void SyncFolder(const std::string& folder, const std::string& path) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("Wrote " + path + " but cannot open its folder to flush it: " + ErrorText(errno));
        return;
    }
    // Some file systems cannot flush a folder (EINVAL); the rename itself has happened.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        Log::Warning("Wrote " + path + " but flushing its folder failed: " + ErrorText(errno));
    ::close(fd);
}

}  // namespace

void FileWriteFault::Set(FileWriteStep step) { g_writeFault = step; }
FileWriteStep FileWriteFault::Current() { return g_writeFault; }

// The first call without a chosen folder settles on the default, and keeps it even if creating it
// failed. The reference is to the stored path, so a later SetPersistentDataPath changes what it
// shows.
const std::string& Files::PersistentDataPath() {
    std::optional<std::string>& path = ChosenDataPath();
    if (!path) {
        path = DefaultPersistentDataPath();
        CreateFolder(*path);
    }
    return *path;
}

// Trailing slashes go, so "/data//" becomes "/data", while "/" stays. The choice is stored only
// once the folder exists; on false the earlier one remains.
bool Files::SetPersistentDataPath(std::string_view folder) {
    std::string path(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) {
        Log::Warning("The data folder cannot be an empty path");
        return false;
    }
    if (!CreateFolder(path)) return false;
    ChosenDataPath() = std::move(path);
    return true;
}

// Tries XDG_DATA_HOME, then HOME, then the user's entry in the password database, and last the
// current folder. With only HOME=/home/u the result is /home/u/.local/share/tubeline.
std::string Files::DefaultPersistentDataPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG base directory rules ask.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tubeline";
    const char* home = std::getenv("HOME");
    std::string homePath = home && home[0] ? home : "";
    if (homePath.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) homePath = entry->pw_dir;
    }
    if (homePath.empty()) homePath = ".";
    return homePath + "/.local/share/tubeline";
}

std::optional<std::string> Files::ReadAllText(const std::string& path, std::size_t maxBytes) {
    std::string reason;
    std::optional<std::string> text = TryReadAllText(path, maxBytes, reason);
    // An empty reason means the file does not exist, which is normal on a first start and gets no
    // warning.
    if (!text && !reason.empty()) Log::Warning("Cannot read " + path + ": " + reason);
    return text;
}

// No text with an empty reason means there is no such file; no text with a reason is a real
// failure. An empty file gives an empty text.
std::optional<std::string> Files::TryReadAllText(const std::string& path, std::size_t maxBytes, std::string& reason) {
    reason.clear();
    // Not blocking: a pipe put in a file's place must not hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) reason = ErrorText(errno);
        return std::nullopt;
    }
    // Asking the open descriptor instead of the path makes the checks describe the very file that
    // is read, even if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = ErrorText(errno);
    } else if (S_ISDIR(info.st_mode)) {
        reason = "it is a folder, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        reason = "it is larger than " + std::to_string(maxBytes) + " bytes, more than any such file can be";
    }
    std::string text;
    char buffer[65536];
    // Does not run at all when a check above has already set a reason.
    while (reason.empty()) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            reason = ErrorText(errno);
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (text.size() > maxBytes) reason = "it is larger than " + std::to_string(maxBytes) + " bytes, more than any such file can be";
    }
    ::close(fd);
    if (!reason.empty()) return std::nullopt;
    return text;
}

// Until the rename the target is untouched, so a failure at any earlier step leaves the old file
// as it was and removes the temporary one.
bool Files::WriteAllText(const std::string& path, std::string_view text) {
    std::string tempPath;
    const int fd = CreateTemporaryFile(path, tempPath);
    if (fd < 0) {
        Log::Warning("Cannot write " + path + ": cannot create a temporary file: " + ErrorText(errno));
        return false;
    }
    // Read once, so a fault set during this write takes effect from the next one.
    const FileWriteStep fault = g_writeFault;
    // Holds the first step that failed; the later steps run only while it is null, except the
    // close, which must release the descriptor anyway.
    const char* failure = nullptr;
    int error = 0;
    if (!WriteFully(fd, text)) {
        failure = "writing failed";
        // Saved at once, because close and unlink below may overwrite errno.
        error = errno;
    } else if (fault == FileWriteStep::AfterWrite) {
        failure = "writing failed";
        error = EIO;
    } else if (::fsync(fd) != 0) {
        failure = "flushing failed";
        error = errno;
    }
    if (::close(fd) != 0 && !failure) {
        failure = "closing failed";
        error = errno;
    }
    if (!failure && fault == FileWriteStep::AfterSync) {
        failure = "renaming failed";
        error = EIO;
    }
    // Must come after the flush: otherwise a power loss could leave the new name on content that
    // never reached the disk.
    if (!failure && ::rename(tempPath.c_str(), path.c_str()) != 0) {
        failure = "renaming failed";
        error = errno;
    }
    if (failure) {
        ::unlink(tempPath.c_str());
        Log::Warning("Cannot write " + path + ": " + failure + ": " + ErrorText(error) + "; the old file is kept");
        return false;
    }
    SyncFolder(ParentFolder(path), path);
    return true;
}

// stat follows links, so a link to a regular file counts, while a folder or a dangling link does
// not.
bool Files::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Files::Delete(const std::string& path) {
    if (!Exists(path)) return true;
    // A file that vanished between the check and the unlink gives ENOENT, which is as good as
    // deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Log::Warning("Cannot delete " + path + ": " + ErrorText(errno));
        return false;
    }
    return true;
}

// Tries the real thing: it creates, fills and removes a small file in the target's folder, since
// that is where WriteAllText needs to create one. The target itself is not changed.
bool Files::CanWrite(const std::string& path, std::string& reason) {
    struct stat info {};
    // lstat looks at the link itself and stat below at what it points to, which lets the two
    // reasons differ. A missing target passes both checks.
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        reason = path + " is " + (S_ISDIR(info.st_mode) ? "a folder" : "not a regular file");
        return false;
    }
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        reason = path + " links to something that is not a regular file";
        return false;
    }
    std::string probe;
    // The probe gets a temporary name of the usual pattern, so RemoveStaleTemporaries also finds
    // one left by a crash.
    const int fd = CreateTemporaryFile(ParentFolder(path) + "/write-check", probe);
    if (fd < 0) {
        reason = "cannot create a file in " + ParentFolder(path) + ": " + ErrorText(errno);
        return false;
    }
    const bool written = WriteFully(fd, "ok");
    const int error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) {
        reason = "cannot write a file in " + ParentFolder(path) + ": " + ErrorText(error);
        return false;
    }
    return true;
}

// Files with this process's own id are removed too, as leftovers of an earlier process with the
// same id, so call it before this process starts writing in the folder. A folder that cannot be
// opened gives 0.
int Files::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code error;
    int removed = 0;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::optional<long> owner = TemporaryFileOwner(entry.path().filename().string());
        std::error_code notFile;
        if (!owner || !entry.is_regular_file(notFile)) continue;
        // A write of another copy of the game that is running now is left alone; a reused
        // process id only delays the clean-up to a later start.
        const bool ownerRunning = *owner != ::getpid() && *owner > 0 && *owner <= INT32_MAX &&
                                  (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno == EPERM);
        // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it
        // does, under another user.
        if (ownerRunning) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") + " left in " + folder +
                  " by writes that were cut short");
    return removed;
}

}  // namespace engine
