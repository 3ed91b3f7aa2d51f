// The token and text-to-speech routes of the stand-in of the cloud speech service.
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"
#include "tools/standin/SpeechKey.h"
#include "tools/standin/SpeechSynthesiser.h"
#include "tools/standin/SpeechTokens.h"

#include <httplib.h>

#include <cstring>
#include <memory>
#include <regex>

namespace standin {
namespace {

// Replaces the five predefined XML entities in place. The ampersand entity comes last in the table
// so that text escaped twice is unescaped only once: "&amp;lt;" ends as "&lt;", not as "<".
// Searching on from at + 1 passes over the character just put in, so "&amp;amp;" gives "&amp;".
std::string Unescape(std::string text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::strlen(entity), plain);
    return text;
}

// What a synthesis request asks for.
struct Utterance {
    std::string locale;
    std::string voiceName;
    int pitch = 0;
    std::string text;
};

// The one speak/voice/prosody document the service takes; nothing for any other body.
std::optional<Utterance> ReadSsml(const std::string& body) {
    // The pattern must cover the whole body. The spoken text may hold no further tag, and the
    // pitch has at most four digits after its optional sign, which std::stoi below reads without
    // overflow: "+50Hz" gives 50.
    static const std::regex document(
        R"(^\s*(?:<\?xml[^>]*\?>\s*)?<speak\s[^>]*version="1\.0"[^>]*>\s*)"
        R"(<voice\s([^>]*)>\s*<prosody\s+pitch="([+-]?\d{1,4})Hz"\s*>([^<]*)</prosody>\s*</voice>\s*</speak>\s*$)");
    // The voice's attributes are searched separately, so they may stand in either order. The start
    // or space required before each keeps a longer attribute name with the same ending from
    // matching.
    static const std::regex lang(R"re((?:^|\s)xml:lang="([A-Za-z]{2}-[A-Za-z]{2})")re");
    static const std::regex name(R"re((?:^|\s)name="([^"]*)")re");
    std::smatch match, langMatch, nameMatch;
    if (!std::regex_match(body, match, document)) return std::nullopt;
    // A named copy, because langMatch and nameMatch keep iterators into the text they searched.
    const std::string voice = match[1].str();
    if (!std::regex_search(voice, langMatch, lang) || !std::regex_search(voice, nameMatch, name)) return std::nullopt;
    return Utterance{langMatch[1].str(), nameMatch[1].str(), std::stoi(match[2].str()), Unescape(match[3].str())};
}

} // namespace

// Both routes share one token object, so the synthesis route checks bearers against the tokens
// that issueToken gives out. The handlers hold shared pointers, which keep that object and the
// synthesiser alive as long as the handlers. The key is read once, at registration.
void Server::SynthesisRoutes() {
    std::shared_ptr<SpeechTokens> tokens = speechTokens_;
    auto synthesiser = std::make_shared<SpeechSynthesiser>();
    const std::string key = SpeechKey(content_.DataFolder());

    http_->Post("/[^/]+/sts/v1.0/issueToken", [tokens, key](const Request& request, Response& response) {
        if (request.get_header_value("Ocp-Apim-Subscription-Key") != key)
            return Reply::Json(
                response, {{"error", {{"code", "401"}, {"message", "Access denied due to invalid subscription key."}}}},
                401);
        response.set_content(tokens->Issue(), "text/plain");
    });

    http_->Post("/[^/]+/cognitiveservices/v1", [tokens, synthesiser](const Request& request, Response& response) {
        if (!tokens->ValidBearer(request.get_header_value("Authorization")))
            return Reply::Error(response, 401, "the access token is missing, unknown or ended");
        if (request.get_header_value("X-Microsoft-OutputFormat") != "riff-24khz-16bit-mono-pcm")
            return Reply::Error(response, 400, "only riff-24khz-16bit-mono-pcm is made here");
        const auto utterance = ReadSsml(request.body);
        if (!utterance) return Reply::Error(response, 400, "the body is no SSML document of one voice");
        const auto samples = synthesiser->Speak(utterance->text, utterance->locale,
                                                SpeechSynthesiser::VoiceFor(utterance->voiceName, utterance->pitch));
        if (!samples) return Reply::Error(response, 400, "nothing to say in " + utterance->locale);
        response.set_content(SpeechSynthesiser::Wav(*samples), "audio/x-wav");
    });
}

} // namespace standin
