/*
 * Streams the ids of an OpenStreetMap file to a visitor, keeping no element once it has been
 * reported. The first bytes decide between two readers: the PBF reader takes the file block by
 * block, unpacks each blob and walks its nested messages, while the XML reader cuts the text into
 * tags and keeps track of the open way or relation. Both report relations with their member ways
 * only. The result is an empty string or the reason the scan stopped; elements reported before a
 * failure stay reported, so a caller must drop what it gathered when a reason comes back.
 */
#include "core/vector/osmscan.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <istream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace sylva {

namespace {

// Limits of the format (a block header of 64 KiB, a block of 32 MiB) and of the map data (the
// editing servers take ways of 2,000 nodes); beyond them a file is broken or hostile.
constexpr std::uint32_t maxBlockHeader = 64 * 1024;
constexpr std::uint32_t maxBlock = 32 * 1024 * 1024;
constexpr std::size_t maxWayNodes = 100'000;
constexpr std::size_t maxRelationMembers = 1'000'000;
constexpr std::size_t maxXmlTag = 64 * 1024;

// ---- PBF: protocol buffer messages ---------------------------------------------------------

class Message {
  public:
    // A cursor over bytes it does not own, which must outlive it. It never moves past the end.
    // Once `broken_` is set it stays set, so callers can read several fields and check once after
    // their loop.
    explicit Message(std::span<const std::uint8_t> bytes)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool broken() const { return broken_; }
    bool atEnd() const { return at_ == end_; }

    // The next field's number and wire type; false at the end or on broken bytes.
    bool next(std::uint32_t& field, std::uint32_t& wire) {
        if (atEnd() || broken_) {
            return false;
        }
        // The low three bits of the key are the wire type, the rest is the field number: the key
        // 0x0A is 10, which gives field 1 (10 >> 3) and wire type 2 (10 & 7).
        const std::uint64_t key = varint();
        field = static_cast<std::uint32_t>(key >> 3);
        wire = static_cast<std::uint32_t>(key & 7);
        return !broken_;
    }

    std::uint64_t varint() {
        std::uint64_t value = 0;
        // Seven bits per byte, lowest first, with the high bit set while more follow: 0xAC 0x02
        // gives 44 + (2 << 7) = 300. Shifts from 0 to 63 allow ten bytes; a number still
        // unfinished then, or cut off by the end, marks the message broken and gives 0.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ == end_) {
                break;
            }
            const std::uint8_t byte = *at_++;
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        broken_ = true;
        return 0;
    }

    std::span<const std::uint8_t> bytes() {
        const std::uint64_t length = varint();
        // The length comes from the file, so it is compared with the bytes left before the cursor
        // moves. The span points into the message's own bytes; nothing is copied.
        if (broken_ || length > static_cast<std::uint64_t>(end_ - at_)) {
            broken_ = true;
            return {};
        }
        const std::span<const std::uint8_t> field(at_, static_cast<std::size_t>(length));
        at_ += length;
        return field;
    }

    // Steps over the value of a field nobody asked for; without this the next key would be read
    // from the middle of a value. The wire type alone tells the length, so an unknown type breaks
    // the message.
    void skip(std::uint32_t wire) {
        const std::size_t left = static_cast<std::size_t>(end_ - at_);
        switch (wire) {
        case 0:
            varint();
            return;
        case 1:
            broken_ = broken_ || left < 8;
            at_ += broken_ ? 0 : 8;
            return;
        case 2:
            bytes();
            return;
        case 5:
            broken_ = broken_ || left < 4;
            at_ += broken_ ? 0 : 4;
            return;
        default:
            broken_ = true;
        }
    }

  private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    bool broken_ = false;
};

// Undoes the coding that keeps small negative numbers short: 0, 1, 2, 3 stand for 0, -1, 1, -2.
// For 3 the half is 1 and the low bit gives -1, all bits set, and 1 ^ -1 is -2.
std::int64_t zigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// A packed field of numbers.
std::vector<std::uint64_t> unpackVarints(std::span<const std::uint8_t> packed, std::size_t limit, bool& ok) {
    Message numbers(packed);
    std::vector<std::uint64_t> values;
    while (!numbers.atEnd() && !numbers.broken()) {
        values.push_back(numbers.varint());
        // Checked after the push, so exactly `limit` numbers still pass. It stops the list from
        // growing on while a long field is read.
        if (values.size() > limit) {
            ok = false;
            return {};
        }
    }
    ok = !numbers.broken();
    return values;
}

