// The scanner behind XmlNode::load.
#include "core/xml/xmlreader.h"

#include "core/platform/messages.h"

#include <cctype>
#include <memory>
#include <utility>
#include <vector>

namespace sylva {

namespace {

// Parses one element and its descendants in a single forward scan, without recursion.
// readXmlElement makes a Reader for the load, and run fills the caller's node. openElement reads
// up to the content of the next element, using readAttributes, and reports in a Step whether that
// failed, finished or left an element open. run keeps open elements on its own stack, so nesting
// depth costs no call stack, and closeFrame hands each one to its parent as it ends. Positions are
// offsets into text_, and an error passes through fail before the stack is unwound.
bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isBlank(std::string_view text) {
    for (char c : text) {
        if (!isWhite(c)) {
            return false;
        }
    }
    return true;
}

char lower(char c) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Finished means nothing stays open: an empty tag, a comment or CDATA section, or a closing tag
// left for run to read. Opened means the element's content follows.
enum class Outcome { Failed, Finished, Opened };

struct Step {
    Outcome outcome;
    std::size_t position = 0;
};

// Both members being the end of the text stands for a marker that was not found, so callers can
// cut and resume without a check.
struct Marker {
    std::size_t begin; // where the marker starts, or the end of the text
    std::size_t after; // just after it, or the end of the text
};

class Reader {
  public:
    Reader(std::string_view text, XmlParseSettings& settings)
        : text_(text.substr(0, text.find('\0'))), settings_(settings) {}

    std::optional<std::size_t> run(XmlNode& root);
    // The problem that made run return nothing.
    XmlProblem problem() const { return problem_ == XmlProblem::None ? XmlProblem::NoElement : problem_; }

  private:
    // An open element is owned by its frame and joins its parent's children only when closeFrame
    // ends it.
    struct Frame {
        std::unique_ptr<XmlNode> owned; // empty for the root, which the caller owns
        XmlNode* node;
    };

    std::size_t end() const { return text_.size(); }
    bool startsWith(std::size_t position, std::string_view prefix) const {
        return position <= end() && text_.substr(position).starts_with(prefix);
    }
    bool startsWithNoCase(std::size_t position, std::string_view prefix) const;
    std::size_t skipWhite(std::size_t position) const;
    std::size_t findWithEscape(std::size_t position, char target, char escape) const;
    std::size_t findOneOf(std::size_t position, std::string_view set) const;
    Marker findMarker(std::size_t position, std::string_view marker) const;
    void store(std::size_t begin, std::size_t stop, std::string& target, bool decode) const;

    Step openElement(XmlNode& node, std::size_t position);
    std::optional<std::size_t> readAttributes(XmlNode& node, std::size_t position);
    bool closeFrame(std::vector<Frame>& stack) const;
    void unwind(std::vector<Frame>& stack) const;
    void fail(std::size_t position, XmlProblem problem, std::string message);

