#include "core/library/compilescript.h"

#include "core/library/xmlcompiler.h"
#include "core/platform/textcase.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sylva {

namespace fs = std::filesystem;

namespace {

bool runsThroughWine(const std::string& compiler) {
    constexpr std::string_view suffix = ".exe";
    return compiler.size() >= suffix.size() &&
           equalIgnoringCase(std::string_view(compiler).substr(compiler.size() - suffix.size()), suffix);
}

} // namespace

const char* const compileScriptName = "compile_Sylva.sh";

CompileFolder::CompileFolder(const fs::path& root) {
    std::string pattern = (root / "sylva-compile-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        path_ = pattern;
}

std::string compileScriptText(const std::vector<std::string>& compileList, const XmlObjectSettings& settings,
                              const std::string& sceneryFolder, const std::string& xmlFolder,
                              const fs::path& outputFile, const fs::path& failuresFile) {
    // Found where it was looked for: in the process's working folder, not the XML folder.
    std::error_code error;
    const std::string compilerPath = fs::absolute(settings.bglcomp, error).string();
    const std::string compiler = (runsThroughWine(compilerPath) ? "wine " : "") + shellQuoted(compilerPath);
    std::string script = "#!/bin/sh\n";
    if (settings.deleteBgls) {
        script += "rm -f -- " + shellQuoted(sceneryFolder) + "/Sylva*.bgl\n";
    }
    script += "cd " + shellQuoted(xmlFolder) + " || exit 1\n";
    // A compiler that ends with a status other than 0 fails the whole run, whatever it printed.
    script += "failed=0\n";
    for (const std::string& name : compileList) {
        script += "\necho " + shellQuoted("Compiling file " + name + ".xml ...") + "\n";
        script += compiler + " " + shellQuoted(name + ".xml") + " >>" + shellQuoted(outputFile.string()) +
                  " || { echo " + shellQuoted(name + ".xml") + " $? >>" + shellQuoted(failuresFile.string()) +
                  "; failed=1; }\n";
        // The trailing separator keeps a missing scenery folder from turning the BGL into a
        // file of that name.
        script += "mv -f -- " + shellQuoted(name + ".bgl") + " " + shellQuoted(sceneryFolder + "/") + "\n";
        if (settings.deleteTemp) {
            script += "rm -f -- " + shellQuoted(xmlFolder + "/" + name + ".xml") + "\n";
        }
    }
    script += "exit $failed\n";
    return script;
}

// /bin/sh gets the script's path as one argument; the script changes to the XML folder itself.
bool runCompileScript(const fs::path& script, const std::string&) {
    const std::string shell = "/bin/sh";
    const std::string scriptPath = script.string();
    char* argv[] = {const_cast<char*>(shell.c_str()), const_cast<char*>(scriptPath.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, shell.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace sylva
