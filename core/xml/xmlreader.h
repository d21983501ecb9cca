// The scanner behind XmlNode::load: lenient, single-byte, no DTD or namespaces. It keeps an
// explicit stack of open elements instead of recursing, so nesting depth is bounded only by
// the input's length and never by the call stack.
#pragma once

#include "core/xml/xmlnode.h"

#include <string_view>

namespace sylva {

// Parses the first element of `text` into `node` (see XmlNode::load).
XmlLoad readXmlElement(XmlNode& node, std::string_view text, XmlParseSettings& settings);

} // namespace sylva