// Walks one unpacked block down through its groups to the single elements and calls the visitor
// for each. False from any level gives up the whole block. The span of ids handed to the visitor
// lies in `ids_`, which the next element overwrites, so a visitor must copy what it wants to keep.
class PbfBlock {
  public:
    explicit PbfBlock(OsmScanVisitor& visitor) : visitor_(visitor) {}

    bool read(std::span<const std::uint8_t> block) {
        Message message(block);
        std::uint32_t field = 0;
        std::uint32_t wire = 0;
        while (message.next(field, wire)) {
            if (field == 2 && wire == 2) {
                if (!group(message.bytes())) {
                    return false;
                }
            } else {
                message.skip(wire);
            }
        }
        return !message.broken();
    }

  private:
    bool group(std::span<const std::uint8_t> bytes) {
        Message message(bytes);
        std::uint32_t field = 0;
        std::uint32_t wire = 0;
        while (message.next(field, wire)) {
            if (wire != 2) {
                message.skip(wire);
                continue;
            }
            // Taken before the field number is looked at, so the cursor already stands behind the
            // item and an unknown field can simply count as read.
            const std::span<const std::uint8_t> item = message.bytes();
            const bool ok = field == 1   ? node(item)
                            : field == 2 ? denseNodes(item)
                            : field == 3 ? way(item)
                            : field == 4 ? relation(item)
                                         : true;
            if (!ok) {
                return false;
            }
        }
        return !message.broken();
    }

    bool node(std::span<const std::uint8_t> bytes) {
        Message message(bytes);
        std::uint32_t field = 0;
        std::uint32_t wire = 0;
        while (message.next(field, wire)) {
            if (field == 1 && wire == 0) {
                // A single node's id is zigzag-coded, while ways and relations store theirs as
                // plain varints, where the cast alone brings back a negative id.
                visitor_.node(zigzag(message.varint()));
            } else {
                message.skip(wire);
            }
        }
        return !message.broken();
    }

    bool denseNodes(std::span<const std::uint8_t> bytes) {
        Message message(bytes);
        std::uint32_t field = 0;
        std::uint32_t wire = 0;
        while (message.next(field, wire)) {
            if (field == 1 && wire == 2) {
                // A varint takes at least one byte, so a block of the permitted size cannot hold
                // more ids than this limit.
                if (!deltas(message.bytes(), maxBlock)) {
                    return false;
                }
                for (const std::int64_t id : ids_) {
                    visitor_.node(id);
                }
            } else {
                message.skip(wire);
            }
        }
        return !message.broken();
    }

    bool way(std::span<const std::uint8_t> bytes) {
        Message message(bytes);
        std::uint32_t field = 0;
        std::uint32_t wire = 0;
        std::int64_t id = 0;
        // Without this a way that has no node field would be reported with the ids of the element
        // before it.
        ids_.clear();
        while (message.next(field, wire)) {
            if (field == 1 && wire == 0) {
                id = static_cast<std::int64_t>(message.varint());
            } else if (field == 8 && wire == 2) {
                if (!deltas(message.bytes(), maxWayNodes)) {
                    return false;
                }
            } else {
                message.skip(wire);
            }
        }
        if (message.broken()) {
            return false;
        }
        // Reported only after the whole message is read: the fields may come in any order, and a
        // broken way must not reach the visitor.
        visitor_.way(id, ids_);
        return true;
    }

