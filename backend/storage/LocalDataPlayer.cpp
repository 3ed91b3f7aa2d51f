#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"
#include "engine/json/JsonUtility.h"
#include "engine/platform/KeyStore.h"
#include "engine/prefs/PlayerPrefs.h"

#include <array>

namespace {

using engine::KeyStore;
using engine::PlayerPrefs;

// The key-store names of the tokens held inside the two user records.
constexpr const char* kUserDataToken = "UserData.token";
constexpr const char* kWexaUserDataToken = "WexaUserData.token";

struct Cache {
    std::shared_ptr<::ChildrenProfile> childrenProfile;
    std::shared_ptr<::UserData> userData;
    std::shared_ptr<::ChildrenGameData> childrenGameData;
    std::shared_ptr<WEXA::UserData> wexaUserData;
};

// The cached records, dropped whenever a new engine has started.
Cache& Cached() { return engine::PerEngineState<Cache>(); }

std::string GetSecret(const char* name) { return KeyStore::Get(name).value_or(""); }

// An empty secret is deleted rather than kept.
void SetSecret(const char* name, const std::string& value) {
    if (value.empty())
        KeyStore::Delete(name);
    else
        KeyStore::Set(name, value);
}

bool GetFlag(const char* key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetFlag(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// The record types whose token lives in the key store; the others keep nothing there.
void TakeSecretOut(::UserData& record) {
    SetSecret(kUserDataToken, record.token);
    record.token.clear();
}
void PutSecretBack(::UserData& record) { record.token = GetSecret(kUserDataToken); }
void TakeSecretOut(WEXA::UserData& record) {
    SetSecret(kWexaUserDataToken, record.token.value_or(""));
    record.token.reset();
}
void PutSecretBack(WEXA::UserData& record) {
    if (auto token = KeyStore::Get(kWexaUserDataToken)) record.token = *token;
}
template <typename T>
void TakeSecretOut(T&) {}
template <typename T>
void PutSecretBack(T&) {}

// The stored record, or nothing when the key is missing, empty or does not parse.
template <typename T>
std::shared_ptr<T> ReadRecord(const char* key) {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return nullptr;
    auto parsed = engine::JsonUtility::FromJson<T>(text);
    if (!parsed) {
        // The stored text is not logged: it is the user's personal data.
        engine::Debug::LogWarning(std::string("LocalDataPlayer: the stored ") + key +
                                  " does not parse; a new record is used (" + parsed.error() + ")");
        return nullptr;
    }
    auto record = std::make_shared<T>(std::move(*parsed));
    PutSecretBack(*record);
    return record;
}

// Steps 1 to 3 of every record getter: the cached record, else the parsed one
// (cached even when there is none), else a new record that is neither cached nor stored.
template <typename T>
std::shared_ptr<T> GetRecord(std::shared_ptr<T>& cache, const char* key) {
    if (cache) return cache;
    cache = ReadRecord<T>(key);
    return cache ? cache : std::make_shared<T>();
}

template <typename T>
void SetRecord(std::shared_ptr<T>& cache, const char* key, std::shared_ptr<T> value) {
    cache = std::move(value);
    T stored = cache ? *cache : T{};
    TakeSecretOut(stored);
    PlayerPrefs::SetString(key, engine::JsonUtility::ToJson(stored));
}

// The keys a sign-out deletes, in order.
constexpr std::array kResetKeys = {
    "ChildrenProfile", "UserData",   "ChildrenGameData",    "UserId",     "ParentToken", "childToken",
    "FB_TOKEN",        "Apple_TOKEN", "Username",           "Password",   "CharacterIndex", "FieldIndex",
    "ServerIndex",     "BGM",         "SFX",                "GLOBAL",     "FrameRate",   "WatchedOfferPopups",
    "ActiveMiniChatPanel", "ActiveWexa", "ChangeMode",      "WexaUserData", "LastGroupId",
};
// The secrets a sign-out deletes from the key store.
constexpr std::array kResetSecrets = {"ParentToken", "childToken", "FB_TOKEN",     "Apple_TOKEN",
                                      "Password",    kUserDataToken, kWexaUserDataToken};

} // namespace

std::string LocalDataPlayer::ParentID() { return PlayerPrefs::GetString("UserId"); }
void LocalDataPlayer::ParentID(const std::string& value) { PlayerPrefs::SetString("UserId", value); }
std::string LocalDataPlayer::ParentToken() { return GetSecret("ParentToken"); }
void LocalDataPlayer::ParentToken(const std::string& value) { SetSecret("ParentToken", value); }
std::string LocalDataPlayer::ChildToken() { return GetSecret("childToken"); }
void LocalDataPlayer::ChildToken(const std::string& value) { SetSecret("childToken", value); }
std::string LocalDataPlayer::FBToken() { return GetSecret("FB_TOKEN"); }
void LocalDataPlayer::FBToken(const std::string& value) { SetSecret("FB_TOKEN", value); }
std::string LocalDataPlayer::AppleToken() { return GetSecret("Apple_TOKEN"); }
void LocalDataPlayer::AppleToken(const std::string& value) { SetSecret("Apple_TOKEN", value); }
std::string LocalDataPlayer::Username() { return PlayerPrefs::GetString("Username"); }
void LocalDataPlayer::Username(const std::string& value) { PlayerPrefs::SetString("Username", value); }
std::string LocalDataPlayer::Password() { return GetSecret("Password"); }
void LocalDataPlayer::Password(const std::string& value) { SetSecret("Password", value); }
std::int32_t LocalDataPlayer::CharacterIndex() { return PlayerPrefs::GetInt("CharacterIndex", 0); }
void LocalDataPlayer::CharacterIndex(std::int32_t value) { PlayerPrefs::SetInt("CharacterIndex", value); }
std::int32_t LocalDataPlayer::FieldIndex() { return PlayerPrefs::GetInt("FieldIndex", 0); }
void LocalDataPlayer::FieldIndex(std::int32_t value) { PlayerPrefs::SetInt("FieldIndex", value); }
std::string LocalDataPlayer::Localization() { return PlayerPrefs::GetString("localization", GetDefaultLanguage()); }
void LocalDataPlayer::Localization(const std::string& value) { PlayerPrefs::SetString("localization", value); }
std::int32_t LocalDataPlayer::Server() { return PlayerPrefs::GetInt("ServerIndex", 1); }
void LocalDataPlayer::Server(std::int32_t value) { PlayerPrefs::SetInt("ServerIndex", value); }
std::int32_t LocalDataPlayer::FrameRate() { return PlayerPrefs::GetInt("FrameRate", 60); }
void LocalDataPlayer::FrameRate(std::int32_t value) { PlayerPrefs::SetInt("FrameRate", value); }
std::string LocalDataPlayer::WatchedOfferPopups() { return PlayerPrefs::GetString("WatchedOfferPopups"); }
void LocalDataPlayer::WatchedOfferPopups(const std::string& value) { PlayerPrefs::SetString("WatchedOfferPopups", value); }
bool LocalDataPlayer::ActiveMiniChatPanel() { return GetFlag("ActiveMiniChatPanel", true); }
void LocalDataPlayer::ActiveMiniChatPanel(bool value) { SetFlag("ActiveMiniChatPanel", value); }
bool LocalDataPlayer::ChangeMode() { return GetFlag("ChangeMode", false); }
void LocalDataPlayer::ChangeMode(bool value) { SetFlag("ChangeMode", value); }
bool LocalDataPlayer::ActiveWexa() { return GetFlag("ActiveWexa", false); }
void LocalDataPlayer::ActiveWexa(bool value) { SetFlag("ActiveWexa", value); }
std::string LocalDataPlayer::LastGroupId() { return PlayerPrefs::GetString("LastGroupId"); }
void LocalDataPlayer::LastGroupId(const std::string& value) { PlayerPrefs::SetString("LastGroupId", value); }

bool LocalDataPlayer::Pinyin() {
    if (ActiveWexa() || ChangeMode()) return !(wexaSpeechLabPinyinHide && wexaSpeechLabPinyinHide());
    return GetFlag("Pinyin", true);
}
void LocalDataPlayer::Pinyin(bool value) { SetFlag("Pinyin", value); }

std::shared_ptr<::ChildrenProfile> LocalDataPlayer::ChildrenProfile() {
    return GetRecord(Cached().childrenProfile, "ChildrenProfile");
}
void LocalDataPlayer::ChildrenProfile(std::shared_ptr<::ChildrenProfile> value) {
    SetRecord(Cached().childrenProfile, "ChildrenProfile", std::move(value));
}
std::shared_ptr<::UserData> LocalDataPlayer::UserData() { return GetRecord(Cached().userData, "UserData"); }
void LocalDataPlayer::UserData(std::shared_ptr<::UserData> value) {
    SetRecord(Cached().userData, "UserData", std::move(value));
}
std::shared_ptr<WEXA::UserData> LocalDataPlayer::WexaUserData() {
    return GetRecord(Cached().wexaUserData, "WexaUserData");
}
void LocalDataPlayer::WexaUserData(std::shared_ptr<WEXA::UserData> value) {
    SetRecord(Cached().wexaUserData, "WexaUserData", std::move(value));
}

std::shared_ptr<::ChildrenGameData> LocalDataPlayer::ChildrenGameData() {
    Cache& cache = Cached();
    if (!cache.childrenGameData) cache.childrenGameData = ReadRecord<::ChildrenGameData>("ChildrenGameData");
    if (!cache.childrenGameData) ChildrenGameData(std::make_shared<::ChildrenGameData>());
    return cache.childrenGameData;
}
void LocalDataPlayer::ChildrenGameData(std::shared_ptr<::ChildrenGameData> value) {
    SetRecord(Cached().childrenGameData, "ChildrenGameData", std::move(value));
    Save();
}

std::string LocalDataPlayer::GetDefaultLanguage() {
    const engine::SystemLanguage language = engine::Application::systemLanguage();
    if (language == engine::SystemLanguage::ChineseSimplified) return "Chinese";
    return std::string(engine::SystemLanguageName(language));
}

void LocalDataPlayer::Save() { PlayerPrefs::Save(); }

void LocalDataPlayer::Reset() {
    for (const char* key : kResetKeys) PlayerPrefs::DeleteKey(key);
    for (const char* name : kResetSecrets) KeyStore::Delete(name);
    Cached() = Cache{};
    Save();
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics localDataPlayerStatics(LocalDataPlayer::wexaSpeechLabPinyinHide);

} // namespace