    std::string_view text_;
    XmlParseSettings& settings_;
    // Stays None when the scan merely runs out of '<', which problem() reports as NoElement.
    XmlProblem problem_ = XmlProblem::None;
};

// The settings keep only the first error of all loads; the problem is this load's own.
void Reader::fail(std::size_t position, XmlProblem problem, std::string message) {
    problem_ = problem;
    settings_.recordError(position, problem, std::move(message));
}

bool Reader::startsWithNoCase(std::size_t position, std::string_view prefix) const {
    // end() - position is unsigned, so the first test also keeps it from wrapping.
    if (position > end() || end() - position < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower(text_[position + i]) != lower(prefix[i])) {
            return false;
        }
    }
    return true;
}

std::size_t Reader::skipWhite(std::size_t position) const {
    while (position < end() && isWhite(text_[position])) {
        ++position;
    }
    return position;
}

std::size_t Reader::findWithEscape(std::size_t position, char target, char escape) const {
    while (position < end()) {
        if (escape != '\0' && text_[position] == escape) {
            position += 2;
            continue;
        }
        if (text_[position] == target) {
            return position;
        }
        ++position;
    }
    return end();
}

std::size_t Reader::findOneOf(std::size_t position, std::string_view set) const {
    while (position < end() && set.find(text_[position]) == std::string_view::npos) {
        ++position;
    }
    return position;
}

// Ignores case. An escape character before the marker hides the character after it, while one
// inside the marker is passed over: with a backslash as escape and ]]> as marker, ]\]> is found,
// four characters long, but \]]> is not.
Marker Reader::findMarker(std::size_t position, std::string_view marker) const {
    const char escape = settings_.escapeCharacter;
    while (position < end()) {
        if (escape != '\0' && text_[position] == escape) {
            position += 2;
            continue;
        }
        std::size_t scan = position;
        std::size_t matched = 0;
        while (matched < marker.size() && scan < end()) {
            if (escape != '\0' && text_[scan] == escape) {
                ++scan;
                continue;
            }
            if (lower(text_[scan]) != lower(marker[matched])) {
                break;
            }
            ++scan;
            ++matched;
        }
        if (matched == marker.size()) {
            return {position, scan};
        }
        ++position;
    }
    return {end(), end()};
}

void Reader::store(std::size_t begin, std::size_t stop, std::string& target, bool decode) const {
    stop = std::min(stop, end());
    if (settings_.trimValues) {
        while (begin < stop && isWhite(text_[begin])) {
            ++begin;
        }
        while (stop > begin && isWhite(text_[stop - 1])) {
            --stop;
        }
    }
    // Nothing is left to store, and target keeps what it had.
    if (stop <= begin) {
        return;
    }
    const std::string_view stretch = text_.substr(begin, stop - begin);
    const char escape = settings_.escapeCharacter;
    std::string copied;
    if (escape == '\0') {
        copied = stretch;
    } else {
        // An escape character is dropped unless the one before it was dropped, so "\\" gives "\".
        bool previousDropped = false;
        for (char c : stretch) {
            if (c == escape && !previousDropped) {
                previousDropped = true;
                continue;
            }
            copied += c;
            previousDropped = false;
        }
    }
    // Runs after the escapes are gone, so an escape before an entity does not stop it from being
    // decoded.
    if (decode && settings_.decodeEntities && settings_.entities) {
        copied = settings_.entities->decodeEntities(copied);
    }
    target = std::move(copied);
}

// Steps up to the end of a start tag: skips processing instructions, takes comments and CDATA
// sections for the enclosing element, reads the tag name, the attributes and the first text.
Step Reader::openElement(XmlNode& node, std::size_t position) {
    std::size_t open = 0;
    for (;;) {
        open = text_.find('<', position);
        if (open == std::string_view::npos) {
            return {Outcome::Failed};
        }
        // The closing tag itself is not consumed. A child node still has no name at this point, so
        // appendChild drops it and run then reads the tag.
        if (startsWith(open, "</")) {
            return {Outcome::Finished, open};
        }
        if (startsWithNoCase(open, "<?")) {
            // An instruction without its end marker moves position to the end of the text, and the
            // next find fails.
            position = findMarker(open + 2, "?>").after;
            continue;
        }
        const bool comment = startsWithNoCase(open, "<!--");
        const bool cdata = !comment && startsWithNoCase(open, "<![CDATA[");
        if (!comment && !cdata) {
            break;
        }
        const std::size_t contentBegin = open + (comment ? 4 : 9);
        const Marker close = findMarker(contentBegin, comment ? "-->" : "]]>");
        position = close.after;
        // The new node goes to the parent, and the one passed in stays nameless, to be dropped by
        // appendChild. Without a parent, as at the root of a tree, the section is skipped and the
        // scan goes on.
        if (node.parent) {
            auto special =
                std::make_unique<XmlNode>(comment ? "#COMMENT" : "#CDATA",
                                          comment ? XmlNodeKind::Comment : XmlNodeKind::CData, node.parent);
            // Copied as written, with no trimming, escape handling or decoding.
            special->value = std::string(text_.substr(contentBegin, close.begin - contentBegin));
            node.parent->appendChild(std::move(special));
            return {Outcome::Finished, position};
        }
    }

    const std::size_t nameEnd = findOneOf(open + 1, " />\t\r\n");
    node.name = std::string(text_.substr(open + 1, nameEnd - open - 1));

    const std::optional<std::size_t> stop = readAttributes(node, nameEnd);
    if (!stop) {
        return {Outcome::Failed};
    }
    // In range, because readAttributes only returns the position of a character it has looked at.
    if (text_[*stop] == '/') {
        if (startsWith(*stop, "/>")) {
            return {Outcome::Finished, *stop + 2};
        }
        fail(*stop + 1, XmlProblem::ElementNotClosed, "Element must be closed.");
        return {Outcome::Failed};
    }
    position = *stop + 1;
    if (isBlank(node.value)) {
        // An escaped '<' belongs to the text: with a backslash as escape, x\<y is stored as x<y.
        const std::size_t textEnd = findWithEscape(position, '<', settings_.escapeCharacter);
        store(position, textEnd, node.value, true);
        position = textEnd;
    }
    return {Outcome::Opened, position};
}

// Returns the position of the '>' or '/' that ends the attribute list, or nothing on error.
std::optional<std::size_t> Reader::readAttributes(XmlNode& node, std::size_t position) {
    for (;;) {
        position = skipWhite(position);
        if (position < end() && (text_[position] == '>' || text_[position] == '/')) {
            return position;
        }
        const std::size_t nameEnd = findOneOf(position, " =");
        if (nameEnd >= end()) {
            fail(position, XmlProblem::AttributeError,
                 formatMessage("<%s> attribute has error ", {node.name}));
            return std::nullopt;
        }
        // Added before its value is read, so a name without '=' stays with an empty value. The
        // reference is good only until the next addAttribute, which may move the elements.
        XmlAttribute& attribute = node.addAttribute(std::string(text_.substr(position, nameEnd - position)));
        position = skipWhite(nameEnd);
        if (position >= end() || text_[position] != '=') {
            continue;
        }
        position = skipWhite(position + 1);
        if (position < end() && (text_[position] == '"' || text_[position] == '\'')) {
            // Inside quotes the backslash escapes the quote whatever the settings say.
            const std::size_t close = findWithEscape(position + 1, text_[position], '\\');
            store(position + 1, close, attribute.value, true);
            // An unclosed quote takes the rest of the text; the next round then finds no name and
            // fails with AttributeError.
            position = close < end() ? close + 1 : close;
        } else {
            // A '/' does not end an unquoted value, so href=/a/b is kept whole.
            const std::size_t valueEnd = findOneOf(position, " >");
            store(position, valueEnd, attribute.value, true);
            position = valueEnd;
        }
    }
}

// Ends the innermost open element and hands it to its parent; false when that was the root.
bool Reader::closeFrame(std::vector<Frame>& stack) const {
    std::unique_ptr<XmlNode> finished = std::move(stack.back().owned);
    stack.pop_back();
    if (stack.empty()) {
        return false;
    }
    stack.back().node->appendChild(std::move(finished));
    return true;
}

// On failure every element opened so far stays in the tree.
void Reader::unwind(std::vector<Frame>& stack) const {
    while (closeFrame(stack)) {
    }
}

std::optional<std::size_t> Reader::run(XmlNode& root) {
    root.clear();
    // clear keeps name and value, so a node used before needs these two steps as well.
    root.name.clear();
    root.value.clear();
    const Step first = openElement(root, 0);
    if (first.outcome != Outcome::Opened) {
        if (first.outcome == Outcome::Failed) {
            return std::nullopt;
        }
        return first.position;
    }

    std::vector<Frame> stack;
    stack.push_back({nullptr, &root});
    std::size_t position = first.position;
    // Set when something has just ended at position, so that text or a closing tag is looked for
    // next; otherwise a round tries to open a child. In <a><b>x</b>y</a>, the try at </b> finishes
    // without a name and sets it, the next round closes b, the one after takes y as the value of
    // a, and </a> goes the same way as </b>.
    bool childReturned = false;
    for (;;) {
        XmlNode& node = *stack.back().node;
        if (childReturned) {
            childReturned = false;
            if (!startsWith(position, "</")) {
                // Only the first non-blank run of text becomes the element's value.
                if (isBlank(node.value) && position < end() && text_[position] != '<') {
                    const std::size_t textEnd = findWithEscape(position, '<', settings_.escapeCharacter);
                    store(position, textEnd, node.value, true);
                    position = textEnd;
                }
                continue;
            }
            const std::size_t nameBegin = skipWhite(position + 2);
            const std::size_t nameEnd = findOneOf(nameBegin, " >");
            if (nameEnd >= end()) {
                fail(nameBegin, XmlProblem::ClosingTagMissing,
                     formatMessage("it must be closed with </%s>", {node.name}));
                unwind(stack);
                return std::nullopt;
            }
            const std::string_view closingName = text_.substr(nameBegin, nameEnd - nameBegin);
            if (closingName == node.name) {
                position = nameEnd + 1;
                if (!closeFrame(stack)) {
                    return position;
                }
                childReturned = true;
                continue;
            }
            // The element stays open, so in <b>x</c></b> the stray </c> is passed over and </b>
            // still closes b.
            if (settings_.forceParse) {
                position = nameEnd + 1;
                continue;
            }
            fail(nameEnd, XmlProblem::NotWellFormed,
                 formatMessage("'<%s> ... </%s>' is not wel-formed.", {node.name, closingName}));
            unwind(stack);
            return std::nullopt;
        }

        // One element closes per pass, so <a><b>x loads without error as b inside a.
        if (position >= end()) {
            // An element that is never closed ends silently at the end of the text.
            if (!closeFrame(stack)) {
                return position;
            }
            childReturned = true;
            continue;
        }
        auto child = std::make_unique<XmlNode>();
        // Needed before openElement, which hands comments and CDATA sections to this parent.
        child->parent = &node;
        const Step step = openElement(*child, position);
        if (step.outcome == Outcome::Opened) {
            XmlNode* raw = child.get();
            stack.push_back({std::move(child), raw});
            position = step.position;
            continue;
        }
        // Keeps empty tags and also a named element whose attributes failed; nameless nodes are
        // dropped.
        node.appendChild(std::move(child));
        if (step.outcome == Outcome::Failed) {
            unwind(stack);
            return std::nullopt;
        }
        position = step.position;
        childReturned = true;
    }
}

} // namespace

// The failure returned carries only the problem; the position and message of an error go to the
// settings through fail.
XmlLoad readXmlElement(XmlNode& node, std::string_view text, XmlParseSettings& settings) {
    Reader reader(text, settings);
    if (const std::optional<std::size_t> end = reader.run(node)) {
        return {*end};
    }
    return XmlLoad::failure(reader.problem());
}

} // namespace sylva
