/*
 * Runs the executable to its end and handles the files around such a run. runSylva starts a
 * RunningSylva and waits for it at once, and the captured output travels through files in the
 * working folder that wait() reads back.
 */
#include "sylvaprocess.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace sylva::test {
namespace fs = std::filesystem;

std::string RunningSylva::standardErrorSoFar() const {
    return readFile(workingFolder_ / ".stderr");
}

ProcessResult runSylva(const std::vector<std::string>& arguments, const fs::path& workingFolder,
                       const std::vector<std::string>& environment) {
    return RunningSylva(arguments, workingFolder, environment).wait();
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "sylva-process-XXXXXX").string();
    // mkdtemp writes the final name over the six X's, so it needs a buffer it may change.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// A file that cannot be opened gives an empty string, just like an empty file.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> privateEnvironment(const fs::path& folder) {
    return {"XDG_CONFIG_HOME=" + (folder / ".config").string(), "WINEPREFIX=" + (folder / ".wine").string()};
}

} // namespace sylva::test
