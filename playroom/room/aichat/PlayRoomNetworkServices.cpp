/*
 * Each operation picks an endpoint, builds a request with the token in its header and passes it to
 * Send, which routes the outcome to a success lambda or to the caller's failure callback. The
 * success lambda decodes the body where the route needs it and then calls back. The edition is
 * read from LocalDataPlayer at each call, and nothing is kept in the object between calls.
 * Differences in address, field names and answer shape are settled before sending, so an answer is
 * read in the shape of the server that was asked.
 */
#include "playroom/room/aichat/PlayRoomNetworkServices.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "playroom/characters/CharacterNames.h"
#include "school/WexaNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Strings.h"

#include <utility>

namespace AiChat {
namespace {

using Request = VorlexNetworkManager::Request;
using Endpoint = PlayRoomNetworkServices::Endpoint;
using Failure = PlayRoomNetworkServices::Failure;

// The token goes into the header as it is, with no scheme word in front. Callers create their
// requests with Auth::None and leave authorization to this step; the QueryRequest routes ask for
// the JSON content type here, the JSON and form routes pass false.
Request Authorized(Request request, const std::string& token, bool json) {
    if (json) request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Authorization", token);
    return request;
}

// Sends through the REST client. A failed send shows the client's failure dialog and then
// reaches `onFailure`, so that the caller never waits for an answer that will not come.
void Send(Request request, std::function<void(const std::string&)> onSuccess, Failure onFailure) {
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    // Without a client nothing is sent, and the failure is reported before Send returns, with no
    // dialog.
    if (!net) {
        QuorSafetyAction::SafeInvoke(onFailure, std::string("no REST client"));
        return;
    }
    net->SendWebRequest(
        std::move(request), [onSuccess = std::move(onSuccess)](std::string body) { onSuccess(body); },
        [onFailure](std::string report) {
            VorlexNetworkManager::CheckError(report);
            QuorSafetyAction::SafeInvoke(onFailure, report);
        });
}

// An answer that does not have the expected shape is logged and reported as a failure.
void Undecoded(const std::string& route, const std::string& error, const Failure& onFailure) {
    // A school chat answer without choices, for instance, reaches the caller as "ai/chat: no
    // choices"; the log line has the class name in front as well.
    engine::Debug::LogError("[PlayRoomNetworkServices] " + route + " answer not understood: " + error);
    QuorSafetyAction::SafeInvoke(onFailure, route + ": " + error);
}

// In ChangeMode the profile is not consulted and a translated word stands in for the name;
// otherwise a missing profile gives an empty name.
std::string KidName() {
    if (LocalDataPlayer::ChangeMode()) return StringExtension::Translate("Student");
    const auto profile = LocalDataPlayer::ChildrenProfile();
    return profile ? profile->firstname : std::string();
}

// "question", "kid_name", then "age" when asked for, then "npc".
engine::JsonValue ChatBody(const std::string& message, CharacterType npc, bool withAge) {
    engine::JsonValue body = engine::JsonValue::object();
    body["question"] = message;
    body["kid_name"] = KidName();
    if (withAge) {
        const auto profile = LocalDataPlayer::ChildrenProfile();
        // The age travels as a string, and a missing profile gives "0".
        body["age"] = std::to_string(profile ? AnalyticsManager::GetChildAge(*profile) : 0);
    }
    body["npc"] = Zerezore3V::CharacterName(npc);
    return body;
}

// The answer as a T; an answer of null is no T.
template <typename T>
engine::JsonResult<T> Decode(const std::string& answer) {
    // Parse errors and null both become failures here, so callers test one result; null is caught
    // before the conversion to T.
    auto value = engine::JsonUtility::Parse(answer);
    if (!value) return engine::JsonResult<T>::Failure(value.error());
    if (value->is_null()) return engine::JsonResult<T>::Failure("null");
    return engine::JsonUtility::FromJsonValue<T>(*value);
}

// The first element of a JSON array of T.
template <typename T>
engine::JsonResult<T> FirstOf(const std::string& answer) {
    auto list = Decode<std::vector<T>>(answer);
    if (!list) return engine::JsonResult<T>::Failure(list.error());
    // The empty list has to be refused before front(), which would have no element to return.
    // Elements after the first are dropped.
    if (list->empty()) return engine::JsonResult<T>::Failure("an empty list");
    return engine::JsonResult<T>::Success(std::move(list->front()));
}

} // namespace

// Address and token are chosen by ActiveWexa alone; ChangeMode does not count here, unlike in
// SuggestionApi. Without a client the address is empty, and Send, which looks for the client
// again, reports the failure.
Endpoint PlayRoomNetworkServices::Api() {
    if (LocalDataPlayer::ActiveWexa()) return {WexaNetworkManager::Address(), WexaNetworkManager::TOKEN()};
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    return {net ? net->Address() : std::string(), VorlexNetworkManager::PARENTTOKEN()};
}

// With ActiveWexa off and ChangeMode on, suggestions go to the school server while ai/chat still
// goes to the product's.
bool PlayRoomNetworkServices::isWexaStuff() { return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode(); }

Endpoint PlayRoomNetworkServices::SuggestionApi() {
    if (isWexaStuff()) return {WexaNetworkManager::Address(), WexaNetworkManager::TOKEN()};
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    return {net ? net->Address() : std::string(), VorlexNetworkManager::PARENTTOKEN()};
}

void PlayRoomNetworkServices::ChatAi(const std::string& message, ChatCallback callback, CharacterType npc,
                                     const std::optional<engine::JsonValue>& addOn, Failure onFailure) {
    engine::JsonValue body = ChatBody(message, npc, true);
    // Merged last, so an `addOn` key such as "age" replaces the value set by ChatBody; an `addOn`
    // that is not an object is ignored.
    if (addOn && addOn->is_object())
        for (const auto& [key, value] : addOn->items()) body[key] = value;
    const Endpoint api = Api();
    // Captured along with the request, so a change of edition while the answer is on its way
    // cannot switch the decoder.
    const bool school = LocalDataPlayer::ActiveWexa();
    Request request =
        Authorized(VorlexNetworkManager::JsonPostRequest(api.base + "ai/chat", engine::JsonUtility::Dump(body),
                                                         VorlexNetworkManager::Auth::None),
                   api.token, false);
    Send(
        std::move(request),
        [callback = std::move(callback), onFailure, school](const std::string& answer) {
            engine::Debug::Log("Ai response:" + answer);
            if (school) {
                auto reply = Decode<WexaChatAiData>(answer);
                if (!reply) return Undecoded("ai/chat", reply.error(), onFailure);
                if (reply->choices.empty()) return Undecoded("ai/chat", "no choices", onFailure);
                // The school answer is one object with a list of choices, of which the first is
                // used. No action or relatedness is read from it, so the callback gets an empty
                // optional and false.
                QuorSafetyAction::SafeInvoke(callback, engine::Trim(reply->choices.front().message.content),
                                             std::optional<ActionData>(), false);
                return;
            }
            // The product answers a JSON array, whose first element supplies the text, the action
            // and the flag.
            auto reply = FirstOf<AiResponseData>(answer);
            if (!reply) return Undecoded("ai/chat", reply.error(), onFailure);
            QuorSafetyAction::SafeInvoke(callback, engine::Trim(reply->text), reply->action_data,
                                         reply->answer_related);
        },
        onFailure);
}

// Sends no age and does not decode the answer, so the caller hears of a failed send but not of an
// answer in an unexpected shape.
void PlayRoomNetworkServices::PowerChat(const std::string& message, CharacterType npc, Failure onFailure) {
    engine::JsonValue body = ChatBody(message, npc, false);
    body["_model"] = "a";
    const Endpoint api = Api();
    Send(
        Authorized(VorlexNetworkManager::JsonPostRequest(api.base + "ai/powerchat", engine::JsonUtility::Dump(body),
                                                         VorlexNetworkManager::Auth::None),
                   api.token, false),
        [](const std::string& answer) { engine::Debug::Log("Ai response:" + answer); }, onFailure);
}

void PlayRoomNetworkServices::GrammarCorrection(const std::string& message, GrammarCallback callback,
                                                const std::string& model, Failure onFailure) {
    // One flag decides both the field names and the decoder: the school server takes "text" and
    // "_model" and answers a single object, the product takes "sentences" and "model" and answers
    // an array whose first element counts.
    const bool school = LocalDataPlayer::ActiveWexa();
    const Endpoint api = Api();
    Request request = Authorized(VorlexNetworkManager::FormRequest(
                                     api.base + "ai/grammarcorrection",
                                     {{school ? "text" : "sentences", message}, {school ? "_model" : "model", model}},
                                     VorlexNetworkManager::Auth::None),
                                 api.token, false);
    Send(
        std::move(request),
        [callback = std::move(callback), onFailure, school](const std::string& answer) {
            auto reply = school ? Decode<AiResponseData>(answer) : FirstOf<AiResponseData>(answer);
            if (!reply) return Undecoded("ai/grammarcorrection", reply.error(), onFailure);
            QuorSafetyAction::SafeInvoke(callback, engine::Trim(reply->text), reply->diff, reply->action_data);
        },
        onFailure);
}

void PlayRoomNetworkServices::GrammarCorrectionD(const std::string& message, GrammarDCallback callback,
                                                 Failure onFailure) {
    const Endpoint api = Api();
    Request request = Authorized(VorlexNetworkManager::FormRequest(api.base + "ai/grammarcorrection",
                                                                   {{"sentences", message}, {"model", "d"}},
                                                                   VorlexNetworkManager::Auth::None),
                                 api.token, false);
    Send(
        std::move(request),
        [callback = std::move(callback)](const std::string& answer) {
            // An answer that does not decode goes to `callback` as an empty optional, not to
            // `onFailure`, which on this route hears only of failed sends. The caller must test
            // the optional before use.
            auto reply = Decode<AiResponseDData>(answer);
            QuorSafetyAction::SafeInvoke(callback,
                                         reply ? std::optional<AiResponseDData>(std::move(*reply)) : std::nullopt);
        },
        onFailure);
}

void PlayRoomNetworkServices::GetBubbleQuestData(std::int32_t recordAmount, Failure onFailure) {
    (void)recordAmount; // the route answers its own amount
    const Endpoint api = Api();
    // Whatever body arrives counts as success, since it is logged without decoding.
    Send(
        Authorized(
            VorlexNetworkManager::QueryRequest("GET", api.base + "ai/bubble_quest", VorlexNetworkManager::Auth::None),
            api.token, true),
        [](const std::string& answer) { engine::Debug::Log("--------" + answer); }, onFailure);
}

void PlayRoomNetworkServices::GetSuggestionDatas(SuggestionCallback callback, std::int32_t recordAmount,
                                                 Failure onFailure) {
    // `bare` and the endpoint both follow isWexaStuff, so the expected shape matches the server
    // asked: a bare list from the school, an object whose `result` holds the list from the
    // product. An empty list is a success in both cases.
    const bool bare = isWexaStuff();
    const Endpoint api = SuggestionApi();
    Request request = Authorized(
        VorlexNetworkManager::QueryRequest("GET", api.base + "suggestion_ai?amount=" + std::to_string(recordAmount),
                                           VorlexNetworkManager::Auth::None),
        api.token, true);
    Send(
        std::move(request),
        [callback = std::move(callback), onFailure, bare](const std::string& answer) {
            if (bare) {
                auto list = Decode<std::vector<SuggestionData>>(answer);
                if (!list) return Undecoded("suggestion_ai", list.error(), onFailure);
                QuorSafetyAction::SafeInvoke(callback, std::move(*list));
                return;
            }
            auto collection = Decode<SuggestionCollection>(answer);
            if (!collection) return Undecoded("suggestion_ai", collection.error(), onFailure);
            QuorSafetyAction::SafeInvoke(callback, std::move(collection->result));
        },
        onFailure);
}

void PlayRoomNetworkServices::GetDicSpkTag(std::int32_t random_amount, TextCallback callback, Failure onFailure) {
    // The school token goes to the school server only, whichever edition runs.
    Request request =
        Authorized(VorlexNetworkManager::QueryRequest(
                       "GET", WexaNetworkManager::Address() + "phonic/tag?amount=" + std::to_string(random_amount),
                       VorlexNetworkManager::Auth::None),
                   WexaNetworkManager::TOKEN(), true);
    // The body is handed on untouched, so parsing it is left to the caller.
    Send(
        std::move(request),
        [callback = std::move(callback)](const std::string& answer) { QuorSafetyAction::SafeInvoke(callback, answer); },
        onFailure);
}

} // namespace AiChat
