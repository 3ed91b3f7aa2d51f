/*
 * Checks LocalDataPlayer, whose static getters and setters keep the player's session and options
 * between runs. Ordinary values and JSON records live in PlayerPrefs, while tokens and the
 * password must stay out of that file and come back by another way, with KeyStore checked after a
 * reset. Several tests store values, call Relaunch and read again, which shows what really reached
 * the disk. Pointers to records are compared as well, because a stored record is shared by its
 * callers.
 */
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/app/Application.h"
#include "engine/files/Files.h"
#include "engine/platform/KeyStore.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::PlayerPrefs;
using engine::SystemLanguage;

class LocalDataPlayerTest : public backend_testing::BackendFixture {};

TEST_F(LocalDataPlayerTest, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(LocalDataPlayer::Server(), 1);
    EXPECT_EQ(LocalDataPlayer::FrameRate(), 60);
    EXPECT_EQ(LocalDataPlayer::CharacterIndex(), 0);
    EXPECT_EQ(LocalDataPlayer::FieldIndex(), 0);
    EXPECT_TRUE(LocalDataPlayer::ActiveMiniChatPanel());
    EXPECT_TRUE(LocalDataPlayer::Pinyin());
    EXPECT_FALSE(LocalDataPlayer::ChangeMode());
    EXPECT_FALSE(LocalDataPlayer::ActiveWexa());
    EXPECT_EQ(LocalDataPlayer::Localization(), "English");
    using Getter = std::string (*)();
    // Taking the address as a Getter picks the overload without arguments, since a name such as
    // ParentID also belongs to a setter.
    const Getter texts[] = {&LocalDataPlayer::ParentID, &LocalDataPlayer::ParentToken, &LocalDataPlayer::ChildToken,
                            &LocalDataPlayer::FBToken,  &LocalDataPlayer::AppleToken,  &LocalDataPlayer::Username,
                            &LocalDataPlayer::Password, &LocalDataPlayer::WatchedOfferPopups,
                            &LocalDataPlayer::LastGroupId};
    for (Getter getter : texts) EXPECT_EQ(getter(), "");
}

TEST_F(LocalDataPlayerTest, TheDefaultLanguageIsTheDevicesOwnWithSimplifiedChineseAsChinese) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::ChineseSimplified, "Chinese"},
        {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
        {SystemLanguage::Thai, "Thai"},
    };
    for (const auto& [language, name] : cases) {
        // No language is stored in this test, so Localization follows the device. Reading must not
        // store the result either, or the second round would still give Chinese.
        engine::Application::systemLanguage(language);
        EXPECT_EQ(LocalDataPlayer::GetDefaultLanguage(), name);
        EXPECT_EQ(LocalDataPlayer::Localization(), name);
    }
}

TEST_F(LocalDataPlayerTest, FlagsReadTrueOnlyForOne) {
    // This flag is on by default, so a stored 2 reading as off shows that the value is compared
    // with 1 and not merely with zero.
    PlayerPrefs::SetInt("ActiveMiniChatPanel", 2);
    PlayerPrefs::SetInt("ChangeMode", 1);
    EXPECT_FALSE(LocalDataPlayer::ActiveMiniChatPanel());
    EXPECT_TRUE(LocalDataPlayer::ChangeMode());
    LocalDataPlayer::ActiveWexa(true);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveWexa"), 1);
}

TEST_F(LocalDataPlayerTest, InTheSchoolEditionTheRemoteSwitchDecidesPinyin) {
    LocalDataPlayer::Pinyin(false);
    EXPECT_FALSE(LocalDataPlayer::Pinyin());
    LocalDataPlayer::ActiveWexa(true);
    EXPECT_TRUE(LocalDataPlayer::Pinyin()); // no remote switch: not hidden
    bool hide = true;
    // With the edition active this switch overrides the stored choice: while hide is true, Pinyin
    // reads false even after it has been set to true.
    LocalDataPlayer::wexaSpeechLabPinyinHide = [&] { return hide; };
    EXPECT_FALSE(LocalDataPlayer::Pinyin());
    LocalDataPlayer::Pinyin(true);
    EXPECT_FALSE(LocalDataPlayer::Pinyin());
    EXPECT_EQ(PlayerPrefs::GetInt("Pinyin"), 1); // the setter still writes
    // The callback refers to the local variable hide, so it must not outlive this test.
    LocalDataPlayer::wexaSpeechLabPinyinHide = nullptr;
}

