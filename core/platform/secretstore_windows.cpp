// On Windows the data-protection API seals the secret with the keys of the user's profile: no
// key file of our own is kept, and the sealed blob opens only for the same user.
#include "core/platform/secretstore.h"

#include "core/platform/hexdigit.h"

#include <vector>
#include <windows.h>
// wincrypt.h needs the types of windows.h first.
#include <dpapi.h>
#include <wincrypt.h>

namespace sylva {
namespace {

// Owns the buffer that the data-protection calls allocate for their output. It is wiped before
// LocalFree because after unprotecting it holds the plain secret.
class ProtectedBlob {
  public:
    ProtectedBlob() = default;
    ~ProtectedBlob() {
        if (blob_.pbData != nullptr) {
            ::SecureZeroMemory(blob_.pbData, blob_.cbData);
            ::LocalFree(blob_.pbData);
        }
    }
    // A copy would free the same buffer twice.
    ProtectedBlob(const ProtectedBlob&) = delete;
    ProtectedBlob& operator=(const ProtectedBlob&) = delete;
    DATA_BLOB* get() { return &blob_; }
    // The view is valid only while this object lives, so callers copy or convert the bytes before
    // returning.
    std::string_view bytes() const {
        return {reinterpret_cast<const char*>(blob_.pbData), static_cast<std::size_t>(blob_.cbData)};
    }

  private:
    DATA_BLOB blob_{0, nullptr};
};

// Points at the caller's bytes without copying them, so they must outlive the blob. The const_cast
// is there because DATA_BLOB has no const form; the blobs made here serve only as input.
DATA_BLOB blobOf(std::string_view bytes) {
    return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

// Refuses empty text, an odd length and any character that is not a hexadecimal digit. "4f" gives
// 4 * 16 + 15 = 79.
std::optional<std::string> fromHex(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexDigitValue(text[i]);
        const int low = hexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

std::string toHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // A plain char may be negative, and shifting it would give a negative index; as unsigned,
        // 0xE9 gives 14 and 9, so "e9".
        const auto value = static_cast<unsigned char>(c);
        text.push_back(digits[value >> 4]);
        text.push_back(digits[value & 0xF]);
    }
    return text;
}

} // namespace

std::filesystem::path SecretStore::defaultKeyFile() {
    return {};
}

SecretStore::SecretStore(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {}

SecretStore::~SecretStore() = default;

std::optional<std::string> SecretStore::protect(std::string_view secret) {
    DATA_BLOB in = blobOf(secret);
    ProtectedBlob out;
    // With prompts forbidden, the call fails instead of opening a window. The name is a
    // description stored with the sealed data, not a password.
    if (!::CryptProtectData(&in, L"Sylva", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, out.get()))
        return std::nullopt;
    return toHex(out.bytes());
}

std::optional<std::string> SecretStore::unprotect(std::string_view stored) {
    const std::optional<std::string> sealed = fromHex(stored);
    if (!sealed)
        return std::nullopt;
    DATA_BLOB in = blobOf(*sealed);
    ProtectedBlob out;
    if (!::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, out.get()))
        return std::nullopt;
    // Copies the secret out before the destructor of `out` wipes the buffer.
    return std::string(out.bytes());
}

} // namespace sylva
