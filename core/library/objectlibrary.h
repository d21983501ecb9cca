// The one list of library classes a tile model keeps: filled from the autogen library
// (Default.xml) and from XML object libraries, read back for names and sizes by GUID, and the
// custom library written beside the tiles' XML objects files.
#pragma once

#include "core/library/libraryclass.h"
#include "core/model/objectlist.h"
#include "core/platform/atomicfile.h"
#include "core/platform/messages.h"
#include "core/platform/result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

// NotChosen: the path is empty, as no simulator folder gave the default and none was set.
enum class LibraryProblem { None, Unreadable, NotChosen };
using LibraryStatus = Status<LibraryProblem>;

// What a run without its autogen library says once: where it looked (or that no simulator folder
// is set, for an empty path) and where to set it.
std::string noObjectLibraryText(const std::filesystem::path& autogenLibrary);

class ObjectLibrary {
  public:
    // Replaces the whole class list (pseudo-classes too) by the classes of an autogen library.
    // Unreadable, with a message, when the file cannot be opened; the list then stays as it was.
    // An empty path is NotChosen without a message: nothing was chosen to be opened, and the
    // editor's bars and the batch's one line already say that no library was found.
    LibraryStatus readAutogenLibrary(const std::filesystem::path& path, Messages& messages);
    // The same without the message.
    LibraryStatus readAutogenLibrary(const std::filesystem::path& path);
    // An autogen library has been read: a failed read later keeps the classes it gave.
    bool hasAutogenLibrary() const { return hasAutogenLibrary_; }
    // Appends one pseudo-class for the library file; a file that cannot be opened adds nothing
    // and is Unreadable, without a message.
    LibraryStatus readObjectLibrary(const std::filesystem::path& path);
    // The same for a library the user listed: one that cannot be opened is named in a message.
    LibraryStatus addObjectLibrary(const std::filesystem::path& path, Messages& messages);
    // Writes the pseudo-class "XML Library: <libraryName>" to <xmlFolder>/<libraryName>.xml
    // when it exists (without it, nothing is written and nothing fails).
    WriteStatus writeCustomLibrary(std::string_view libraryName,
                                   const std::filesystem::path& xmlFolder) const;
    // The autogen library, then every added library in order. Each added library that cannot be
    // opened is reported once, naming the file that was looked for; an autogen library that
    // cannot be opened is the Unreadable result, for the caller to tell.
    LibraryStatus loadLibraries(const std::filesystem::path& autogenLibrary,
                                const std::vector<std::filesystem::path>& libraries, Messages& messages);
    // On tile open: the custom library always belongs to the folder of the open tile.
    void refreshCustomLibrary(const std::filesystem::path& xmlFolder);

    // The first item whose GUID matches (letter case ignored), searching classes in order.
    struct Match {
        const LibraryClass* owner = nullptr;
        const LibraryItem* item = nullptr;
    };
    Match findItem(std::string_view guid) const;
    // The first class whose GUID matches (letter case ignored), or nullptr.
    const LibraryClass* findClassByGuid(std::string_view guid) const;
    // Placed autogen library objects take the name of the class their GUID names.
    void nameLibraryObjects(ObjectList& libObjects) const;
    const LibraryClass* findClass(std::string_view name) const;
    LibraryClass* findClass(std::string_view name);

    const std::filesystem::path& autogenLibraryPath() const { return autogenLibraryPath_; }

    std::vector<LibraryClass> classes;

  private:
    std::filesystem::path autogenLibraryPath_;
    bool hasAutogenLibrary_ = false;
};

// Parsers behind the readers, on bytes already read (also the fuzz targets' entry points).
std::vector<LibraryClass> parseAutogenLibrary(std::string_view text);
LibraryClass parseObjectLibrary(std::string_view text, std::string_view libraryName);
// The custom library file's text.
std::string customLibraryText(const LibraryClass& library);
// "a/b/My.Lib.xml" gives "My.Lib".
std::string libraryNameOf(const std::filesystem::path& path);

} // namespace sylva
