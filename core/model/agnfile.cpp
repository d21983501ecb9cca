/*
 * Turns the bytes of an .agn file into an AgnContents and back. Reading passes one ByteReader
 * through the sections in file order: two header blocks around the house texture name, houses,
 * vegetation areas, then a marker, row houses and library groups. The first section that doesn't
 * fit ends the read with its own AgnProblem. Writing puts the same sections out in the same order
 * through a ByteWriter, so a change to one side's layout needs the same change on the other.
 * Library objects are gathered by key into groups before writing, and each key is stored as four
 * 32-bit numbers.
 */
#include "core/model/agnfile.h"

#include "core/model/agnmessages.h"
#include "core/platform/hexdigit.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <unordered_map>

namespace sylva {
namespace {

// These sizes are the sums of the 4-byte fields read after each check: eight in a header block,
// six in an oriented rectangle, four in a vegetation rectangle, and four key numbers plus a count
// in a group header. Adding a field means raising its size as well.
constexpr std::size_t headerSize = 32;
constexpr std::size_t orientedRectSize = 24;
constexpr std::size_t vegRectSize = 16;
constexpr std::size_t groupHeaderSize = 20;
constexpr std::size_t trailerSize = 24;
constexpr std::size_t keyDigits = 32;

// Reads little-endian fields; every read checks what is left before it touches the bytes.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // The position moves only after a check against this value, so it never passes the end and the
    // subtraction can't wrap.
    std::size_t remaining() const { return bytes_.size() - position_; }

