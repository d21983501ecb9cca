// The one list of library classes a tile model keeps.
#include "core/library/objectlibrary.h"

#include "core/platform/atomicfile.h"
#include "core/platform/textcase.h"
#include "core/xml/xmlnode.h"
#include "core/xml/xmltextwriting.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace sylva {

namespace {

// A name relative to the working folder is shown as the file it stands for: the one that was
// looked for, wherever the run started.
std::filesystem::path lookedFor(const std::filesystem::path& path) {
    // The error code stays clear for a path that is already absolute, so that path comes back as
    // given. When the working folder cannot be resolved the original text is shown, since
    // absolute() then has no usable result.
    std::error_code error;
    const std::filesystem::path absolute = path.is_relative() ? std::filesystem::absolute(path, error) : path;
    return error ? path : absolute;
}

void reportMissingLibrary(const std::filesystem::path& path, Messages& messages) {
    messages.showError("Could not open xml file \"" + lookedFor(path).string() + "\"");
}

// An empty GUID (every pseudo-class has one) never names anything.
bool sameGuid(std::string_view a, std::string_view b) {
    // Only the first argument is tested for emptiness: a filled one never equals an empty second
    // one. Without the test, looking up an empty GUID would hit the first pseudo-class.
    return !a.empty() && equalIgnoringCase(a, b);
}

// Library texts are taken as the reader decoded them: re-encoding entities here would turn a
// name such as "Barn & Silo" into "Barn &amp; Silo" and grow it at every save and reload.
std::string plainText(const XmlNode& node) {
    XmlTextOptions options;
    options.reencodeEntities = false;
    return node.text(options);
}

float decimalOf(const XmlNode& node) {
    return static_cast<float>(readDecimal(plainText(node)));
}

// The owner is passed while autogenClass is still filling it, so the starting size is whatever the
// class has given before this object. With a class of width 12 and depth 8, an object naming only
// a depth of 5 ends with length 12 and width 5.
LibraryItem autogenItem(const XmlNode& element, const LibraryClass& owner) {
    LibraryItem item;
    item.length = owner.width;
    item.width = owner.depth;
    for (const auto& child : element.children()) {
        const std::string name = lowerCase(child->name);
        if (name == "name") {
            item.name = plainText(*child);
        } else if (name == "guid") {
            item.guid = plainText(*child);
        } else if (name == "width") {
            // The autogen file's width is kept as the item's length and its depth as the item's
            // width, the same crossing as for the owner's values above. customItem maps its names
            // straight, so the two readers cannot share this branch.
            item.length = decimalOf(*child);
        } else if (name == "depth") {
            item.width = decimalOf(*child);
        }
    }
    return item;
}

// A class counts only when its name, GUID, width and depth were all given.
std::optional<LibraryClass> autogenClass(const XmlNode& element) {
    // The flags record that an element was present, not what it held: a width of 0 or an empty
    // name still counts as given.
    LibraryClass library;
    bool hasName = false, hasGuid = false, hasWidth = false, hasDepth = false;
    for (const auto& child : element.children()) {
        const std::string name = lowerCase(child->name);
        if (name == "name") {
            library.name = plainText(*child);
            hasName = true;
        } else if (name == "guid") {
            library.guid = plainText(*child);
            hasGuid = true;
        } else if (name == "width") {
            library.width = decimalOf(*child);
            hasWidth = true;
        } else if (name == "depth") {
            library.depth = decimalOf(*child);
            hasDepth = true;
        } else if (name == "libraryobject") {
            LibraryItem item = autogenItem(*child, library);
            // Only the length is tested, not the digits. A missing or short GUID drops this one
            // object and leaves its class standing.
            if (item.guid.size() >= 32) {
                library.items.push_back(std::move(item));
            }
        }
    }
    if (!(hasName && hasGuid && hasWidth && hasDepth)) {
        return std::nullopt;
    }
    return library;
}

// An object library has no class size to inherit, so an object without its own measures gets 10 by
// 10. Nothing is required here: an object without a GUID is kept in the list, but findItem passes
// over it because sameGuid rejects empty GUIDs.
LibraryItem customItem(const XmlNode& element) {
    LibraryItem item;
    item.length = 10.0f;
    item.width = 10.0f;
    for (const auto& child : element.children()) {
        const std::string name = lowerCase(child->name);
        if (name == "name") {
            item.name = plainText(*child);
        } else if (name == "guid") {
            item.guid = plainText(*child);
        } else if (name == "mdl") {
            item.mdlFile = plainText(*child);
        } else if (name == "width") {
            item.width = decimalOf(*child);
        } else if (name == "length") {
            item.length = decimalOf(*child);
        }
    }
    return item;
}

// Element text as the custom library holds it: the reader drops single backslashes, so they
// are doubled to come back unchanged.
std::string libraryValue(std::string_view text) {
    // Doubling runs over the text after escaping, so it covers every backslash that ends up in the
    // file: models\barn.mdl is written as models\\barn.mdl.
    std::string doubled;
    for (char c : xmlEscapedText(text)) {
        doubled += c;
        if (c == '\\') {
            doubled += c;
        }
    }
    return doubled;
}

} // namespace

