#pragma once
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/UserData.h"
#include "seams/school/UserData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The session and the small per-device settings kept between runs, over the
// engine's preference store. All members are static.
//
// Secrets never reach the preference file: the parent, child, social-login and
// Apple tokens, the login password and the `token` of the two user records are
// kept in the platform's key store (encrypted, user-only files) under the same
// names, and each change of them is written at once.
//
// The record properties hand out one shared object per record: callers may
// change it in place and persist the change by passing it to the setter. The
// cached records are dropped for every new engine.
class LocalDataPlayer {
public:
    static std::string ParentID();
    static void ParentID(const std::string& value);
    static std::string ParentToken();
    static void ParentToken(const std::string& value);
    static std::string ChildToken();
    static void ChildToken(const std::string& value);
    static std::string FBToken();
    static void FBToken(const std::string& value);
    static std::string AppleToken();
    static void AppleToken(const std::string& value);
    static std::string Username();
    static void Username(const std::string& value);
    static std::string Password();
    static void Password(const std::string& value);
    static std::int32_t CharacterIndex();
    static void CharacterIndex(std::int32_t value);
    static std::int32_t FieldIndex();
    static void FieldIndex(std::int32_t value);
    static std::string Localization();
    static void Localization(const std::string& value);
    // A value of VorlexNetworkManager::ServerAddress; Production (1) by default.
    static std::int32_t Server();
    static void Server(std::int32_t value);
    static std::int32_t FrameRate();
    static void FrameRate(std::int32_t value);
    static std::string WatchedOfferPopups();
    static void WatchedOfferPopups(const std::string& value);
    static bool ActiveMiniChatPanel();
    static void ActiveMiniChatPanel(bool value);
    static bool ChangeMode();
    static void ChangeMode(bool value);
    static bool ActiveWexa();
    static void ActiveWexa(bool value);
    // In the school edition (ActiveWexa or ChangeMode) the remote switch decides.
    static bool Pinyin();
    static void Pinyin(bool value);
    static std::string LastGroupId();
    static void LastGroupId(const std::string& value);

    static std::shared_ptr<::ChildrenProfile> ChildrenProfile();
    static void ChildrenProfile(std::shared_ptr<::ChildrenProfile> value);
    static std::shared_ptr<::UserData> UserData();
    static void UserData(std::shared_ptr<::UserData> value);
    // Creates, stores and flushes a new record when none is stored.
    static std::shared_ptr<::ChildrenGameData> ChildrenGameData();
    // Also flushes the store.
    static void ChildrenGameData(std::shared_ptr<::ChildrenGameData> value);
    static std::shared_ptr<WEXA::UserData> WexaUserData();
    static void WexaUserData(std::shared_ptr<WEXA::UserData> value);

    // The English name of the device's language; simplified Chinese is "Chinese".
    static std::string GetDefaultLanguage();

    // Flushes the preference store to disk.
    static void Save();
    // Signs the device out: deletes the session keys (keeping the language, the
    // pinyin switch and the keys other parts keep), drops the cached records and
    // flushes at once, so a killed app keeps no old session.
    static void Reset();

    // The remote configuration's switch `wexa_speechLab_pinyin_hide`, filled
    // in by the remote configuration when it loads; unset reads false.
    static inline std::function<bool()> wexaSpeechLabPinyinHide;
};