    // On failure both the value and the position stay as they were.
    bool uint32(std::uint32_t& value) {
        if (remaining() < 4)
            return false;
        value = 0;
        // Starts at the highest byte, so the result doesn't depend on the machine's byte order: 01
        // 02 00 00 gives 513. The unsigned char cast keeps bytes above 7F from spreading their
        // sign into the upper bits.
        for (int i = 3; i >= 0; --i)
            value =
                (value << 8) | static_cast<unsigned char>(bytes_[position_ + static_cast<std::size_t>(i)]);
        position_ += 4;
        return true;
    }
    bool int32(std::int32_t& value) {
        std::uint32_t raw = 0;
        if (!uint32(raw))
            return false;
        value = std::bit_cast<std::int32_t>(raw);
        return true;
    }
    bool float32(float& value) {
        std::uint32_t raw = 0;
        if (!uint32(raw))
            return false;
        value = std::bit_cast<float>(raw);
        return true;
    }
    bool text(std::size_t length, std::string& value) {
        if (remaining() < length)
            return false;
        value.assign(bytes_.substr(position_, length));
        position_ += length;
        return true;
    }
    bool orientedRect(OrientedRect& r) {
        // One check for the whole record means the six reads below can't fail, and a record cut
        // short is not partly consumed.
        if (remaining() < orientedRectSize)
            return false;
        float32(r.x0);
        float32(r.y0);
        float32(r.dx);
        float32(r.dy);
        float32(r.length);
        float32(r.width);
        return true;
    }
    bool vegRect(VegRect& v) {
        if (remaining() < vegRectSize)
            return false;
        float32(v.x);
        float32(v.y);
        float32(v.w);
        float32(v.h);
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

class ByteWriter {
  public:
    void uint32(std::uint32_t value) {
        // Lowest byte first, the mirror of the reader: 300 is written as 2C 01 00 00.
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    void int32(std::int32_t value) { uint32(std::bit_cast<std::uint32_t>(value)); }
    void float32(float value) { uint32(std::bit_cast<std::uint32_t>(value)); }
    void raw(std::string_view text) { bytes_.append(text); }
    void orientedRect(const OrientedRect& r) {
        for (float value : {r.x0, r.y0, r.dx, r.dy, r.length, r.width})
            float32(value);
    }
    void vegRect(const VegRect& v) {
        for (float value : {v.x, v.y, v.w, v.h})
            float32(value);
    }
    void zeros(std::size_t count) { bytes_.append(count, '\0'); }

    // Moves the bytes out, so this is the last call on a writer.
    std::string take() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

// The bytes a texture name puts on disk: none for a stored length of 0 or less, otherwise
// exactly the stored length (a name shorter than its length is padded with zero bytes).
std::string storedName(const TextureName& name) {
    if (name.length <= 0)
        return {};
    // The cap keeps the length within what readTextureName accepts.
    const auto length = static_cast<std::size_t>(std::min(name.length, TextureName::maxLength));
    std::string bytes = name.text.substr(0, length);
    // "brick" with a length of 8 gets three zero bytes after it, while with a length of 3 only
    // "bri" is stored.
    bytes.resize(length, '\0');
    return bytes;
}

// With a length of 0, storedName gives no bytes, so the word "Default" itself never reaches the
// file.
void setDefault(TextureName& name) {
    name.text = "Default";
    name.length = 0;
}

// A texture name of a file: "Default" for a length of 0 or less. False when the length does
// not fit the name buffer or the name is cut short.
bool readTextureName(ByteReader& in, std::int32_t length, TextureName& name) {
    // Tested before any bytes are taken, so an oversized length can't cause a large allocation.
    if (length > TextureName::maxLength)
        return false;
    if (length <= 0) {
        setDefault(name);
        return true;
    }
    std::string text;
    if (!in.text(static_cast<std::size_t>(length), text))
        return false;
    // Padding zeros stay in the text, so writing the name again gives the same bytes.
    name.text = std::move(text);
    name.length = length;
    return true;
}

// The texture name has a variable length and sits between two fixed blocks, so each block is
// checked separately. After a check the eight reads can't fail and their results are ignored. On a
// problem in the second block, the first block's values are already stored.
AgnProblem readHeaders(ByteReader& in, AgnHeader& header) {
    if (in.remaining() < headerSize)
        return AgnProblem::FileHeader;
    AutogenParameters& p = header.params;
    std::int32_t textureLength = 0;
    in.int32(p.houseDensity1to2);
    in.int32(p.houseDensity3to5);
    in.int32(p.houseDensity6to8);
    in.int32(p.houseDensity9to12);
    in.int32(header.houseCount);
    in.int32(header.vegAreaCount);
    in.float32(header.totalVegArea);
    in.int32(textureLength);
    if (!readTextureName(in, textureLength, p.houseTexture))
        return AgnProblem::FileHeader;
    if (in.remaining() < headerSize)
        return AgnProblem::FileHeader;
    in.int32(p.vegetationType1);
    in.int32(p.vegetationType2);
    in.int32(p.relativeDensity);
    in.int32(p.overallDensity);
    in.float32(p.type1MinHeight);
    in.float32(p.type1MaxHeight);
    in.float32(p.type2MinHeight);
    in.float32(p.type2MaxHeight);
    return AgnProblem::None;
}

// Reads up to `count` records one at a time, so a count made up by the file costs nothing
// beyond the bytes that are really there.
template <typename Record, typename ReadOne>
bool readRecords(std::int32_t count, std::vector<Record>& records, ReadOne readOne) {
    // A count of 0 or less reads nothing and succeeds. When a record is cut short, those before it
    // stay in the vector.
    for (std::int32_t i = 0; i < count; ++i) {
        Record record;
        if (!readOne(record))
            return false;
        records.push_back(record);
    }
    return true;
}

AgnProblem readRowHouses(ByteReader& in, AgnContents& contents) {
    std::int32_t textureLength = 0;
    if (!in.int32(textureLength) ||
        !readTextureName(in, textureLength, contents.header.params.rowHouseTexture))
        return AgnProblem::RowHousesHeader;
    std::int32_t count = 0;
    if (!in.int32(count))
        return AgnProblem::RowHousesHeader;
    if (!readRecords(count, contents.rowHouses, [&](OrientedRect& r) { return in.orientedRect(r); }))
        return AgnProblem::RowHouseData;
    return AgnProblem::None;
}

AgnProblem readLibraryGroups(ByteReader& in, std::vector<AgnLibraryGroup>& groups) {
    std::int32_t groupCount = 0;
    if (!in.int32(groupCount))
        return AgnProblem::LibObjectHeader;
    // A negative group count passes this test and the loop then reads no groups.
    if (groupCount > agnMaxLibraryGroups)
        return AgnProblem::TooManyLibGroups;
    for (std::int32_t g = 0; g < groupCount; ++g) {
        // Covers the four key numbers and the record count, so the five reads below need no checks
        // of their own.
        if (in.remaining() < groupHeaderSize)
            return AgnProblem::LibObjectHeader;
        std::array<std::uint32_t, 4> numbers{};
        for (std::uint32_t& number : numbers)
            in.uint32(number);
        std::int32_t count = 0;
        in.int32(count);
        // The group is added before its records are read, so it stays in the list even if they are
        // cut short. The reference holds only until the next group is added, which may move the
        // vector's elements.
        AgnLibraryGroup& group = groups.emplace_back();
        group.key = libraryKeyText(numbers);
        if (!readRecords(count, group.records, [&](OrientedRect& r) { return in.orientedRect(r); }))
            return AgnProblem::LibObjectData;
    }
    return AgnProblem::None;
}

AgnProblem readBody(ByteReader& in, AgnContents& contents) {
    if (AgnProblem problem = readHeaders(in, contents.header); problem != AgnProblem::None)
        return problem;
    if (!readRecords(contents.header.houseCount, contents.houses,
                     [&](OrientedRect& r) { return in.orientedRect(r); }))
        return AgnProblem::HouseData;
    if (!readRecords(contents.header.vegAreaCount, contents.vegAreas,
                     [&](VegRect& v) { return in.vegRect(v); }))
        return AgnProblem::VegAreaHeaders;
    // A file may end after its veg areas: it then has no row houses and no library objects.
    std::int32_t marker = 0;
    // What matters here is whether four bytes are left; their value isn't used.
    if (!in.int32(marker)) {
        // The header started as a copy of the caller's current one, so without this the previous
        // row house texture would seem to belong to this file.
        setDefault(contents.header.params.rowHouseTexture);
        return AgnProblem::None;
    }
    if (AgnProblem problem = readRowHouses(in, contents); problem != AgnProblem::None)
        return problem;
    return readLibraryGroups(in, contents.libraryGroups);
}

void writeHeaders(ByteWriter& out, const AgnHeader& header) {
    const AutogenParameters& p = header.params;
    // The length written below is taken from these bytes, not from the name's own length field, so
    // the two always agree in the file.
    const std::string houseTexture = storedName(p.houseTexture);
    out.int32(p.houseDensity1to2);
    out.int32(p.houseDensity3to5);
    out.int32(p.houseDensity6to8);
    out.int32(p.houseDensity9to12);
    // The counts come from the header, not from the vectors. They have to equal the numbers of
    // houses and vegetation areas that writeAgn puts out, or a reader would split the following
    // bytes wrongly.
    out.int32(header.houseCount);
    out.int32(header.vegAreaCount);
    out.float32(header.totalVegArea);
    out.int32(static_cast<std::int32_t>(houseTexture.size()));
    out.raw(houseTexture);
    out.int32(p.vegetationType1);
    out.int32(p.vegetationType2);
    out.int32(p.relativeDensity);
    out.int32(p.overallDensity);
    out.float32(p.type1MinHeight);
    out.float32(p.type1MaxHeight);
    out.float32(p.type2MinHeight);
    out.float32(p.type2MaxHeight);
}

// Accepts either letter case, and turns anything that isn't a hexadecimal digit into 0 so that
// every key can be converted.
char normalisedDigit(char c) {
    if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    return hex ? c : '0';
}

} // namespace

// The result's header starts as the current one, so fields the read doesn't reach keep their
// present values. When there is a problem the contents hold whatever was read before it, so look
// at the problem first.
AgnReadResult readAgn(std::string_view bytes, const AgnHeader& current) {
    AgnReadResult result;
    result.value.header = current;
    ByteReader in(bytes);
    result.problem = readBody(in, result.value);
    return result;
}

std::string writeAgn(const AgnContents& contents) {
    ByteWriter out;
    writeHeaders(out, contents.header);
    for (const OrientedRect& house : contents.houses)
        out.orientedRect(house);
    for (const VegRect& area : contents.vegAreas)
        out.vegRect(area);
    // The marker and both counts are written even when there are no row houses or library groups,
    // so the optional part is there in every file written.
    out.int32(agnMarker);
    const std::string rowHouseTexture = storedName(contents.header.params.rowHouseTexture);
    out.int32(static_cast<std::int32_t>(rowHouseTexture.size()));
    out.raw(rowHouseTexture);
    out.int32(static_cast<std::int32_t>(contents.rowHouses.size()));
    for (const OrientedRect& rowHouse : contents.rowHouses)
        out.orientedRect(rowHouse);
    out.int32(static_cast<std::int32_t>(contents.libraryGroups.size()));
    for (const AgnLibraryGroup& group : contents.libraryGroups) {
        // The same four-number form that readLibraryGroups turns back into text.
        for (std::uint32_t number : libraryKeyNumbers(group.key))
            out.uint32(number);
        out.int32(static_cast<std::int32_t>(group.records.size()));
        for (const OrientedRect& record : group.records)
            out.orientedRect(record);
    }
    // readBody stops after the last group, so it never looks at these bytes.
    out.zeros(trailerSize);
    return out.take();
}

// None, and any value outside the enumeration, gives an empty text. Without a default case,
// compilers that check switches can warn when a new problem has no message.
std::string_view agnProblemMessage(AgnProblem problem) {
    switch (problem) {
    case AgnProblem::None:
        break;
    case AgnProblem::FileHeader:
        return agnmessages::fileHeader;
    case AgnProblem::HouseData:
        return agnmessages::houseData;
    case AgnProblem::VegAreaHeaders:
        return agnmessages::vegAreaHeaders;
    case AgnProblem::RowHousesHeader:
        return agnmessages::rowHousesHeader;
    case AgnProblem::RowHouseData:
        return agnmessages::rowHouseData;
    case AgnProblem::LibObjectHeader:
        return agnmessages::libObjectHeader;
    case AgnProblem::LibObjectData:
        return agnmessages::libObjectData;
    case AgnProblem::TooManyLibGroups:
        return agnmessages::tooManyLibGroups;
    }
    return {};
}

// Groups come in the order their keys first appear, and records keep the list's order within a
// group. Keys A, B, A give A with two records and then B with one. Keys are compared as text, so
// letter case separates groups.
std::vector<AgnLibraryGroup> groupLibraryObjects(const ObjectList& libObjects) {
    std::vector<AgnLibraryGroup> groups;
    std::unordered_map<std::string, std::size_t> groupOfKey;
    for (const AutogenObject& object : libObjects) {
        // The map holds an index instead of a pointer because the vector moves its groups as it
        // grows. For a new key, the present size is the index of the group pushed next.
        auto [entry, isNew] = groupOfKey.try_emplace(object.key, groups.size());
        if (isNew)
            groups.push_back({object.key, {}});
        groups[entry->second].records.push_back(RecordFromRect(object));
    }
    return groups;
}

// Each run of 8 digits fills one number, first digit highest: "1234ABCD" gives 0x1234abcd and
// three zeros. Shorter keys are filled up with zeros and digits past the 32nd are ignored.
std::array<std::uint32_t, 4> libraryKeyNumbers(std::string_view key) {
    std::array<std::uint32_t, 4> numbers{};
    for (std::size_t i = 0; i < keyDigits; ++i) {
        const char digit = i < key.size() ? normalisedDigit(key[i]) : '0';
        std::uint32_t& number = numbers[i / 8];
        number = (number << 4) | static_cast<std::uint32_t>(hexDigitValue(digit));
    }
    return numbers;
}

std::string libraryKeyText(const std::array<std::uint32_t, 4>& numbers) {
    char text[keyDigits + 1];
    // Leading zeros are kept, so the text always has 32 digits and converts back to the same
    // numbers. Letters come out in lower case, whatever case the key had when it was written.
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", numbers[0], numbers[1], numbers[2], numbers[3]);
    return text;
}

} // namespace sylva
