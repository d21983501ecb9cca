// Command-line parsing of sylva-sync-server.
#include "server/src/serveroptions.h"

#include <charconv>

namespace sylva::server {

namespace {

// Turns the argument list into one ServerCommand. The first argument picks the command; for
// "serve", parseServe() reads name and value pairs into the options, and checkServe() then judges
// them together, once the last pair is in. The first problem ends the parse, and its text is
// returned in place of options.
bool parseNumber(const std::string& text, long low, long high, long& value) {
    // from_chars accepts no leading space or plus sign and reports empty or overflowing text as an
    // error. It stops quietly at the first other character, so the end is compared too: "80x"
    // stops after "80" and is refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Returns an empty text when the options fit together. An unset port is still -1 and fails the
// first test, while an explicit 0 passes it.
std::string checkServe(const ServeOptions& options) {
    if (options.usersFile.empty() || options.dataFolder.empty() || options.port < 0)
        return "serve needs --users, --data and --port";
    // The two tests differ exactly when one file is given without the other.
    if (options.certificateFile.empty() != options.keyFile.empty())
        return "--cert and --key go together";
    // Past the check above, a missing certificate means a missing key as well, so testing one is
    // enough. Port 0 is refused here too when there is no certificate.
    if (options.certificateFile.empty() && options.port != 80)
        return "plain HTTP is served on port 80 only; give --cert and --key for TLS";
    // For example, --max-request-mb 512 with the default 256 MiB of body memory is refused,
    // because the largest request could never be held.
    if (options.limits.bodyMemoryBytes < options.limits.maxRequestBytes)
        return "--body-memory-mb must hold at least one request of --max-request-mb";
    return {};
}

ServerCommand parseServe(const std::vector<std::string>& arguments) {
    ServeOptions options;
    // Index 0 is the command itself, so names sit at odd indices and values at even ones. A
    // repeated option overwrites the earlier value.
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size())
            return {{}, {}, name + " needs a value", false};
        const std::string& value = arguments[i + 1];
        // Each numeric branch tests name and range in one condition. A known name with a bad
        // number therefore falls through to the last branch: "--port 70000" is reported as a bad
        // option together with its value.
        long number = 0;
        if (name == "--users")
            options.usersFile = value;
        else if (name == "--data")
            options.dataFolder = value;
        else if (name == "--host")
            options.host = value;
        else if (name == "--cert")
            options.certificateFile = value;
        else if (name == "--key")
            options.keyFile = value;
        else if (name == "--port" && parseNumber(value, 0, 65535, number))
            options.port = static_cast<int>(number);
        else if (name == "--session-hours" && parseNumber(value, 1, 24 * 365, number))
            options.sessionHours = number;
        else if (name == "--max-request-mb" && parseNumber(value, 1, 4096, number))
            options.limits.maxRequestBytes = static_cast<std::size_t>(number) << 20;
        else if (name == "--body-memory-mb" && parseNumber(value, 1, 1 << 20, number))
            options.limits.bodyMemoryBytes = static_cast<std::size_t>(number) << 20;
        else if (name == "--header-seconds" && parseNumber(value, 1, 3600, number))
            options.limits.headerTime = std::chrono::seconds(number);
        else if (name == "--body-seconds" && parseNumber(value, 1, 3600, number))
            options.limits.bodyTime = std::chrono::seconds(number);
        else if (name == "--connections-per-address" && parseNumber(value, 1, 100'000, number))
            options.limits.connectionsPerAddress = static_cast<std::size_t>(number);
        else if (name == "--connections" && parseNumber(value, 1, 1'000'000, number))
            options.limits.connections = static_cast<std::size_t>(number);
        else if (name == "--trusted-proxy")
            options.limits.trustedProxy = value;
        else
            return {{}, {}, "bad option " + name + " " + value, false};
    }
    std::string error = checkServe(options);
    if (!error.empty())
        return {{}, {}, error, false};
    return {options, {}, {}, false};
}

} // namespace

ServerCommand parseServerCommand(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h"))
        return {{}, {}, {}, true};
    if (!arguments.empty() && arguments[0] == "serve")
        return parseServe(arguments);
    if (!arguments.empty() && arguments[0] == "adduser") {
        // Exactly four arguments: the command, --users, the file and the name. The order is fixed.
        if (arguments.size() == 4 && arguments[1] == "--users")
            return {{}, AddUserOptions{arguments[2], arguments[3]}, {}, false};
        return {{}, {}, "adduser needs --users FILE NAME", false};
    }
    return {{}, {}, "unknown command", false};
}

} // namespace sylva::server
