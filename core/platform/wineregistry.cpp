/*
 * Finds the simulator's folder by reading a Wine prefix's system.reg as plain text.
 * simulatorFolderInPrefix loads the file and tries the known keys; findRegistryString walks the
 * lines, notes whether the latest header is the wanted key and hands that key's lines to
 * namedString. Key names, value names and data all pass through readEscaped, which undoes the
 * escapes and yields UTF-8. The Windows path found is then mapped onto the prefix's dosdevices
 * directory.
 */
#include "core/platform/wineregistry.h"

#include "core/platform/atomicfile.h"
#include "core/platform/hexdigit.h"

#include <cstdint>
#include <cstdlib>

namespace sylva {
namespace {

// A value whose data (with its terminating zero) does not fit this buffer is skipped, as the
// simulator folder lookup on Windows does.
constexpr std::size_t maxValueData = 2048;

constexpr std::string_view simulatorKeys[] = {
    "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
    "Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
};

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalWithoutCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowered(a[i]) != lowered(b[i]))
            return false;
    return true;
}

// The size of the code picks one to four bytes. 0xE9 takes two: 0xC0 | 3 = 0xC3, then 0x80 | 0x29
// = 0xA9.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Collects the UTF-16 code units of \x escapes, joining surrogate pairs.
class Utf16Collector {
  public:
    explicit Utf16Collector(std::string& out) : out_(out) {}
    ~Utf16Collector() { flush(); }
    Utf16Collector(const Utf16Collector&) = delete;
    Utf16Collector& operator=(const Utf16Collector&) = delete;

    // A high half waits in high_ until the next unit. 0xD83D followed by 0xDE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600; a half without its partner becomes U+FFFD.
    void unit(std::uint32_t code) {
        if (code >= 0xDC00 && code <= 0xDFFF && high_ != 0) {
            appendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (code - 0xDC00));
            high_ = 0;
            return;
        }
        flush();
        if (code >= 0xD800 && code <= 0xDBFF)
            high_ = code;
        else
            appendUtf8(out_, code >= 0xDC00 && code <= 0xDFFF ? 0xFFFD : code);
    }
    // Flushing first keeps the replacement for a lone half ahead of the byte that follows it.
    void byte(char c) {
        flush();
        out_.push_back(c);
    }
    void flush() {
        if (high_ != 0)
            appendUtf8(out_, 0xFFFD);
        high_ = 0;
    }

  private:
    std::string& out_;
    std::uint32_t high_ = 0;
};

// Reads an escaped text up to the unescaped `close`, removing it from `line`. Nothing when the
// text is not closed.
std::optional<std::string> readEscaped(std::string_view& line, char close) {
    std::string text;
    {
        Utf16Collector collector(text);
        std::size_t i = 0;
        while (i < line.size()) {
            char c = line[i++];
            if (c == close) {
                // Needed before the return: the result is built from text before the collector's
                // destructor runs, so a half still waiting would be missing from it.
                collector.flush();
                line.remove_prefix(i);
                return text;
            }
            if (c != '\\' || i == line.size()) {
                collector.byte(c);
                continue;
            }
            char escape = line[i++];
            switch (escape) {
            case 'a':
                collector.byte('\a');
                break;
            case 'b':
                collector.byte('\b');
                break;
            case 'e':
                collector.byte('\x1b');
                break;
            case 'f':
                collector.byte('\f');
                break;
            case 'n':
                collector.byte('\n');
                break;
            case 'r':
                collector.byte('\r');
                break;
            case 't':
                collector.byte('\t');
                break;
            case 'v':
                collector.byte('\v');
                break;
            case 'x': {
                std::uint32_t code = 0;
                int digits = 0;
                // At most four digits belong to the escape: \x00e9 is 0xE9, and a fifth digit is
                // ordinary text.
                for (; digits < 4 && i < line.size() && hexDigitValue(line[i]) >= 0; ++digits)
                    code = code * 16 + static_cast<std::uint32_t>(hexDigitValue(line[i++]));
                if (digits == 0)
                    collector.byte('x');
                else
                    collector.unit(code);
                break;
            }
            default:
                // Up to three octal digits: \101 is (1 * 8 + 0) * 8 + 1 = 65, "A". Three digits
                // reach 511, more than a byte holds, so the value goes through unit().
                if (escape >= '0' && escape <= '7') {
                    std::uint32_t code = static_cast<std::uint32_t>(escape - '0');
                    for (int digits = 1; digits < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7';
                         ++digits)
                        code = code * 8 + static_cast<std::uint32_t>(line[i++] - '0');
                    collector.unit(code);
                } else {
                    // Any other escaped character stands for itself, which covers the backslash
                    // and the closing character: an escaped quote does not end the text.
                    collector.byte(escape);
                }
            }
        }
    }
    return std::nullopt;
}