// Classes are taken from the children of the root's first child, and incomplete ones are skipped
// one by one. Text without such a child gives an empty list, which readAutogenLibrary still takes
// as a successful read.
std::vector<LibraryClass> parseAutogenLibrary(std::string_view text) {
    XmlNode root;
    // The library is read leniently: the classes before a fault in the file are kept.
    static_cast<void>(root.load(text));
    std::vector<LibraryClass> classes;
    const XmlNode* holder = root.childAt(0);
    if (!holder) {
        return classes;
    }
    for (const auto& child : holder->children()) {
        if (lowerCase(child->name) != "class") {
            continue;
        }
        if (auto library = autogenClass(*child)) {
            classes.push_back(std::move(*library));
        }
    }
    return classes;
}

// A class comes back even when no object was found. Its GUID stays empty, which keeps it out of
// findClassByGuid, and its prefixed name is the key by which writeCustomLibrary and
// refreshCustomLibrary find it again.
LibraryClass parseObjectLibrary(std::string_view text, std::string_view libraryName) {
    XmlNode root;
    // The library is read leniently: the objects before a fault in the file are kept.
    static_cast<void>(root.load(text));
    LibraryClass library;
    library.name = std::string(libraryClassPrefix) + std::string(libraryName);
    for (const auto& child : root.children()) {
        if (lowerCase(child->name) == "libraryobject") {
            library.items.push_back(customItem(*child));
        }
    }
    return library;
}

// The library's own name is not written, because reading takes it from the file name. An item's
// scale and reserved value are left out too, so they return to their defaults after a reload. The
// capital tags match because the parser lowers element names before comparing.
std::string customLibraryText(const LibraryClass& library) {
    std::string text = "<?xml version=\"1.0\" ?>\n<SYLVA>\n";
    for (const LibraryItem& item : library.items) {
        text += "  <LIBRARYOBJECT>\n";
        text += "    <NAME>" + libraryValue(item.name) + "</NAME>\n";
        text += "    <GUID>" + libraryValue(item.guid) + "</GUID>\n";
        text += "    <LENGTH>" + fixedDecimal(item.length, 3) + "</LENGTH>\n";
        text += "    <WIDTH>" + fixedDecimal(item.width, 3) + "</WIDTH>\n";
        if (!item.mdlFile.empty()) {
            text += "    <MDL>" + libraryValue(item.mdlFile) + "</MDL>\n";
        }
        text += "  </LIBRARYOBJECT>\n";
    }
    text += "</SYLVA>\n";
    return text;
}

