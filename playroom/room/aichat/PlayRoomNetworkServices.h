#pragma once
#include "playroom/room/aichat/AiChatRecords.h"
#include "seams/playroom/CharacterType.h"

#include "foundation/core/SingletonC.h"

#include "engine/json/JsonValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace AiChat {

// The one client of the AI chat service: builds each request, sends it through the REST
// client's transport and hands the decoded answer to the caller. It serves the product and
// the school edition, which has its own server, token and, on some routes, its own field
// names and answer shapes. Every operation ends in one of its callbacks: the answer, or
// `onFailure` with the reason after a transport failure (whose dialog the REST client still
// shows) or an answer that does not decode.
class PlayRoomNetworkServices : public SingletonC<PlayRoomNetworkServices> {
public:
    using ChatCallback = std::function<void(std::string text, std::optional<ActionData> action, bool related)>;
    using GrammarCallback = std::function<void(std::string corrected, std::vector<engine::JsonValue> diff,
                                               std::optional<ActionData> action)>;
    using GrammarDCallback = std::function<void(std::optional<AiResponseDData>)>;
    using SuggestionCallback = std::function<void(std::vector<SuggestionData>)>;
    using TextCallback = std::function<void(std::string)>;
    using Failure = std::function<void(std::string reason)>;

    // The REST server of the edition in use (its address ends in "/api/") and that edition's
    // token, always read together so that one edition's token never reaches the other's server.
    struct Endpoint {
        std::string base;
        std::string token;
    };
    // The school server and token while the school edition is active, else the product's
    // server and the parent's token.
    static Endpoint Api();
    // The endpoint of the suggestion route: the school's also in the school edition's play mode.
    static Endpoint SuggestionApi();
    // Whether the suggestion route talks to the school server and answers a bare list.
    static bool isWexaStuff();

    // Sends the child's `message` to the character `npc`; the pairs of `addOn` (an object, or
    // none) are added to the body, overwriting keys already there.
    void ChatAi(const std::string& message, ChatCallback callback, CharacterType npc,
                const std::optional<engine::JsonValue>& addOn, Failure onFailure = {});
    // The stronger model's chat; its answer is only logged.
    void PowerChat(const std::string& message, CharacterType npc, Failure onFailure = {});
    // The corrected form of `message` by the model ("a" or "c").
    void GrammarCorrection(const std::string& message, GrammarCallback callback, const std::string& model,
                           Failure onFailure = {});
    // The second grammar model's verdict; null when its answer does not decode.
    void GrammarCorrectionD(const std::string& message, GrammarDCallback callback, Failure onFailure = {});
    // The bubble quests; the answer is only logged.
    void GetBubbleQuestData(std::int32_t recordAmount, Failure onFailure = {});
    // `recordAmount` talking topics.
    void GetSuggestionDatas(SuggestionCallback callback, std::int32_t recordAmount, Failure onFailure = {});
    // `random_amount` words of the school server's phonics, as the raw answer.
    void GetDicSpkTag(std::int32_t random_amount, TextCallback callback, Failure onFailure = {});
};

} // namespace AiChat
