// The completeness check of downloaded tiles.
#include "core/app/syncedfilecheck.h"

#include "core/model/agnfile.h"
#include "core/xml/xmlnode.h"

namespace sylva {

namespace {

std::optional<std::string> agnProblem(std::string_view bytes) {
    AgnReadResult read = readAgn(bytes, AgnHeader{});
    if (read.ok())
        return std::nullopt;
    return std::string(agnProblemMessage(read.problem));
}

// An XML objects file is a run of elements without a root of its own.
std::optional<std::string> xmlProblem(std::string_view bytes) {
    const std::string wrapped = "<FSData>" + std::string(bytes) + "</FSData>";
    XmlNode root;
    XmlParseSettings settings;
    XmlLoad load = root.load(wrapped, settings);
    if (load.ok() && load.value == wrapped.size())
        return std::nullopt;
    return settings.error.message.empty() ? std::string("the XML does not end where the file does")
                                          : "XML: " + settings.error.message;
}

} // namespace

std::optional<std::string> syncedFileProblem(std::string_view fileName, std::string_view bytes) {
    if (fileName.ends_with("an.agn"))
        return agnProblem(bytes);
    if (fileName.ends_with("xm.xml"))
        return xmlProblem(bytes);
    return std::nullopt;
}

} // namespace sylva
