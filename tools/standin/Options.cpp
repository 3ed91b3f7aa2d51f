/*
 * Turns the argument list into an Options value, or into one error text for the caller.
 * ParseOptions walks the arguments as name and value pairs, sends numeric values through Number
 * and the PATH:N forms through PathAndNumber, and checks the required options only after the walk.
 * The first problem ends the parse. Paths are stored as given, without a look at the file system.
 */
#include "tools/standin/Options.h"

#include <charconv>
#include <limits>
#include <utility>

namespace standin {
namespace {

// A whole decimal number of the range, or nothing.
std::optional<int> Number(const std::string& text, int minimum, int maximum) {
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "80x" reads as 80 but stops one character short. An
    // empty text or a number too large for an int already fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// "PATH:N" with PATH starting with "/" and N a whole number of the range.
std::optional<std::pair<std::string, int>> PathAndNumber(const std::string& text, int minimum, int maximum) {
    // The last colon splits the text, so the path may hold colons itself: "/a:b:3" gives "/a:b"
    // and 3.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || text[0] != '/') return std::nullopt;
    auto number = Number(text.substr(colon + 1), minimum, maximum);
    if (!number) return std::nullopt;
    return std::pair{text.substr(0, colon), *number};
}

} // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    bool havePort = false;
    // Even places hold names and odd places values, so every option must take exactly one value; a
    // bare flag would shift all the pairs after it.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        // Tested before the name is looked at, so an unknown name in last place is reported as a
        // missing value.
        if (i + 1 >= args.size()) {
            error = "missing value after " + name;
            return std::nullopt;
        }
        const std::string& value = args[i + 1];
        if (name == "--port") {
            auto port = Number(value, 0, 65535);
            if (!port) {
                error = "bad port: " + value;
                return std::nullopt;
            }
            options.port = *port;
            // Port 0 is a valid choice and also the default, so only this flag can tell that the
            // option was given.
            havePort = true;
        } else if (name == "--content") {
            options.content = value;
        } else if (name == "--data") {
            options.data = value;
        } else if (name == "--log") {
            options.log = value;
        } else if (name == "--app-settings") {
            options.appSettings = value;
        } else if (name == "--app-settings-out") {
            options.appSettingsOut = value;
        } else if (name == "--token-lifetime") {
            auto seconds = Number(value, 0, std::numeric_limits<int>::max());
            if (!seconds) {
                error = "bad token lifetime (whole seconds): " + value;
                return std::nullopt;
            }
            options.tokenLifetime = *seconds;
        } else if (name == "--author") {
            options.author = value;
        } else if (name == "--rtdb-port") {
            auto port = Number(value, 0, 65535);
            if (!port) {
                error = "bad realtime database port: " + value;
                return std::nullopt;
            }
            options.rtdbPort = *port;
        } else if (name == "--control-token") {
            options.controlToken = value;
        } else if (name == "--test-build") {
            options.testBuild = value;
        } else if (name == "--unavailable") {
            auto outage = PathAndNumber(value, 1, 1 << 30);
            if (!outage) {
                error = "bad outage (PATH:N, PATH starting with /): " + value;
                return std::nullopt;
            }
            // Repeated outages and delays add up, while a repeat of any other option replaces its
            // earlier value.
            options.outages.push_back({outage->first, outage->second});
        } else if (name == "--slow") {
            auto delay = PathAndNumber(value, 1, 60000);
            if (!delay) {
                error = "bad delay (PATH:MS, PATH starting with /, 1 to 60000 ms): " + value;
                return std::nullopt;
            }
            options.delays.push_back({delay->first, delay->second});
        } else {
            error = "unknown option: " + name;
            return std::nullopt;
        }
    }
    // Comparing the two empty() results catches exactly one of the app settings paths being given;
    // both or neither pass. An option given with an empty value counts as absent here.
    if (!havePort || options.content.empty() || options.data.empty() || options.log.empty() ||
        options.appSettings.empty() != options.appSettingsOut.empty()) {
        error =
            "usage: standin --port P --content DIR --data DIR --log FILE [--unavailable PATH:N]... [--slow PATH:MS]... "
            "[--app-settings BASE --app-settings-out FILE] [--token-lifetime SECONDS] [--author USER] [--rtdb-port P] "
            "[--control-token T] [--test-build VERSION]";
        return std::nullopt;
    }
    return options;
}

} // namespace standin
