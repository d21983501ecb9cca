// The character references the XML reader decodes and the text query re-encodes. Numeric
// character references are not part of the table and stay as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sylva {

struct XmlEntity {
    char character = 0;
    std::string reference; // for example "&amp;"
};

class XmlEntityTable {
  public:
    explicit XmlEntityTable(std::vector<XmlEntity> rows) : rows_(std::move(rows)) {}

    // The program-wide table: & " ' < > in that order.
    static const XmlEntityTable& standard();

    // Replaces every complete reference of the table by its character; anything else is copied.
    std::string decodeEntities(std::string_view text) const;
    // Replaces every character that has a row by the reference of its first row.
    std::string encodeEntities(std::string_view text) const;

    const std::vector<XmlEntity>& rows() const { return rows_; }

  private:
    std::vector<XmlEntity> rows_;
};

} // namespace sylva
