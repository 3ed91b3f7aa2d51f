/*
 * Keeps issued tokens in memory with the moment each one ends, measured on the steady clock so
 * that changes of the system time do not matter, and checks requests against them.
 */
#include "tools/standin/SpeechTokens.h"

#include "tools/standin/Crypto.h"

#include <httplib.h>

namespace standin {

std::string SpeechTokens::Issue() {
    std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    // Ended tokens are cleared only here; Valid just refuses them.
    std::erase_if(ends_, [now](const auto& entry) { return entry.second <= now; });
    std::string token = Crypto::RandomHex(32);
    ends_[token] = now + kLifetime;
    return token;
}

bool SpeechTokens::Valid(const std::string& token) {
    std::lock_guard lock(mutex_);
    auto it = ends_.find(token);
    return it != ends_.end() && it->second > std::chrono::steady_clock::now();
}

bool SpeechTokens::ValidBearer(const std::string& authorization) {
    // 7 is the length of "Bearer ".
    return authorization.starts_with("Bearer ") && Valid(authorization.substr(7));
}

bool SpeechAccess::Allows(const httplib::Request& request) const {
    return request.get_header_value("Ocp-Apim-Subscription-Key") == key ||
           tokens->ValidBearer(request.get_header_value("Authorization"));
}

} // namespace standin
