#include "tools/standin/Options.h"

#include <charconv>
#include <limits>

namespace standin {
namespace {

// A whole decimal number of the range, or nothing.
std::optional<int> Number(const std::string& text, int minimum, int maximum) {
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    bool havePort = false;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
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
        } else if (name == "--unavailable") {
            const auto colon = value.rfind(':');
            auto count = colon == std::string::npos ? std::nullopt : Number(value.substr(colon + 1), 1, 1 << 30);
            if (!count || value[0] != '/') {
                error = "bad outage (PATH:N, PATH starting with /): " + value;
                return std::nullopt;
            }
            options.outages.push_back({value.substr(0, colon), *count});
        } else {
            error = "unknown option: " + name;
            return std::nullopt;
        }
    }
    if (!havePort || options.content.empty() || options.data.empty() || options.log.empty() ||
        options.appSettings.empty() != options.appSettingsOut.empty()) {
        error = "usage: standin --port P --content DIR --data DIR --log FILE [--unavailable PATH:N]... "
                "[--app-settings BASE --app-settings-out FILE] [--token-lifetime SECONDS]";
        return std::nullopt;
    }
    return options;
}

} // namespace standin
