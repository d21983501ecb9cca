// One node of the element tree that Sylva's own XML reader builds. Every XML file Sylva reads
// goes through it; readers walk the finished tree and use whatever it holds, even after an error.
#pragma once

#include "core/xml/xmlparsesettings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

enum class XmlNodeKind { Element = 0, ProcessingInstruction = 1, Comment = 2, CData = 3 };

struct XmlAttribute {
    std::string name;
    std::string value;
};

class XmlNode {
  public:
    XmlNode() = default;
    XmlNode(std::string nodeName, XmlNodeKind nodeKind, XmlNode* owner)
        : name(std::move(nodeName)), kind(nodeKind), parent(owner) {}
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;
    // Deep trees are torn down without recursion, so no input can exhaust the stack.
    ~XmlNode();

    // Parses the first element of `text` (which ends at its first zero byte) into this node.
    // Returns the position just after that element, or this load's problem; the tree built up
    // to a failure stays, and the first error of all loads with these settings is in
    // `settings.firstError`.
    XmlLoad load(std::string_view text, XmlParseSettings& settings);
    XmlLoad load(std::string_view text);

    // Destroys all children and attributes; name and value stay.
    void clear();

    int childCount() const { return static_cast<int>(children_.size()); }
    const XmlNode* childAt(int index) const;
    const XmlNode* findChild(std::string_view childName) const;
    const XmlAttribute* findAttribute(std::string_view attributeName) const;
    std::optional<std::string> attributeValue(std::string_view attributeName) const;
    std::optional<std::string> childAttributeValue(std::string_view childName,
                                                   std::string_view attributeName) const;

    // The text content: the children's texts in order, then the node's own value.
    std::string text(const XmlTextOptions& options = {}) const;

    const std::vector<std::unique_ptr<XmlNode>>& children() const { return children_; }
    const std::vector<XmlAttribute>& attributes() const { return attributes_; }

    // Building the tree. A child with an empty name is never kept.
    void appendChild(std::unique_ptr<XmlNode> child);
    XmlAttribute& addAttribute(std::string attributeName);

    std::string name;
    std::string value;
    XmlNodeKind kind = XmlNodeKind::Element;
    XmlNode* parent = nullptr;

  private:
    std::vector<std::unique_ptr<XmlNode>> children_;
    std::vector<XmlAttribute> attributes_;
};

} // namespace sylva