TEST_F(LocalDataPlayerTest, RecordGettersCacheOnlyWhatWasStored) {
    auto first = LocalDataPlayer::UserData();
    auto second = LocalDataPlayer::UserData();
    // With nothing stored, each call makes its own record, and neither the cache nor the
    // preferences remember it.
    EXPECT_NE(first, second);
    EXPECT_FALSE(PlayerPrefs::HasKey("UserData"));
    EXPECT_EQ(LocalDataPlayer::ChildrenProfile()->_id, "");

    first->username = "ann";
    LocalDataPlayer::UserData(first);
    // The setter keeps this very object, so the getter returns the same pointer and not a copy.
    EXPECT_EQ(LocalDataPlayer::UserData(), first);

    // Read back in the next run: one record for every caller.
    LocalDataPlayer::Save();
    Relaunch();
    auto reread = LocalDataPlayer::UserData();
    // first is still held here, so its address cannot have been reused, and a different pointer
    // means a newly read record.
    EXPECT_NE(reread, first);
    EXPECT_EQ(reread->username, "ann");
    EXPECT_EQ(LocalDataPlayer::UserData(), reread);
}

TEST_F(LocalDataPlayerTest, ChildrenGameDataIsCreatedStoredAndFlushedOnFirstRead) {
    auto data = LocalDataPlayer::ChildrenGameData();
    Step(); // saved preferences are written at the end of the frame
    // The test has not called Save, so the key is in the file only because the first read itself
    // asked for the write.
    EXPECT_NE(engine::Files::ReadText(prefsFile()).value_or("").find("ChildrenGameData"), std::string::npos);
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData(), data);
    EXPECT_FALSE(data->boardGame.unlocked_item);
    EXPECT_TRUE(data->needProgress.characters.empty());

    data->levelIndex = 4;
    data->costume.owned = {"hat"};
    // The third number, 100, is the _valueMax that is checked after the relaunch.
    data->needProgress.characters.insert_or_assign("Pira", std::vector<Zerezore3V::HealthProgress>{{50, "1700", 100, 2}});
    LocalDataPlayer::ChildrenGameData(data); // the setter flushes
    Relaunch();
    auto reread = LocalDataPlayer::ChildrenGameData();
    EXPECT_EQ(reread->levelIndex, 4);
    EXPECT_EQ(reread->costume.owned, std::vector<std::string>{"hat"});
    ASSERT_TRUE(reread->needProgress.characters.contains("Pira"));
    EXPECT_EQ(reread->needProgress.characters.find("Pira")->second.at(0)._valueMax, 100);
}

TEST_F(LocalDataPlayerTest, AStoredRecordThatDoesNotParseGivesAFreshRecordAndLogsNoData) {
    // _id is a number where the record has text, so the whole record is given up. The readable
    // firstname must be neither taken over nor written to the log.
    PlayerPrefs::SetString("ChildrenProfile", R"({"_id": 42, "firstname": "Secret Name"})");
    testing_support::LogCapture log;
    EXPECT_EQ(LocalDataPlayer::ChildrenProfile()->firstname, "");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "ChildrenProfile does not parse"));
    EXPECT_FALSE(log.Contains("Secret Name"));
}

// The secrets as a login, a child choice and the social login leave them.
void StoreASession() {
    LocalDataPlayer::Username("ann");
    LocalDataPlayer::ParentID("p-1");
    LocalDataPlayer::ParentToken("parent-tok-111");
    LocalDataPlayer::ChildToken("child-tok-222");
    LocalDataPlayer::FBToken("fb-tok-333");
    LocalDataPlayer::AppleToken("apple-tok-444");
    LocalDataPlayer::Password("pass-word-555");
    auto user = std::make_shared<UserData>();
    user->username = "ann";
    // The same token as ParentToken, stored this time inside a record, so both ways of keeping a
    // secret are covered.
    user->token = "parent-tok-111";
    LocalDataPlayer::UserData(user);
    auto wexa = std::make_shared<WEXA::UserData>();
    wexa->name = "Ann";
    wexa->token = "wexa-tok-666";
    LocalDataPlayer::WexaUserData(wexa);
    // Several tests relaunch straight after this function, so the preferences have to be saved
    // here.
    LocalDataPlayer::Save();
}

