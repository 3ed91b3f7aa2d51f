// The dictionary, speech-lab and phonics operations of VorlexNetworkManager.
#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"

#include <string>
#include <utility>

namespace {

using Auth = VorlexNetworkManager::Auth;
using TextCallback = VorlexNetworkManager::TextCallback;

} // namespace

// The requests of this group use Auth::Child, so a child has to be chosen with GetChildToken
// first; a parent session alone does not supply that token.
void VorlexNetworkManager::GetDictionaryData(TextCallback callback) {
    SendGet("library/getLibraryId", Auth::Child, std::move(callback));
}
void VorlexNetworkManager::GetDictionaryIdData(const std::string& _id, TextCallback callback) {
    SendGet("library/getGroupByLibraryId" + Query({{"_id", _id}}), Auth::Child, std::move(callback));
}
void VorlexNetworkManager::GetCategoryIdList(TextCallback callback) {
    engine::Debug::Log("GetCategoryIdList");
    SendGet("gamedata/dictionary/getCategoryIdList", Auth::Child, std::move(callback));
}
// The path is built once so that the logged address and the requested one agree. The log applies
// Url itself, while SendGet gets the bare path because it applies Url on its own.
void VorlexNetworkManager::GetWordsByCategoryId(const std::string& category_id, TextCallback callback) {
    const std::string path = "gamedata/dictionary/getWordsByCategoryId" + Query({{"category_id", category_id}});
    engine::Debug::Log("GetWordsByCategoryId _uri " + Url(path));
    SendGet(path, Auth::Child, std::move(callback));
}
// Sent as a form, whose fields are text, so the star count is converted: 3 becomes "3". The range
// of star is not checked here. The caller's error handler is wrapped by AfterCheckError before it
// is attached to the request.
void VorlexNetworkManager::UpsertGameDataDictionary(const std::string& category_id, const std::string& word_id,
                                                    const std::string& word, std::int32_t star, TextCallback callback,
                                                    TextCallback onError) {
    SendWebRequest(
        FormRequest(
            Url("gamedata/dictionary/upsertGameDataDictionary"),
            {{"category_id", category_id}, {"word_id", word_id}, {"word", word}, {"star", std::to_string(star)}},
            Auth::Child),
        std::move(callback), AfterCheckError(std::move(onError)));
}

// The number is converted to text for the query, and zero or negative amounts are passed on as
// they are.
void VorlexNetworkManager::GetDicSpkTag(const std::string& tag_id, std::int32_t random_amount, TextCallback callback,
                                        TextCallback onError) {
    SendGet("dicphonic/tags" + Query({{"tags", tag_id}, {"amount", std::to_string(random_amount)}}), Auth::Child,
            std::move(callback), AfterCheckError(std::move(onError)));
}
void VorlexNetworkManager::GetSpeechLabTagData(TextCallback callback, TextCallback onError) {
    SendGet("speedlabtags", Auth::Child, std::move(callback), AfterCheckError(std::move(onError)));
}
void VorlexNetworkManager::GetSpeechLabStandard(TextCallback callback) {
    SendGet("speech_lab_standard/", Auth::Child, std::move(callback));
}
// The four filters are sent even when empty, so an empty category_id still appears as a parameter.
// To ask without a category, use GetRandomSpeechLabByStandard.
void VorlexNetworkManager::GetSpeechLabByStandard(std::int32_t amount, const std::string& standard_id,
                                                  const std::string& level_id, const std::string& category_id,
                                                  TextCallback callback, TextCallback onError) {
    SendGet("dicphonic/standards" + Query({{"amount", std::to_string(amount)},
                                           {"standard_id", standard_id},
                                           {"level_id", level_id},
                                           {"category_id", category_id}}),
            Auth::Child, std::move(callback), AfterCheckError(std::move(onError)));
}
// Calls the same path as GetSpeechLabByStandard and differs just by leaving out category_id. A
// change to that path has to be made in both methods.
void VorlexNetworkManager::GetRandomSpeechLabByStandard(std::int32_t amount, const std::string& standard_id,
                                                        const std::string& level_id, TextCallback callback,
                                                        TextCallback onError) {
    SendGet("dicphonic/standards" +
                Query({{"amount", std::to_string(amount)}, {"standard_id", standard_id}, {"level_id", level_id}}),
            Auth::Child, std::move(callback), AfterCheckError(std::move(onError)));
}

// Word and amount are filled into the route by name, so the keys "word" and "amount" must match
// the names the route constant uses.
void VorlexNetworkManager::GetSpeechLabDataByWord(const std::string& word, std::int32_t amount, TextCallback callback,
                                                  TextCallback onError) {
    SendGet(FillRoute(route.SPEECHLEB_WORD_DATA, {{"word", word}, {"amount", std::to_string(amount)}}), Auth::Child,
            std::move(callback), AfterCheckError(std::move(onError)));
}
// Here onError is attached as given, without the AfterCheckError wrapper used by the lookup by
// word, so the caller's handler deals with the failure itself.
void VorlexNetworkManager::GetSpeechLabDataByCode(const std::string& code, TextCallback callback,
                                                  TextCallback onError) {
    SendGet(FillRoute(route.SPEECHLEB_WORD_DATA_WITH_CODE, {{"code", code}}), Auth::Child, std::move(callback),
            std::move(onError));
}
void VorlexNetworkManager::SpeechLabSearchWord(const std::string& word, TextCallback callback, TextCallback onError) {
    SendGet(FillRoute(route.SPEECHLAB_SEARCH_WORD, {{"word", word}}), Auth::Child, std::move(callback),
            AfterCheckError(std::move(onError)));
}
void VorlexNetworkManager::GetPhonicDictionary(TextCallback callback) {
    SendGet(route.PHONIC_DICTIONARY, Auth::Child, std::move(callback));
}
// The word becomes part of the path, not a query value, so it is escaped first. Without that, a
// space or a "?" in itemName, as in "ice cream", would break or cut short the address. Pass the
// plain word: one that is already escaped would be escaped a second time.
void VorlexNetworkManager::GetWordPhonicDictionary(const std::string& itemName, TextCallback callback) {
    SendGet(route.FIND_WORD_DICTIONARY + engine::WebRequest::EscapeURL(itemName), Auth::Child, std::move(callback));
}
