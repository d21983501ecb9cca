// The classes and placeable objects of the object libraries: the simulator's autogen library
// and Sylva's own or added XML object libraries (each of which is one pseudo-class).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sylva {

struct LibraryItem {
    float scale = 1.0f;
    float reserved = 0.0f;
    // 32 hexadecimal digits without braces or dashes.
    std::string guid;
    std::string name;
    // The model file; empty for objects the simulator already has.
    std::string mdlFile;
    float length = 0.0f;
    float width = 0.0f;

    friend bool operator==(const LibraryItem&, const LibraryItem&) = default;
};

struct LibraryClass {
    std::string guid; // empty for a library pseudo-class
    std::string name; // "XML Library: " + library name for a pseudo-class
    float width = 0.0f;
    float depth = 0.0f;
    std::vector<LibraryItem> items;

    friend bool operator==(const LibraryClass&, const LibraryClass&) = default;
};

inline constexpr const char* libraryClassPrefix = "XML Library: ";
inline constexpr const char* customLibraryName = "Sylva_Library";
inline constexpr const char* customLibraryClassName = "XML Library: Sylva_Library";

} // namespace sylva
