#pragma once
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

namespace testing_support {

// The keys of the named sounds asked for, in order: with no clips loaded, the
// sound manager logs each key it cannot find.
inline std::vector<std::string> SoundKeys(const LogCapture& log) {
    const std::string prefix = "GetSound Fail:";
    std::vector<std::string> keys;
    for (const auto& e : log.Entries())
        if (e.message.rfind(prefix, 0) == 0) keys.push_back(e.message.substr(prefix.size()));
    return keys;
}

} // namespace testing_support
