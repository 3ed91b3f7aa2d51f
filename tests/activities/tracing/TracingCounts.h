#pragma once
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tracing_testing {

// How often the sound manager logged playing the clip (with its debug log on).
inline std::size_t Played(const testing_support::LogCapture& log, const std::string& clip) {
    const auto entries = log.Entries();
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
        return e.message == "[SoundManager] PlaySound : " + clip;
    }));
}

// How often the loopback server was asked for the media file.
inline std::size_t Fetched(const testing_support::LoopbackServer& server, const std::string& file) {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == "/media/" + file;
    return count;
}

} // namespace tracing_testing