    bool relation(std::span<const std::uint8_t> bytes) {
        Message message(bytes);
        std::uint32_t field = 0;
        std::uint32_t wire = 0;
        std::int64_t id = 0;
        std::vector<std::int64_t> members;
        std::vector<std::uint64_t> types;
        bool ok = true;
        while (message.next(field, wire)) {
            if (field == 1 && wire == 0) {
                id = static_cast<std::int64_t>(message.varint());
            } else if (field == 9 && wire == 2) {
                if (!deltas(message.bytes(), maxRelationMembers)) {
                    return false;
                }
                // Moved out of `ids_`, which is needed again below for the filtered list.
                members = ids_;
            } else if (field == 10 && wire == 2) {
                types = unpackVarints(message.bytes(), maxRelationMembers, ok);
            } else {
                message.skip(wire);
            }
        }
        // Ids and types are two parallel lists, matched by index, so lists of different lengths
        // make the relation unreadable.
        if (message.broken() || !ok || types.size() != members.size()) {
            return false;
        }
        ids_.clear();
        // Members 10, 20, 30 with types 1, 0, 1 leave 10 and 30. A relation without member ways is
        // still reported, with an empty list.
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (types[i] == 1) { // 0 a node, 1 a way, 2 a relation
                ids_.push_back(members[i]);
            }
        }
        visitor_.relation(id, ids_);
        return true;
    }

    // A packed field of delta-coded signed numbers, as ids and node lists are stored.
    bool deltas(std::span<const std::uint8_t> packed, std::size_t limit) {
        bool ok = true;
        const std::vector<std::uint64_t> raw = unpackVarints(packed, limit, ok);
        ids_.clear();
        std::int64_t value = 0;
        for (const std::uint64_t each : raw) {
            // Each number is the distance from the id before it: the raw values 10, 2, 1 decode to
            // 5, 1, -1 and give the ids 5, 6, 5. The sum is made unsigned because a broken file
            // could overflow it, which is undefined for signed numbers.
            value = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) +
                                              static_cast<std::uint64_t>(zigzag(each)));
            ids_.push_back(value);
        }
        return ok;
    }

    OsmScanVisitor& visitor_;
    std::vector<std::int64_t> ids_;
};

