/*
 * Sends the editor's requests through VorlexNetworkManager: Login yields a token, which the caller
 * keeps and passes to the calls that read or update tracing data. Nothing is stored here between
 * calls, and answers arrive through the text callbacks. Without a network manager the failure
 * callback is called directly, before the function returns.
 */
#include "activities/tracing/tracing/BezierToolNetwork.h"

#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <cctype>

namespace BezierToolNetwork {

namespace {

using Auth = VorlexNetworkManager::Auth;

// Sends with the editor's token as the raw Authorization value.
void Send(VorlexNetworkManager::Request request, const std::string& token, TextCallback success, TextCallback failure) {
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    if (!net) return failure("no network");
    request->SetRequestHeader("Authorization", token);
    net->SendWebRequest(std::move(request), std::move(success), std::move(failure));
}

std::string Url(const std::string& route) {
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    // The bare route is only a placeholder, since Send finds no manager either and reports the
    // failure.
    return net ? net->Address() + route : route;
}

} // namespace

void Login(const std::string& username, const std::string& password, TextCallback onSuccess, TextCallback onError) {
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    if (username.empty() || password.empty() || !net) return onError("invalid username/password");
    std::string lower = username;
    // Only the name is lowered, so "Editor1" is sent as "editor1" while the password goes out as
    // typed. The unsigned char parameter matters because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // onError is copied because it is needed twice: here for an answer without a token, and below
    // for a failed request, where it is moved.
    auto signedIn = [onSuccess = std::move(onSuccess), onError](std::string answer) {
        auto parsed = engine::JsonUtility::Parse(answer);
        // The null default makes a missing token fail the same string test as one of another type.
        if (!parsed || !parsed->is_object() || !(*parsed).value("token", engine::JsonValue()).is_string())
            return onError("the answer holds no session");
        onSuccess((*parsed)["token"].get<std::string>());
    };
    net->SendWebRequest(VorlexNetworkManager::FormRequest(Url(net->route.LOGIN),
                                                          {{"username", lower}, {"password", password}}, Auth::None),
                        std::move(signedIn), std::move(onError));
}

void GetTracingData(const std::string& token, TextCallback success, TextCallback failure) {
    Send(VorlexNetworkManager::QueryRequest("GET", Url(kTracingRoute), Auth::None), token, std::move(success),
         std::move(failure));
}

void UpdateTracingBlueprintData(const std::string& token, const std::string& id, const engine::JsonValue& body,
                                TextCallback success, TextCallback failure) {
    engine::JsonValue sent = engine::JsonValue::object();
    sent["_id"] = id;
    // Copied after "_id" is set, so a body with its own "_id" replaces the one given by id.
    for (const auto& [key, value] : body.items()) sent[key] = value;
    Send(VorlexNetworkManager::JsonPutRequest(Url(kBlueprintRoute), sent.dump(), Auth::None), token, std::move(success),
         std::move(failure));
}

} // namespace BezierToolNetwork
