#include "backend/net/LogRedaction.h"

#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

#include <array>
#include <vector>

namespace LogRedaction {
namespace {

// The routes whose answer carries a session token: logins, registrations,
// the account record, guest merges and the child token.
constexpr std::array<std::string_view, 11> kTokenRoutes = {
    "users",
    "users/login",
    "users/data",
    "users/facebook",
    "users/facebook-login",
    "users/apple",
    "users/children/gettoken",
    "users/merge_guest_to_user",
    "users/completeGuestRegistration",
    "users/completeGuestRegistrationWithFacebook",
    "users/completeGuestRegistrationWithApple",
};

bool IsSecretKey(const std::string& key) {
    std::string lower = engine::ToLowerInvariant(key);
    return lower.find("token") != std::string::npos || lower.find("password") != std::string::npos ||
           lower.find("sessionkey") != std::string::npos || lower.ends_with("_key");
}

// Every value under a secret key, at any depth, becomes "[hidden]". The values still to look
// into wait in a work list: the nesting of the text takes no stack depth.
void Hide(engine::JsonValue& json) {
    std::vector<engine::JsonValue*> values{&json};
    while (!values.empty()) {
        engine::JsonValue& value = *values.back();
        values.pop_back();
        if (value.is_object()) {
            for (auto& [key, item] : value.items()) {
                if (IsSecretKey(key) && !item.is_null()) item = "[hidden]";
                else values.push_back(&item);
            }
        } else if (value.is_array()) {
            for (auto& item : value) values.push_back(&item);
        }
    }
}

std::string HideSecrets(const std::string& body) {
    auto json = engine::JsonUtility::Parse(body);
    if (!json) {
        // A text too deep or too large to be read may still carry secrets: it is not logged.
        if (auto bound = engine::JsonUtility::OutOfBounds(body)) return "[not logged: JSON text " + *bound + "]";
        return body;
    }
    Hide(*json);
    return engine::JsonUtility::Dump(*json);
}

} // namespace

std::string LoggableBody(std::string_view url, const std::string& body) {
    const std::string_view path = url.substr(0, url.find('?'));
    for (std::string_view route : kTokenRoutes)
        if (path.size() > route.size() && path.ends_with(route) && path[path.size() - route.size() - 1] == '/')
            return {};
    return HideSecrets(body);
}

std::string LoggableReport(const std::string& report) {
    const auto lineEnd = report.find('\n');
    if (lineEnd == std::string::npos) return report;
    return report.substr(0, lineEnd + 1) + HideSecrets(report.substr(lineEnd + 1));
}

} // namespace LogRedaction
