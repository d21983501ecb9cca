// The store for Sylva.ini: ordered sections of ordered key/value entries, all values text.
// The whole file is read once, queried and changed in memory, and written back whole.
#pragma once

#include "core/platform/result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sylva {

enum class IniProblem {
    None,
    // The file does not exist.
    Missing,
    Unreadable,
    Unwritable,
    // A lookup or a change without `create` named a section the store does not hold,
    NoSection,
    // or a key its section does not hold.
    NoKey,
    // The file has no escapes, so a text holding a line break would turn into lines of its own.
    LineBreak,
};
using IniStatus = Status<IniProblem>;
template <typename T> using IniValue = Result<T, IniProblem>;

// The store's words for a problem: "Unable to open ini file." and the like; empty for None and
// Missing (a file not there yet is no fault) and for Unwritable, whose reason is the system's.
std::string_view iniProblemText(IniProblem problem);

// One section: its name and two parallel lists of equal length, in order of creation.
class IniSection {
  public:
    explicit IniSection(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::vector<std::string>& keys() const { return keys_; }
    const std::vector<std::string>& values() const { return values_; }

    int findKey(const std::string& key) const;
    // Appends `key` with an empty value; the key must not exist yet.
    int appendKey(std::string key);
    void setValue(int index, std::string value) {
        values_[static_cast<std::size_t>(index)] = std::move(value);
    }

  private:
    std::string name_;
    std::vector<std::string> keys_;
    std::vector<std::string> values_;
    // Lookups stay fast however many entries a hand-edited file holds.
    std::unordered_map<std::string, int> index_;
};

class IniFile {
  public:
    void setPath(std::filesystem::path path) { path_ = std::move(path); }
    const std::filesystem::path& path() const { return path_; }

    // Adds the file's sections and entries to the store. Missing when the file does not exist,
    // Unreadable when it cannot be read.
    IniStatus readFile();
    // Adds the sections and entries of file bytes to the store, as readFile does.
    void readBytes(std::string_view bytes);
    // Replaces the file with the whole store; Unwritable when nothing could be written.
    IniStatus writeFile();
    // The file bytes the store writes.
    std::string toBytes() const;

    int findSection(const std::string& section) const;
    int findKey(int sectionIndex, const std::string& key) const;
    bool hasValue(const std::string& section, const std::string& key) const;

    // The stored value; empty or 0 with NoSection or NoKey when there is none.
    IniValue<std::string> getString(const std::string& section, const std::string& key) const;
    IniValue<int> getInt(const std::string& section, const std::string& key) const;
    IniValue<double> getDouble(const std::string& section, const std::string& key) const;

    // The stored value, or else `defaultValue`, which is then stored as well.
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue, bool create = true);
    int readInt(const std::string& section, const std::string& key, int defaultValue);
    float readFloat(const std::string& section, const std::string& key, float defaultValue);

    // Stores the value. With `create` false, a missing section or key is not made (NoSection,
    // NoKey). Texts holding a line break are refused (LineBreak) and the store stays as it was.
    IniStatus setString(const std::string& section, const std::string& key, const std::string& value,
                        bool create);
    IniStatus setInt(const std::string& section, const std::string& key, int value, bool create);
    IniStatus setDouble(const std::string& section, const std::string& key, double value, bool create);

    bool deleteSection(const std::string& section);

    const std::vector<IniSection>& sections() const { return sections_; }

  private:
    void readLine(std::string_view line, std::string& currentSection);
    // setString without the line-break check: a line read from the file is taken as it is.
    IniStatus put(const std::string& section, const std::string& key, const std::string& value, bool create);
    void rebuildSectionIndex();

    std::filesystem::path path_;
    std::vector<IniSection> sections_;
    std::unordered_map<std::string, int> sectionIndex_;
};

// Decimal integer as the store reads it: leading white space, optional sign, digits up to the
// first other character; no digits give 0, values beyond the int range saturate.
int parseIniInt(std::string_view text);
// Decimal real as the store reads it: leading white space, then the longest number; none gives 0.
// Independent of the process locale, so a file reads alike everywhere.
double parseIniDouble(std::string_view text);
// "%f" in the C locale: six digits after the decimal point.
std::string formatIniDouble(double value);

} // namespace sylva
