#include "core/platform/atomicfile.h"

#include "core/platform/errortext.h"

#include <optional>
#include <random>
#include <windows.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

WriteStatus failure() {
    return WriteStatus::failure(WriteProblem::CannotWrite, {}, lastSystemErrorText());
}

WriteStatus failure(DWORD code) {
    ::SetLastError(code);
    return failure();
}

// Where a plain open for writing would write: the end of the chain of symbolic links.
std::optional<fs::path> writeTarget(const fs::path& path) {
    constexpr int maxLinks = 31; // as the system follows before it gives up
    fs::path target = path;
    for (int links = 0; links <= maxLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(target, error))
            return target;
        fs::path next = fs::read_symlink(target, error);
        if (error)
            return std::nullopt;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

// A name beside the target that no other save picks: the temporary file is created new, so a
// clash fails and the next name is tried.
fs::path temporaryName(const fs::path& target, unsigned attempt) {
    static thread_local std::mt19937 generator{std::random_device{}()};
    return fs::path(target.native() + L".tmp-" + std::to_wstring(generator() ^ attempt));
}

// Closes the handle and removes the temporary file unless the save was committed.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& target) {
        for (unsigned attempt = 0; attempt < 16 && handle_ == INVALID_HANDLE_VALUE; ++attempt) {
            name_ = temporaryName(target, attempt);
            handle_ = ::CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle_ == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
    }
    ~TemporaryFile() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
        if (!committed_ && !name_.empty()) {
            const DWORD error = ::GetLastError();
            ::DeleteFileW(name_.c_str());
            ::SetLastError(error);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool opened() const { return handle_ != INVALID_HANDLE_VALUE; }
    const fs::path& name() const { return name_; }
    bool write(std::string_view bytes) {
        while (!bytes.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(handle_, bytes.data(), chunk, &written, nullptr))
                return false;
            bytes.remove_prefix(written);
        }
        return ::FlushFileBuffers(handle_) != 0;
    }
    bool close() {
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }
    void commit() { committed_ = true; }

  private:
    fs::path name_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool committed_ = false;
};

// ReplaceFileW keeps the old file's attributes and security; a file that does not exist yet (or
// a file system that cannot replace) takes the plain move, through to the disk before it returns.
bool replaceOnce(const fs::path& temporary, const fs::path& target, bool exists) {
    if (exists && ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                 nullptr, nullptr))
        return true;
    return ::MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Refusals that last only while another handle holds the file.
bool mayPass(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// Where a rename on POSIX simply wins, Windows refuses to replace a file that another save (a region
// run saves a folder's custom library from every tile it works on) or a reader holds at that moment:
// such a refusal is tried again for about a second before it counts.
bool replace(const fs::path& temporary, const fs::path& target, bool exists) {
    constexpr DWORD attempts = 40;
    for (DWORD attempt = 1;; ++attempt) {
        if (replaceOnce(temporary, target, exists))
            return true;
        const DWORD error = ::GetLastError();
        if (attempt == attempts || !mayPass(error)) {
            ::SetLastError(error);
            return false;
        }
        ::Sleep(attempt);
        exists = ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
}

WriteStatus writeReplacing(const fs::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename())
        return failure(ERROR_PATH_NOT_FOUND);
    const std::optional<fs::path> target = writeTarget(path);
    if (!target)
        return failure(ERROR_CANT_RESOLVE_FILENAME);
    // A read-only file is refused as a plain open for writing would refuse it; the replace would
    // not.
    const DWORD attributes = ::GetFileAttributesW(target->c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return failure(ERROR_ACCESS_DENIED);
    TemporaryFile temporary(*target);
    if (!temporary.opened() || !temporary.write(bytes) || !temporary.close())
        return failure();
    if (!replace(temporary.name(), *target, exists))
        return failure();
    temporary.commit();
    return {};
}

} // namespace

WriteStatus writeFileAtomically(const fs::path& path, std::string_view bytes) {
    return writeReplacing(path, bytes);
}

// The user's profile folders are the user's alone by their inherited security; a file there
// needs no mode of its own.
WriteStatus writePrivateFileAtomically(const fs::path& path, std::string_view bytes) {
    return writeReplacing(path, bytes);
}

} // namespace sylva