// Cutting at the last dot turns ".xml" into an empty name, where the standard stem() would keep it
// whole. A name without a dot is returned unchanged.
std::string libraryNameOf(const std::filesystem::path& path) {
    const std::string fileName = path.filename().string();
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

LibraryStatus ObjectLibrary::readAutogenLibrary(const std::filesystem::path& path, Messages& messages) {
    LibraryStatus read = readAutogenLibrary(path);
    if (read.problem == LibraryProblem::Unreadable) {
        reportMissingLibrary(path, messages);
    }
    return read;
}

LibraryStatus ObjectLibrary::readAutogenLibrary(const std::filesystem::path& path) {
    // Stored before anything can fail, so autogenLibraryPath() names the last file asked for, even
    // when it was not read.
    autogenLibraryPath_ = path;
    // An empty name is no file, and reported it would read as the working folder.
    if (path.empty()) {
        return LibraryStatus::failure(LibraryProblem::NotChosen);
    }
    std::string text;
    if (!readWholeFile(path, text)) {
        return LibraryStatus::failure(LibraryProblem::Unreadable);
    }
    // Assigned only after the whole file was read, which is what keeps the old list on failure.
    // Pointers handed out earlier by the find methods are invalid from here on.
    classes = parseAutogenLibrary(text);
    hasAutogenLibrary_ = true;
    return {};
}

std::string noObjectLibraryText(const std::filesystem::path& autogenLibrary) {
    if (autogenLibrary.empty()) {
        return "No object library was found: no simulator folder is set.\nChoose Default.xml on the Library "
               "objects page of the preferences, or set XMLFile in section [LibObjects] of Sylva.ini.";
    }
    return "No object library was found at \"" + lookedFor(autogenLibrary).string() +
           "\".\nChoose it on the Library objects page of the preferences, or set XMLFile in section "
           "[LibObjects] of Sylva.ini.";
}

LibraryStatus ObjectLibrary::readObjectLibrary(const std::filesystem::path& path) {
    std::string text;
    if (!readWholeFile(path, text)) {
        return LibraryStatus::failure(LibraryProblem::Unreadable);
    }
    // Appending may move the whole vector, so pointers from earlier lookups must not be kept
    // across this call. Names are not compared: a file read twice gives two classes, and findClass
    // returns the earlier.
    classes.push_back(parseObjectLibrary(text, libraryNameOf(path)));
    return {};
}

LibraryStatus ObjectLibrary::addObjectLibrary(const std::filesystem::path& path, Messages& messages) {
    LibraryStatus read = readObjectLibrary(path);
    if (!read) {
        reportMissingLibrary(path, messages);
    }
    return read;
}

WriteStatus ObjectLibrary::writeCustomLibrary(std::string_view libraryName,
                                              const std::filesystem::path& xmlFolder) const {
    const LibraryClass* library = findClass(std::string(libraryClassPrefix) + std::string(libraryName));
    if (!library) {
        return {};
    }
    return writeFileAtomically(xmlFolder / (std::string(libraryName) + ".xml"), customLibraryText(*library));
}

LibraryStatus ObjectLibrary::loadLibraries(const std::filesystem::path& autogenLibrary,
                                           const std::vector<std::filesystem::path>& libraries,
                                           Messages& messages) {
    // Each added library that cannot be opened is named; the editor goes on without it.
    const LibraryStatus status = readAutogenLibrary(autogenLibrary);
    // This has to follow the autogen read, which replaces the whole list and would discard classes
    // added before it. A failed autogen read does not stop the loop.
    for (const auto& library : libraries) {
        static_cast<void>(addObjectLibrary(library, messages));
    }
    return status;
}

void ObjectLibrary::refreshCustomLibrary(const std::filesystem::path& xmlFolder) {
    // The old entry goes first; otherwise the previous tile's objects would stay and, standing
    // earlier in the list, win in findItem. The new one is appended, so it is searched last.
    std::erase_if(classes,
                  [](const LibraryClass& library) { return library.name == customLibraryClassName; });
    // A folder where no object was declared yet has no custom library.
    static_cast<void>(readObjectLibrary(xmlFolder / (std::string(customLibraryName) + ".xml")));
}

// When several libraries hold the same GUID, the class read first wins. Both pointers are null
// without a match; otherwise they point into the list and last only until it changes.
ObjectLibrary::Match ObjectLibrary::findItem(std::string_view guid) const {
    for (const LibraryClass& library : classes) {
        for (const LibraryItem& item : library.items) {
            if (sameGuid(item.guid, guid)) {
                return {&library, &item};
            }
        }
    }
    return {};
}

const LibraryClass* ObjectLibrary::findClassByGuid(std::string_view guid) const {
    for (const LibraryClass& library : classes) {
        if (sameGuid(library.guid, guid)) {
            return &library;
        }
    }
    return nullptr;
}

void ObjectLibrary::nameLibraryObjects(ObjectList& libObjects) const {
    for (AutogenObject& object : libObjects) {
        // An object whose GUID names no class keeps the display name it had.
        if (const LibraryClass* library = findClassByGuid(object.key)) {
            object.displayName = library->name;
        }
    }
}

const LibraryClass* ObjectLibrary::findClass(std::string_view name) const {
    for (const LibraryClass& library : classes) {
        // Names must match exactly, letter case included, unlike GUIDs.
        if (library.name == name) {
            return &library;
        }
    }
    return nullptr;
}

LibraryClass* ObjectLibrary::findClass(std::string_view name) {
    // as_const selects the const overload; without it this method would call itself endlessly.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<LibraryClass*>(std::as_const(*this).findClass(name));
}

} // namespace sylva
