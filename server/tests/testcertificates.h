// A certificate authority and a server certificate for 127.0.0.1 and localhost, made with the
// openssl command for one test or benchmark run.
#pragma once

#include "core/platform/atomicfile.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sylva::server::test {

// Writes ca.pem, server.pem and server.key into the folder.
inline bool makeCertificates(const std::filesystem::path& folder) {
    std::string dir = folder.string();
    std::string extensions = dir + "/server.ext";
    if (!writeFileAtomically(extensions,
                             "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n")
             .ok())
        return false;
    std::string quiet = " >/dev/null 2>&1";
    std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    std::string commands[] = {
        "openssl req -x509" + ec + " -keyout '" + dir + "/ca.key' -out '" + dir +
            "/ca.pem' -days 2 -subj '/CN=Sylva test CA'" + quiet,
        "openssl req" + ec + " -keyout '" + dir + "/server.key' -out '" + dir +
            "/server.csr' -subj '/CN=localhost'" + quiet,
        "openssl x509 -req -in '" + dir + "/server.csr' -CA '" + dir + "/ca.pem' -CAkey '" + dir +
            "/ca.key' -CAcreateserial -out '" + dir + "/server.pem' -days 2 -extfile '" + extensions + "'" +
            quiet,
    };
    for (const std::string& command : commands)
        if (std::system(command.c_str()) != 0)
            return false;
    return true;
}

} // namespace sylva::server::test
