// One node of the element tree that Sylva's own XML reader builds.
#include "core/xml/xmlnode.h"

#include "core/xml/xmlreader.h"

#include <utility>

namespace sylva {

XmlNode::~XmlNode() {
    clear();
}

void XmlNode::clear() {
    // Children are detached into a work list before they die, so destroying a node never
    // recurses deeper than one level whatever the depth of the tree.
    std::vector<std::unique_ptr<XmlNode>> doomed = std::move(children_);
    children_.clear();
    while (!doomed.empty()) {
        std::unique_ptr<XmlNode> node = std::move(doomed.back());
        doomed.pop_back();
        for (auto& child : node->children_) {
            doomed.push_back(std::move(child));
        }
        node->children_.clear();
    }
    attributes_.clear();
}

XmlLoad XmlNode::load(std::string_view text, XmlParseSettings& settings) {
    return readXmlElement(*this, text, settings);
}

XmlLoad XmlNode::load(std::string_view text) {
    XmlParseSettings settings;
    return load(text, settings);
}

const XmlNode* XmlNode::childAt(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

const XmlNode* XmlNode::findChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

const XmlAttribute* XmlNode::findAttribute(std::string_view attributeName) const {
    for (const XmlAttribute& attribute : attributes_) {
        if (attribute.name == attributeName) {
            return &attribute;
        }
    }
    return nullptr;
}

std::optional<std::string> XmlNode::attributeValue(std::string_view attributeName) const {
    const XmlAttribute* attribute = findAttribute(attributeName);
    if (!attribute) {
        return std::nullopt;
    }
    return attribute->value;
}

std::optional<std::string> XmlNode::childAttributeValue(std::string_view childName,
                                                        std::string_view attributeName) const {
    const XmlNode* child = findChild(childName);
    if (!child) {
        return std::nullopt;
    }
    return child->attributeValue(attributeName);
}

namespace {

// An element's own contribution to the text content, appended after its children's.
void appendOwnValue(const XmlNode& node, const XmlTextOptions& options, std::string& out) {
    if (node.kind == XmlNodeKind::CData) {
        out += node.value;
    } else if (node.kind == XmlNodeKind::Element) {
        if (options.reencodeEntities && options.entities) {
            out += options.entities->encodeEntities(node.value);
        } else {
            out += node.value;
        }
    }
}

} // namespace

std::string XmlNode::text(const XmlTextOptions& options) const {
    // Post-order walk with an explicit stack: deep trees must not exhaust the call stack.
    // Children always use the default options; only this node's own value uses `options`.
    const XmlTextOptions childOptions;
    std::string out;
    struct Visit {
        const XmlNode* node;
        std::size_t nextChild;
    };
    std::vector<Visit> stack{{this, 0}};
    while (!stack.empty()) {
        Visit& visit = stack.back();
        const XmlNode* node = visit.node;
        if (node->kind == XmlNodeKind::Element && visit.nextChild < node->children_.size()) {
            const XmlNode* child = node->children_[visit.nextChild++].get();
            stack.push_back({child, 0});
            continue;
        }
        appendOwnValue(*node, stack.size() == 1 ? options : childOptions, out);
        stack.pop_back();
    }
    return out;
}

void XmlNode::appendChild(std::unique_ptr<XmlNode> child) {
    if (!child || child->name.empty()) {
        return;
    }
    child->parent = this;
    children_.push_back(std::move(child));
}

XmlAttribute& XmlNode::addAttribute(std::string attributeName) {
    attributes_.push_back({std::move(attributeName), {}});
    return attributes_.back();
}

} // namespace sylva