// The secret values that StoreASession sets, each distinct enough to be found by a plain text
// search. The user name is not among them, because it may stand in the preference file.
constexpr const char* kSecrets[] = {"parent-tok-111", "child-tok-222", "fb-tok-333",
                                    "apple-tok-444",  "pass-word-555", "wexa-tok-666"};

TEST_F(LocalDataPlayerTest, SecretsStayOutOfThePreferenceFileAndTheLogAndComeBackNextRun) {
    testing_support::LogCapture log;
    StoreASession();
    Step(); // saved preferences are written at the end of the frame

    const std::string prefs = engine::Files::ReadText(prefsFile()).value_or("");
    // Finding the name proves that the file was written; on an empty text the searches for the
    // secrets would pass without showing anything.
    EXPECT_NE(prefs.find("ann"), std::string::npos);
    for (const char* secret : kSecrets) EXPECT_EQ(prefs.find(secret), std::string::npos) << secret;
    EXPECT_EQ(std::filesystem::status(prefsFile()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    Relaunch();
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "parent-tok-111");
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "child-tok-222");
    EXPECT_EQ(LocalDataPlayer::FBToken(), "fb-tok-333");
    EXPECT_EQ(LocalDataPlayer::AppleToken(), "apple-tok-444");
    EXPECT_EQ(LocalDataPlayer::Password(), "pass-word-555");
    // The token was not in the stored JSON, so the getter has to put it back into the record.
    EXPECT_EQ(LocalDataPlayer::UserData()->token, "parent-tok-111");
    EXPECT_EQ(LocalDataPlayer::UserData()->username, "ann");
    EXPECT_EQ(LocalDataPlayer::WexaUserData()->token, "wexa-tok-666");

    // The capture has been running since before the session was stored, so messages from the
    // relaunch and from reading the secrets back are searched too.
    for (const auto& entry : log.Entries())
        for (const char* secret : kSecrets) EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
}

TEST_F(LocalDataPlayerTest, ResetSignsOutAtOnceAndKeepsLanguageAndPinyin) {
    StoreASession();
    LocalDataPlayer::Localization("Thai");
    LocalDataPlayer::Pinyin(false);
    LocalDataPlayer::Server(3);
    PlayerPrefs::SetFloat("BGM", 0.5f);
    PlayerPrefs::SetString("VorlexMaster", "{}");
    // Held until the end of the test, so that a different pointer after Reset is certain to be a
    // new record.
    auto gameData = LocalDataPlayer::ChildrenGameData();
    LocalDataPlayer::Save();

    LocalDataPlayer::Reset();
    EXPECT_EQ(LocalDataPlayer::Localization(), "Thai");
    EXPECT_FALSE(LocalDataPlayer::Pinyin());
    // Back from 3 to the default of 1, in the same run and before any relaunch.
    EXPECT_EQ(LocalDataPlayer::Server(), 1);
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "");
    EXPECT_EQ(LocalDataPlayer::UserData()->username, "");
    EXPECT_NE(LocalDataPlayer::ChildrenGameData(), gameData);

    // Nothing of the session is left on disk, without a further save.
    Relaunch();
    for (const char* key : {"UserId", "Username", "BGM", "ServerIndex", "UserData", "WexaUserData"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // VorlexMaster is not part of the session, so a sign-out leaves it in place.
    EXPECT_TRUE(PlayerPrefs::HasKey("VorlexMaster"));
    EXPECT_EQ(LocalDataPlayer::Localization(), "Thai");
    // Besides the single tokens, the tokens taken out of the two records have entries of their
    // own, named after the record, and these must go as well.
    for (const char* name : {"ParentToken", "childToken", "FB_TOKEN", "Apple_TOKEN", "Password", "UserData.token",
                             "WexaUserData.token"})
        EXPECT_FALSE(engine::KeyStore::Has(name)) << name;
}

TEST_F(LocalDataPlayerTest, AClearedTokenIsGoneFromDiskAtOnce) {
    StoreASession();
    // The session was saved with this token and no Save follows, so the old value would return
    // after Relaunch if clearing did not reach the disk at once.
    LocalDataPlayer::ParentToken("");
    LocalDataPlayer::ChildToken("");
    Relaunch();
    EXPECT_EQ(LocalDataPlayer::ParentToken(), "");
    EXPECT_EQ(LocalDataPlayer::ChildToken(), "");
    // Clearing two tokens must leave the others stored.
    EXPECT_EQ(LocalDataPlayer::FBToken(), "fb-tok-333");
}

} // namespace
