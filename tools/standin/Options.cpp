#include "tools/standin/Options.h"

#include <charconv>

namespace standin {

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
            int port = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                error = "bad port: " + value;
                return std::nullopt;
            }
            options.port = port;
            havePort = true;
        } else if (name == "--content") {
            options.content = value;
        } else if (name == "--data") {
            options.data = value;
        } else if (name == "--log") {
            options.log = value;
        } else {
            error = "unknown option: " + name;
            return std::nullopt;
        }
    }
    if (!havePort || options.content.empty() || options.data.empty() || options.log.empty()) {
        error = "usage: standin --port P --content DIR --data DIR --log FILE";
        return std::nullopt;
    }
    return options;
}

} // namespace standin
