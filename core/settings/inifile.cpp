/*
 * Turns ini text into ordered sections and entries, gives values out as text, int or real, and
 * turns the store back into bytes for one atomic write. Bytes read pass through readBytes and
 * readLine to put; values from callers pass setString, which refuses line breaks, and then reach
 * put as well. Lookups work with positions, -1 meaning not found, and sectionIndex_ has to match
 * the positions in sections_: put extends it, deleteSection rebuilds it. The read functions add
 * missing defaults in memory; nothing reaches the disk before writeFile.
 */
#include "core/settings/inifile.h"

#include "core/platform/atomicfile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <tuple>

namespace sylva {
namespace {

// A line is read into a 1024-byte buffer: one read takes at most this many bytes.
constexpr std::size_t maxLineRead = 1023;

// Spelled out rather than left to std::isspace, which follows the process locale and must not be
// given a negative char.
bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string_view skipSpace(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isCSpace(text[start]))
        ++start;
    return text.substr(start);
}

// CR LF and LF read alike, as a text-mode read does.
std::string withLineFeeds(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        result.push_back(bytes[i]);
    }
    return result;
}

// The brackets must be the very first and last byte: "[A] " with a trailing blank is no header and
// is read as an entry line.
bool isSectionHeader(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Strips all brackets at both ends, so "[[Tools]]" gives "Tools". For "[]" the last byte that is
// not "]" is at 0, before the first that is not "[" at 1, and the name is empty.
std::string sectionName(std::string_view line) {
    std::size_t first = line.find_first_not_of('[');
    if (first == std::string_view::npos)
        return {};
    std::size_t last = line.find_last_not_of(']');
    if (last == std::string_view::npos || last < first)
        return {};
    return std::string(line.substr(first, last - first + 1));
}

// Converting a double beyond the float range is undefined behaviour in C++, so such values become
// infinities before the cast: 1e39 gives infinity.
float narrowToFloat(double value) {
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (value > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (value < std::numeric_limits<float>::lowest())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace

int parseIniInt(std::string_view text) {
    text = skipSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One more than the largest int, which is the magnitude of the smallest one: "-2147483648"
    // comes through exactly, while "2147483648" is cut to 2147483647 below. Capping after each
    // digit keeps magnitude * 10 far from overflow, however many digits follow.
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        magnitude = std::min(magnitude * 10 + (c - '0'), limit);
    }
    long long value = negative ? -magnitude : magnitude;
    value = std::min<long long>(value, std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

// std::from_chars takes a leading minus but no plus, so the sign is handled here and applied at
// the end. A second sign has to be refused by hand: in "--5" from_chars would accept the "-5" left
// over, and the result would be 5 instead of 0.
double parseIniDouble(std::string_view text) {
    text = skipSpace(text);
    bool negative = false;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return 0.0;
    } else if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return 0.0;
    }
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument)
        return 0.0;
    // from_chars leaves `value` untouched when the number does not fit, but `end` still marks
    // where it stopped. The sign of the exponent then decides: "1e-400" gives 0 and "1e400"
    // infinity.
    if (error == std::errc::result_out_of_range) {
        std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
        std::size_t exponent = number.find_first_of("eE");
        bool tiny =
            exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

// The largest double takes 309 digits before the point, so with sign, point and six decimals the
// buffer has room to spare. Six decimals also round away float noise: 0.65f is stored as
// "0.650000".
std::string formatIniDouble(double value) {
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (error != std::errc())
        return "0.000000";
    return std::string(buffer, end);
}

int IniSection::findKey(const std::string& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? -1 : found->second;
}

int IniSection::appendKey(std::string key) {
    int index = static_cast<int>(keys_.size());
    // The index takes its copy of the key before the key is moved into the list; the same position
    // then serves keys_ and values_.
    index_.emplace(key, index);
    keys_.push_back(std::move(key));
    values_.emplace_back();
    return index;
}

std::string_view iniProblemText(IniProblem problem) {
    switch (problem) {
    case IniProblem::Unreadable:
        return "Unable to open ini file.";
    case IniProblem::NoSection:
        return "Unable to locate specified key.";
    case IniProblem::NoKey:
        return "Unable to locate specified value.";
    case IniProblem::LineBreak:
        return "Unable to store a line break.";
    case IniProblem::None:
    case IniProblem::Missing:
    case IniProblem::Unwritable:
        break;
    }
    return {};
}

// Does not clear the store first: keys the file holds overwrite those in memory, and the others
// stay. A path whose status cannot be queried counts as Missing too.
IniStatus IniFile::readFile() {
    std::error_code error;
    auto status = std::filesystem::status(path_, error);
    if (error || !std::filesystem::exists(status))
        return IniStatus::failure(IniProblem::Missing);
    std::string bytes;
    // Only a plain file is read: a folder or a pipe of that name is no settings file.
    if (!std::filesystem::is_regular_file(status) || !readWholeFile(path_, bytes))
        return IniStatus::failure(IniProblem::Unreadable);
    readBytes(bytes);
    return {};
}

void IniFile::readBytes(std::string_view bytes) {
    std::string text = withLineFeeds(bytes);
    std::string currentSection;
    std::string_view rest(text);
    while (!rest.empty()) {
        // The search covers one read's worth of bytes, so a longer line is cut: of 1500 bytes
        // without a line feed, the first 1023 form one line and the other 477 are read as a line
        // of their own.
        std::size_t lineFeed = rest.substr(0, maxLineRead).find('\n');
        std::size_t length =
            lineFeed == std::string_view::npos ? std::min(rest.size(), maxLineRead) : lineFeed + 1;
        std::string_view line = rest.substr(0, length);
        rest.remove_prefix(length);
        if (!line.empty() && line.back() == '\n')
            line.remove_suffix(1);
        // A carriage return can still end the line here, for instance as the last byte of the file
        // or from CR CR LF, where only the second CR was dropped.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            readLine(line, currentSection);
    }
}

// `line` must not be empty, which readBytes ensures. `currentSection` carries the last header from
// line to line; entries before the first header go to the section with the empty name. Headers are
// tested first, so "[a=b]" opens a section.
void IniFile::readLine(std::string_view line, std::string& currentSection) {
    if (isSectionHeader(line)) {
        currentSection = sectionName(line);
        return;
    }
    std::string key;
    std::string value;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        // A line without "=" is kept under the empty key, less its first byte. A section has one
        // such entry, so a later line of this kind replaces the earlier one.
        value = std::string(line.substr(1));
    } else {
        key = std::string(line.substr(0, equals));
        value = std::string(line.substr(equals + 1));
    }
    // With `create` the store always takes it.
    std::ignore = put(currentSection, key, value, true);
}

std::string IniFile::toBytes() const {
    std::string bytes;
    for (const IniSection& section : sections_) {
        // A section without entries is not written, so a bare header in the file is gone after the
        // next write.
        if (section.keys().empty())
            continue;
        bytes += "[" + section.name() + "]\n";
        for (std::size_t i = 0; i < section.keys().size(); ++i)
            bytes += section.keys()[i] + "=" + section.values()[i] + "\n";
        bytes += "\n";
    }
    return bytes;
}

IniStatus IniFile::writeFile() {
    const WriteStatus written = writeFileAtomically(path_, toBytes());
    if (!written)
        return IniStatus::failure(IniProblem::Unwritable, {}, written.reason);
    return {};
}

int IniFile::findSection(const std::string& section) const {
    auto found = sectionIndex_.find(section);
    return found == sectionIndex_.end() ? -1 : found->second;
}

// Takes the -1 of findSection as it comes, so the two calls can be chained without a test in
// between, as hasValue does.
int IniFile::findKey(int sectionIndex, const std::string& key) const {
    if (sectionIndex < 0 || static_cast<std::size_t>(sectionIndex) >= sections_.size())
        return -1;
    return sections_[static_cast<std::size_t>(sectionIndex)].findKey(key);
}

bool IniFile::hasValue(const std::string& section, const std::string& key) const {
    return findKey(findSection(section), key) >= 0;
}

IniValue<std::string> IniFile::getString(const std::string& section, const std::string& key) const {
    int sectionIndex = findSection(section);
    if (sectionIndex < 0)
        return IniValue<std::string>::failure(IniProblem::NoSection);
    int keyIndex = findKey(sectionIndex, key);
    if (keyIndex < 0)
        return IniValue<std::string>::failure(IniProblem::NoKey);
    return {sections_[static_cast<std::size_t>(sectionIndex)].values()[static_cast<std::size_t>(keyIndex)]};
}

// A failed lookup needs no branch: its empty text parses to 0 and the problem is passed on. Text
// that is no number also gives 0, but without a problem.
IniValue<int> IniFile::getInt(const std::string& section, const std::string& key) const {
    const IniValue<std::string> text = getString(section, key);
    return {parseIniInt(text.value), text.problem};
}

IniValue<double> IniFile::getDouble(const std::string& section, const std::string& key) const {
    const IniValue<std::string> text = getString(section, key);
    return {parseIniDouble(text.value), text.problem};
}

// A key stored with an empty value counts as present, so "key=" gives the empty text and not the
// default. With `create` false a missing entry stays missing, and the default is still returned.
std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue, bool create) {
    if (hasValue(section, key))
        return getString(section, key).value;
    // A default the store refuses is still the value to use.
    std::ignore = setString(section, key, defaultValue, create);
    return defaultValue;
}

// The default applies only when the key is missing: "key=" or "key=abc" gives 0. No range is
// checked beyond that of int.
int IniFile::readInt(const std::string& section, const std::string& key, int defaultValue) {
    if (hasValue(section, key))
        return getInt(section, key).value;
    std::ignore = setInt(section, key, defaultValue, true);
    return defaultValue;
}

// The first call returns the default exactly, but the store keeps six decimals, so a later read
// can differ slightly from it.
float IniFile::readFloat(const std::string& section, const std::string& key, float defaultValue) {
    if (hasValue(section, key))
        return narrowToFloat(getDouble(section, key).value);
    std::ignore = setDouble(section, key, defaultValue, true);
    return defaultValue;
}

IniStatus IniFile::setString(const std::string& section, const std::string& key, const std::string& value,
                             bool create) {
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        return IniStatus::failure(IniProblem::LineBreak);
    return put(section, key, value, create);
}

// Overwriting keeps an entry's place: when a file repeats a key, the last value wins at the
// position of the first. With `create` false it returns before anything has changed.
IniStatus IniFile::put(const std::string& section, const std::string& key, const std::string& value,
                       bool create) {
    int sectionIndex = findSection(section);
    if (sectionIndex < 0) {
        if (!create)
            return IniStatus::failure(IniProblem::NoSection);
        sectionIndex = static_cast<int>(sections_.size());
        sections_.emplace_back(section);
        sectionIndex_.emplace(section, sectionIndex);
    }
    // Taken only after a new section has been appended, since growing the vector may move its
    // elements and leave an earlier reference dangling.
    IniSection& entries = sections_[static_cast<std::size_t>(sectionIndex)];
    int keyIndex = entries.findKey(key);
    if (keyIndex < 0) {
        if (!create)
            return IniStatus::failure(IniProblem::NoKey);
        keyIndex = entries.appendKey(key);
    }
    entries.setValue(keyIndex, value);
    return {};
}

IniStatus IniFile::setInt(const std::string& section, const std::string& key, int value, bool create) {
    return setString(section, key, std::to_string(value), create);
}

IniStatus IniFile::setDouble(const std::string& section, const std::string& key, double value, bool create) {
    return setString(section, key, formatIniDouble(value), create);
}

bool IniFile::deleteSection(const std::string& section) {
    int index = findSection(section);
    if (index < 0)
        return false;
    // Erasing shifts later sections down by one, so the index is stale until rebuilt, and so are
    // positions callers got from findSection. A section stored again under this name goes to the
    // end of the file.
    sections_.erase(sections_.begin() + index);
    rebuildSectionIndex();
    return true;
}

void IniFile::rebuildSectionIndex() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.emplace(sections_[i].name(), static_cast<int>(i));
}

} // namespace sylva
