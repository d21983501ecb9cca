#include "core/platform/atomicfile.h"

#include "core/platform/errortext.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace sylva {
namespace {

// Closes a descriptor and removes the temporary file unless the save was committed.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        std::string pattern = target.string() + ".tmp-XXXXXX";
        name_.assign(pattern.begin(), pattern.end());
        name_.push_back('\0');
        fd_ = ::mkstemp(name_.data());
        created_ = fd_ >= 0;
    }
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (created_ && !committed_)
            ::unlink(name_.data());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool opened() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const char* name() const { return name_.data(); }
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void commit() { committed_ = true; }

  private:
    std::string name_;
    int fd_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The mask is read once, before main, while the process has a single thread: reading it means
// setting it, and a mask changed for a moment would change every file other threads create.
mode_t processUmask() {
    static const mode_t mask = [] {
        mode_t value = ::umask(0);
        ::umask(value);
        return value;
    }();
    return mask;
}
[[maybe_unused]] const mode_t umaskAtStart = processUmask();

WriteResult failure(int errorNumber = errno) {
    return {false, errorText(errorNumber)};
}

// Where a plain open for writing would write: the end of the chain of symbolic links, so that
// the link stays a link and its target is replaced.
std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& path, int& errorNumber) {
    constexpr int kMaxLinks = 40; // as the kernel allows before ELOOP
    std::filesystem::path target = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error))
            return target;
        std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            errorNumber = error.value();
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    errorNumber = ELOOP;
    return std::nullopt;
}

// What a plain write would keep of an existing file, or refuse it for.
struct ExistingFile {
    bool exists = false;
    struct stat status {};
};

// Nothing when the file exists but this process may not write it.
std::optional<ExistingFile> existingFile(const std::filesystem::path& target, int& errorNumber) {
    ExistingFile existing;
    if (::stat(target.c_str(), &existing.status) != 0)
        return existing;
    existing.exists = true;
    // The rename would replace a file even where opening it for writing is refused.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        errorNumber = errno;
        return std::nullopt;
    }
    return existing;
}

// Owner and group first: changing them may clear the set-id bits the mode then restores. A
// process that may not give the file its old owner leaves it its own, as a new file would be.
bool applyOwnerAndMode(int fd, const ExistingFile& existing, std::optional<mode_t> mode) {
    if (existing.exists)
        (void)::fchown(fd, existing.status.st_uid, existing.status.st_gid);
    mode_t applied = mode              ? *mode
                     : existing.exists ? existing.status.st_mode & 07777
                                       : 0666 & ~processUmask();
    return ::fchmod(fd, applied) == 0;
}

// The temporary file is created for its owner only (mkstemp), so the bytes are never visible
// with wider permissions than the mode they end with. `mode`: the mode to give the file, or
// nothing to keep the old file's (a new one gets the default mode of the process's umask).
WriteResult writeWithMode(const std::filesystem::path& path, std::string_view bytes,
                          std::optional<mode_t> mode) {
    if (path.empty() || !path.has_filename())
        return failure(ENOENT);
    int errorNumber = 0;
    std::optional<std::filesystem::path> target = writeTarget(path, errorNumber);
    if (!target)
        return failure(errorNumber);
    std::optional<ExistingFile> existing = existingFile(*target, errorNumber);
    if (!existing)
        return failure(errorNumber);
    TemporaryFile temporary(*target);
    if (!temporary.opened())
        return failure();
    if (!writeAll(temporary.fd(), bytes) || !applyOwnerAndMode(temporary.fd(), *existing, mode) ||
        ::fsync(temporary.fd()) != 0)
        return failure();
    if (!temporary.close())
        return failure();
    if (::rename(temporary.name(), target->c_str()) != 0)
        return failure();
    temporary.commit();
    return {true, {}};
}

} // namespace

WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return writeWithMode(path, bytes, std::nullopt);
}

WriteResult writePrivateFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return writeWithMode(path, bytes, 0600);
}

} // namespace sylva
