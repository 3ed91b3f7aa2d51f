#pragma once
#include "backend/net/VorlexNetworkManager.h"

#include <string>

// The blueprint editor's own requests. Its sign-in keeps the author's token
// for these requests only: the family's stored parent session is left as it is.
namespace BezierToolNetwork {

using TextCallback = VorlexNetworkManager::TextCallback;

constexpr const char* kTracingRoute = "tracebezier";
constexpr const char* kBlueprintRoute = "tracebezier/blueprint";

// Signs in with the lower-cased name; `onSuccess` gets the session token. An
// empty name or password sends nothing and reports "invalid username/password".
void Login(const std::string& username, const std::string& password, TextCallback onSuccess, TextCallback onError);
// GET "tracebezier" with the token: the JSON array of every curve tracing game.
void GetTracingData(const std::string& token, TextCallback success, TextCallback failure);
// PUT {"_id": id, then the body's keys in order} on "tracebezier/blueprint".
void UpdateTracingBlueprintData(const std::string& token, const std::string& id, const engine::JsonValue& body,
                                TextCallback success, TextCallback failure);

} // namespace BezierToolNetwork
