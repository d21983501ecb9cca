// The script of one compilation: it runs the scenery compiler on each input and moves each result
// into the scenery folder. On Windows a batch file run by the command interpreter; elsewhere the
// same steps as a POSIX shell script run by /bin/sh.
#pragma once

#include "core/settings/settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sylva {

// "compile_Sylva.bat" or "compile_Sylva.sh".
extern const char* const compileScriptName;

// The private folder that holds one compilation's script and compiler output, made in `root`
// and removed with everything in it when this goes; an empty path when it could not be made.
class CompileFolder {
  public:
    explicit CompileFolder(const std::filesystem::path& root);
    ~CompileFolder();
    CompileFolder(const CompileFolder&) = delete;
    CompileFolder& operator=(const CompileFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The compiler is found where it was looked for: in the process's working folder.
std::string compileScriptText(const std::vector<std::string>& compileList, const XmlObjectSettings& settings,
                              const std::string& sceneryFolder, const std::string& xmlFolder,
                              const std::filesystem::path& outputFile);

// Runs the script in the XML folder and waits for it to end; its result is not looked at, the
// compiler's output file tells.
void runCompileScript(const std::filesystem::path& script, const std::string& xmlFolder);

} // namespace sylva
