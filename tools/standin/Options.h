#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// A path whose first `count` requests are refused with 503, as when the service stops answering.
struct Outage {
    std::string path;
    int count = 0;
};

// A path whose every answer waits `milliseconds` before it goes out, as a slow service's would.
struct Delay {
    std::string path;
    int milliseconds = 0;
};

// The command line: standin --port P --content DIR --data DIR --log FILE
//     [--unavailable PATH:N]... [--slow PATH:MS]... [--app-settings BASE --app-settings-out FILE] [--token-lifetime S] [--author USER]
//     [--rtdb-port P] [--control-token T] [--test-build VERSION]
struct Options {
    int port = 0; // 0 picks a free port
    // Seconds a session token holds after it is issued (three days unless given).
    int tokenLifetime = 3 * 24 * 60 * 60;
    std::filesystem::path content;
    std::filesystem::path data;
    std::filesystem::path log;
    std::vector<Outage> outages;
    std::vector<Delay> delays;
    // The user name of the account that may read and rewrite the curve letters' blueprints.
    std::string author;
    // The realtime database's WebSocket port (0 picks a free one).
    int rtdbPort = 0;
    // The token of the loopback control route (/control/rtdb); empty: no control route.
    std::string controlToken;
    // An app version that runs as a test build: the version record's "report" lists it.
    std::string testBuild;
    // The app's build settings to start from, and where to write them pointing at the stand-in.
    std::filesystem::path appSettings;
    std::filesystem::path appSettingsOut;
};

// The options of the arguments after the program name, or nothing with `error` telling why.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

} // namespace standin
