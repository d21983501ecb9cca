#include "core/platform/atomicfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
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

mode_t modeFor(const std::filesystem::path& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

WriteResult failure() {
    return {false, std::strerror(errno)};
}

// The temporary file is created for its owner only (mkstemp), so the bytes are never visible
// with wider permissions than `mode`.
WriteResult writeWithMode(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    if (path.empty() || !path.has_filename())
        return {false, std::strerror(ENOENT)};
    TemporaryFile temporary(path);
    if (!temporary.opened())
        return failure();
    if (!writeAll(temporary.fd(), bytes) || ::fchmod(temporary.fd(), mode) != 0 ||
        ::fsync(temporary.fd()) != 0)
        return failure();
    if (!temporary.close())
        return failure();
    if (::rename(temporary.name(), path.c_str()) != 0)
        return failure();
    temporary.commit();
    return {true, {}};
}

} // namespace

WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return writeWithMode(path, bytes, modeFor(path));
}

WriteResult writePrivateFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return writeWithMode(path, bytes, 0600);
}

bool readWholeFile(const std::filesystem::path& path, std::string& bytes) {
    // A folder opens like a file here and then fails on the first read; a pipe or a device
    // would block or never end. Only a plain file (or a link to one) is a file to read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // The stream buffer reports a failed read by throwing.
        return false;
    }
    return !in.bad();
}

} // namespace sylva