// A key header "[path] time": true when it names `keyPath`.
bool headerNames(std::string_view line, std::string_view keyPath) {
    line.remove_prefix(1);
    // The file doubles the backslashes of a path; unescaping makes them single, as in keyPath. The
    // time after the bracket is ignored.
    std::optional<std::string> path = readEscaped(line, ']');
    return path && equalWithoutCase(*path, keyPath);
}

// A value line '"name"="text"' (or the string form 'str(2):"text"'): the text when it is the
// named string value.
std::optional<std::string> namedString(std::string_view line, std::string_view valueName) {
    std::optional<std::string> name;
    // The line must not be empty here, which findRegistryString ensures. "@" counts as an empty
    // name, so only an empty valueName matches it.
    if (line.front() == '@') {
        name = std::string();
        line.remove_prefix(1);
    } else if (line.front() == '"') {
        line.remove_prefix(1);
        name = readEscaped(line, '"');
    }
    if (!name || !equalWithoutCase(*name, valueName) || line.empty() || line.front() != '=')
        return std::nullopt;
    line.remove_prefix(1);
    if (line.starts_with("str(2):"))
        line.remove_prefix(7);
    // Data of other types, such as dword:00000001, has no quote here and is refused.
    if (line.empty() || line.front() != '"')
        return std::nullopt;
    line.remove_prefix(1);
    return readEscaped(line, '"');
}

// Cuts the first line off text and drops its "\n" or "\r\n". A last line without a newline leaves
// text empty, which ends the caller's loop.
std::string_view nextLine(std::string_view& text) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

std::optional<std::string> findRegistryString(std::string_view registryText, std::string_view keyPath,
                                              std::string_view valueName) {
    bool inKey = false;
    while (!registryText.empty()) {
        std::string_view line = nextLine(registryText);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // Every header decides anew, so values below the next key are no longer considered.
            inKey = headerNames(line, keyPath);
            continue;
        }
        if (!inKey)
            continue;
        std::optional<std::string> value = namedString(line, valueName);
        // The strict comparison leaves room for the terminating zero: 2047 bytes pass, 2048 do
        // not. A value too long ends the search with nothing.
        if (value)
            return value->size() < maxValueData ? value : std::nullopt;
    }
    return std::nullopt;
}

std::filesystem::path winePrefix() {
    // A variable that is set but empty counts as unset.
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return prefix;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".wine";
    return {};
}

// With the prefix /p, "C:\Games\FS9" becomes "/p/dosdevices/c:/Games/FS9": only the drive letter
// is lowered, the rest keeps its case.
std::string windowsPathInPrefix(std::string_view windowsPath, const std::filesystem::path& prefix) {
    bool drive = windowsPath.size() >= 2 && windowsPath[1] == ':' && lowered(windowsPath[0]) >= 'a' &&
                 lowered(windowsPath[0]) <= 'z';
    if (!drive || prefix.empty())
        return {};
    std::string path = prefix.string() + "/dosdevices/" + lowered(windowsPath[0]) + ":";
    for (char c : windowsPath.substr(2))
        path.push_back(c == '\\' ? '/' : c);
    return path;
}

std::string simulatorFolderInPrefix(const std::filesystem::path& prefix) {
    std::filesystem::path file = prefix / "system.reg";
    std::error_code error;
    std::string registry;
    // An empty prefix must be refused, since the path would then name a system.reg in the current
    // directory. The error argument makes a failed file check return false instead of throwing.
    if (prefix.empty() || !std::filesystem::is_regular_file(file, error) || !readWholeFile(file, registry))
        return {};
    // The first key with a value decides, even when its path cannot be mapped and the result is
    // empty.
    for (std::string_view key : simulatorKeys)
        if (std::optional<std::string> folder = findRegistryString(registry, key, "Exe Path"))
            return windowsPathInPrefix(*folder, prefix);
    return {};
}

} // namespace sylva