// False when the stream ends early; the buffer has the full size even then, so its contents count
// only after true.
bool readExactly(std::istream& in, std::vector<std::uint8_t>& buffer, std::size_t size) {
    buffer.resize(size);
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

std::optional<std::string> inflateBlob(std::span<const std::uint8_t> compressed, std::uint64_t size,
                                       std::vector<std::uint8_t>& out) {
    // The size is the file's own claim, so it is checked before memory is reserved for it.
    if (size > maxBlock) {
        return "A block of the file is larger than the format allows";
    }
    out.resize(static_cast<std::size_t>(size));
    uLongf length = static_cast<uLongf>(size);
    // On entry `length` is the room in `out`, on return the bytes written. Fewer bytes than
    // claimed count as damage too, since the rest of `out` would be zeros read as data.
    if (uncompress(out.data(), &length, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
        length != size) {
        return "A block of the file does not decompress";
    }
    return std::nullopt;
}

// The data of one blob: raw or zlib-compressed.
std::optional<std::string> blobData(std::span<const std::uint8_t> blob, std::vector<std::uint8_t>& data) {
    Message message(blob);
    std::uint32_t field = 0;
    std::uint32_t wire = 0;
    std::uint64_t rawSize = 0;
    std::span<const std::uint8_t> zlibData;
    bool compressed = false;
    while (message.next(field, wire)) {
        if (field == 1 && wire == 2) {
            const std::span<const std::uint8_t> raw = message.bytes();
            data.assign(raw.begin(), raw.end());
            // Raw data needs no size and no unpacking, so the remaining fields are not read.
            return std::nullopt;
        }
        if (field == 2 && wire == 0) {
            rawSize = message.varint();
        } else if (field == 3 && wire == 2) {
            zlibData = message.bytes();
            // Tells a blob without zlib data from one whose data is empty. The inflating waits for
            // the end of the loop, as the size may stand after the data.
            compressed = true;
        } else if (field >= 4 && field <= 7) {
            return "A block of the file is compressed in a way Sylva does not read";
        } else {
            message.skip(wire);
        }
    }
    if (message.broken() || !compressed) {
        return "A block of the file is broken";
    }
    return inflateBlob(zlibData, rawSize, data);
}

std::string scanPbf(std::istream& in, OsmScanVisitor& visitor) {
    // The three buffers live outside the loop so that their memory is reused from block to block.
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> blob;
    std::vector<std::uint8_t> data;
    PbfBlock block(visitor);
    for (;;) {
        std::array<std::uint8_t, 4> length{};
        in.read(reinterpret_cast<char*>(length.data()), 4);
        // The end of the file is proper only here, before the first byte of a length; anywhere
        // else it means a cut block.
        if (in.gcount() == 0 && in.eof()) {
            return {};
        }
        // The length is stored with its highest byte first, whatever the machine's own order: 00
        // 00 01 02 gives 256 + 2 = 258.
        const std::uint32_t headerSize = (std::uint32_t{length[0]} << 24) | (std::uint32_t{length[1]} << 16) |
                                         (std::uint32_t{length[2]} << 8) | length[3];
        // The order matters: the length is valid only if all four bytes came, and it must pass the
        // limit before readExactly sizes the buffer by it.
        if (in.gcount() != 4 || headerSize > maxBlockHeader || !readExactly(in, header, headerSize)) {
            return "The file ends in the middle of a block";
        }
        Message message(header);
        std::uint32_t field = 0;
        std::uint32_t wire = 0;
        std::string type;
        std::uint64_t size = 0;
        while (message.next(field, wire)) {
            if (field == 1 && wire == 2) {
                const std::span<const std::uint8_t> name = message.bytes();
                type.assign(name.begin(), name.end());
            } else if (field == 3 && wire == 0) {
                size = message.varint();
            } else {
                message.skip(wire);
            }
        }
        if (message.broken() || size > maxBlock || !readExactly(in, blob, static_cast<std::size_t>(size))) {
            return "The file ends in the middle of a block";
        }
        // Tested only after the blob was read, because the stream must stand at the next block
        // before this one is passed over.
        if (type != "OSMData") {
            continue;
        }
        if (const std::optional<std::string> problem = blobData(blob, data)) {
            return *problem;
        }
        if (!block.read(data)) {
            return "A block of the file is broken";
        }
    }
}

// ---- XML -------------------------------------------------------------------------------------

// The value of an attribute in the text of a start tag; none where it is missing.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must start a word and be followed by '='. In `node uid="7" id="5"` the search
        // for `id` first hits the end of `uid`, where the character before is a 'u', and goes on
        // to the second hit.
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' ||
                                          tag[at - 1] == '\r');
        std::size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') {
            ++i;
        }
        if (!wordStart || i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && tag[i] == ' ') {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            return std::nullopt;
        }
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside. The result is a view into `tag` and lives no longer than that text.
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// Accepts digits with an optional minus and nothing else; a missing attribute passes through as no
// number, so callers check once.
std::optional<std::int64_t> number(std::optional<std::string_view> text) {
    if (!text || text->empty() || text->size() > 20) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    bool negative = false;
    std::size_t i = 0;
    if ((*text)[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i == text->size()) {
        return std::nullopt;
    }
    for (; i < text->size(); ++i) {
        const char c = (*text)[i];
        // Leaves room for one more digit, whichever it is: at the bound, value * 10 + 9 still
        // fits. The price is that the eight highest values of the type are refused.
        if (c < '0' || c > '9' || value > (INT64_MAX - 9) / 10) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Follows the elements from tag to tag: a start tag of a way or relation opens it, its children
// add ids, and its end tag reports it. `ids_` and `id_` belong to the open element. Tags that do
// not fit the open element are passed over.
class XmlScan {
  public:
    explicit XmlScan(OsmScanVisitor& visitor) : visitor_(visitor) {}

    // One tag's text between '<' and '>'.
    std::string tag(std::string_view text) {
        // For an end tag the search starts behind the slash, or the name of `/way` would come out
        // empty. A slash elsewhere ends the name, so `way/` gives `way`.
        const std::size_t nameEnd = text.find_first_of(" \t\r\n/", text.starts_with('/') ? 1 : 0);
        const std::string_view name = text.substr(0, nameEnd);
        const bool selfClosing = !text.empty() && text.back() == '/';
        if (name == "node") {
            const std::optional<std::int64_t> id = number(attribute(text, "id"));
            if (!id) {
                return "A node has no id";
            }
            visitor_.node(*id);
        } else if (name == "way" || name == "relation") {
            const std::optional<std::int64_t> id = number(attribute(text, "id"));
            if (!id) {
                return "A " + std::string(name) + " has no id";
            }
            open_ = name == "way" ? Open::Way : Open::Relation;
            id_ = *id;
            ids_.clear();
            // A self-closing element has no end tag to report it later.
            if (selfClosing) {
                return close();
            }
        } else if (name == "nd" && open_ == Open::Way) {
            const std::optional<std::int64_t> ref = number(attribute(text, "ref"));
            if (!ref || ids_.size() >= maxWayNodes) {
                return ref ? "A way has too many nodes" : "A node of a way has no ref";
            }
            ids_.push_back(*ref);
        } else if (name == "member" && open_ == Open::Relation) {
            const std::optional<std::string_view> type = attribute(text, "type");
            const std::optional<std::int64_t> ref = number(attribute(text, "ref"));
            // Only member ways need a ref and count towards the limit; node and relation members
            // are left out, as in the PBF reader.
            if (type && *type == "way") {
                if (!ref || ids_.size() >= maxRelationMembers) {
                    return ref ? "A relation has too many members" : "A member of a relation has no ref";
                }
                ids_.push_back(*ref);
            }
        } else if ((name == "/way" && open_ == Open::Way) ||
                   (name == "/relation" && open_ == Open::Relation)) {
            return close();
        }
        return {};
    }

  private:
    enum class Open { None, Way, Relation };

    std::string close() {
        if (open_ == Open::Way) {
            visitor_.way(id_, ids_);
        } else {
            visitor_.relation(id_, ids_);
        }
        open_ = Open::None;
        return {};
    }

    OsmScanVisitor& visitor_;
    Open open_ = Open::None;
    std::int64_t id_ = 0;
    std::vector<std::int64_t> ids_;
};

std::string scanXml(std::istream& in, OsmScanVisitor& visitor) {
    XmlScan scan(visitor);
    // `pending`, `inTag` and `quote` carry over from chunk to chunk, so a tag may be split
    // anywhere between two reads.
    std::string pending; // the text of a tag not yet closed
    bool inTag = false;
    char quote = 0;
    std::vector<char> chunk(1 << 20);
    // The last read usually comes up short and fails the stream, but its bytes are still handled
    // in that round before the loop ends.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const std::string_view text(chunk.data(), static_cast<std::size_t>(in.gcount()));
        for (const char c : text) {
            if (!inTag) {
                inTag = c == '<';
                continue;
            }
            // Inside a quoted value a '>' is plain text, so a tag holding k="a>b" is not cut at
            // the a. Only the quote that opened the value ends it.
            if (quote != 0) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                // Comments and declarations hold no elements; a '>' inside a comment ends
                // nothing Sylva reads, since tag names are checked whole.
                if (std::string problem = scan.tag(pending); !problem.empty()) {
                    return problem;
                }
                pending.clear();
                inTag = false;
                continue;
            }
            if (pending.size() >= maxXmlTag) {
                return "A tag of the file is too long";
            }
            pending.push_back(c);
        }
    }
    return inTag ? "The file ends in the middle of a tag" : std::string();
}

// Four length bytes, a key, a name length and the nine letters make 15 bytes. The first length
// byte is 0 in any file scanPbf accepts, as a header of at most 64 KiB never needs it.
bool looksLikePbf(std::istream& in) {
    std::array<char, 16> start{};
    in.read(start.data(), start.size());
    const std::size_t read = static_cast<std::size_t>(in.gcount());
    // A file shorter than 16 bytes leaves the stream failed, and a failed stream does not seek;
    // both steps are needed so that the chosen reader starts at the first byte.
    in.clear();
    in.seekg(0);
    return read >= 15 && start[0] == 0 && start[4] == 0x0A &&
           std::string_view(start.data() + 6, 9) == "OSMHeader";
}

std::string scan(std::istream& in, OsmScanVisitor& visitor) {
    return looksLikePbf(in) ? scanPbf(in, visitor) : scanXml(in, visitor);
}

} // namespace

std::string scanOsmFile(const std::filesystem::path& path, OsmScanVisitor& visitor) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "The file cannot be read again";
    }
    return scan(in, visitor);
}

std::string scanOsmBytes(std::span<const std::uint8_t> bytes, OsmScanVisitor& visitor) {
    // The stream holds a copy of the bytes, and the format is detected just as for a file.
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return scan(in, visitor);
}

} // namespace sylva
