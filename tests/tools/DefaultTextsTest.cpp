#include "backend/localization/LocalizationService.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/tools/TextKeyScan.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <set>

namespace tools_testing {
namespace {

using text_keys::KeyForm;
using text_keys::ScanResult;
using text_keys::Site;
using text_keys::Source;

const std::filesystem::path kSourceRoot = VORLEX_SOURCE_DIR;
const std::vector<std::string> kLanguages = {"English", "Indonesian", "Japanese", "Thai"};

// The calls that take a key: the translation look-ups, the localised text's key, and the
// helpers that translate a key they are handed.
const std::vector<KeyForm> kKeyForms = {
    {"StringExtension::Translate", 0},
    {"DialogTexts::Translate", 0},
    {"SetKey", 0},
    {"Key=", 0},
    {"ShowMessage", 1},
    {"ShowFieldWarning", 0},
    {"ShowRuleWarning", 2},
    {"SetTopic", 0},
    {"setTopic", 0},
    {"ShowSystemDialog", 0, "account/FacebookManager.cpp"},
    {"ShowLine", 1, "account/onboarding/ForgetPopup.cpp"},
    {"FailDialog", 0, "activities/tracing/spelling/SPL2GameManager.cpp"},
    {"Refuse", 0, "backend/startup/SplashScreenForGame.cpp"},
};

// Where the keys of an argument that is no literal are written (comments left out).
using KeysIn = text_keys::LiteralsIn;

// A key argument that is no literal, accounted for: the keys it can carry, each behind the
// prefix; or none, for a parameter that a form above hands on (its callers give the
// keys) and for a text of the content or the server, which shows as it is.
struct Reviewed {
    std::string path;
    std::string argument;
    std::vector<KeysIn> keysIn = {};
    std::string prefix = {};
};

const KeysIn kMonthNames{"engine/text/DateTimeText.cpp", R"(kMonths = \{[^}]*\})"};
const KeysIn kReminderDays{"backend/notifications/NotificationHandler.cpp", R"(Suffix\(DurationType type\) \{[^}]*\})"};
const KeysIn kDialogButtons{"foundation/ui/VorlexDialog.h", R"(ENGINE_NESTED_ENUM_NAMES\(Txt,[^)]*\))"};

const std::vector<Reviewed> kReviewed = {
    // Parameters of the forms, and the hook and component fields they fill.
    {"account/FacebookManager.cpp", "key"},
    {"account/onboarding/ForgetPopup.cpp", "key"},
    {"account/onboarding/PageFeedback.cpp", "key"},
    {"account/welcome/SignInPages.cpp", "key"},
    {"activities/tracing/spelling/SPL2GameManager.cpp", "key"},
    {"backend/startup/SplashScreenForGame.cpp", "key"},
    {"backend/localization/LocalizationService.cpp", "key"}, // the dialog's translator
    {"backend/localization/UILocalization.cpp", "Key"},
    {"backend/localization/UILocalization.cpp", "key"},
    {"dictionary/TopicTool.cpp", "txt"},
    {"app/HomeSceneParts.cpp", "key"},
    // The picture's address key of a component that no scene of the app adds.
    {"backend/localization/UILocalizationDownloadImage.cpp", "url"},

    // Texts of the server and the content: they show as they are when no table has them.
    {"account/onboarding/PageFeedback.cpp", "report"},
    {"backend/net/VorlexNetworkManagerErrors.cpp", "report"},
    {"activities/conversation/minichat/MiniChat3DAnimation.cpp", "chosen.data"},
    {"activities/conversation/talk/TalkGameManager.cpp", "\"Word : \" + word.word + \" img_uri Null!!\""},
    {"home/menu/CellItem.cpp", "director->name"},
    {"home/menu/Station.cpp", "director->name"},
    {"home/page/NewCellItem.cpp", "director->name"},
    {"home/offers/AdvertisementItem.cpp", "info.Title()"},
    {"home/offers/AdvertisementItem.cpp", "info.Description()"},
    {"home/playground/PlaygroundContentDisplay.cpp", "_cardData.title"},
    {"learning/entry/ActivityItem.cpp", "titleKey"},
    {"dictionaryscreens/browser/DicManager.cpp", "nameCategory"},
    {"home/minichat/MiniChatPanel.cpp", "chosen.name"},
    {"playroom/games/frame/MediaJoin.cpp", "ttsMessage"},
    // The playroom tour's lines, each named where its line is built.
    {"playroom/room/tour/TourScene.cpp", "key", {{"playroom/room/tour/TourScene.cpp", R"("playroom_tour_[a-z_]+")"}}},
    {"playroom/games/frame/PlayroomGameFrame.cpp", "report"},
    {"playroom/games/trampoline/Jump.cpp",
     "QuorShuffleListExtensions::RandomItem(encouragementList)",
     {{"playroom/games/trampoline/TrampolineScene.cpp", R"(encouragementList = \{[^}]*\})"}}},
    {"playroom/games/trampoline/PlayerSpeaking.cpp",
     "key",
     {{"playroom/games/trampoline/PlayerSpeaking.cpp", R"(Respond\("[^"]*")"}}},
    {"playroom/games/soccer/SoccerGameManager.cpp",
     "pick(goalList)",
     {{"playroom/games/soccer/SoccerScene.cpp", R"(manager.goalList = \{[^}]*\})"}}},
    {"playroom/games/soccer/SoccerGameManager.cpp",
     "pick(outList)",
     {{"playroom/games/soccer/SoccerScene.cpp", R"(manager.outList = \{[^}]*\})"}}},
    {"playroom/room/shop/ItemConfirmScript.cpp", "\"shop_item_\" + item->name"},
    {"playroom/room/shop/ShopPopUpItem.cpp", "\"shop_item_\" + item->name"},
    {"playroom/room/closet/CostumeItem.cpp", "data.name"},
    // A room background's title and the step that unlocks it, named by the background configuration.
    {"playroom/room/backgrounds/RoomPerItem.cpp", "titleLocallizeKey + name"},
    {"playroom/room/backgrounds/RoomPerItem.cpp", "descriptionLocallizeKey + number"},

    // The closet's category tabs, one label a category.
    {"playroom/room/closet/DressingRoomScene.cpp",
     "kTabKeys[static_cast<std::size_t>(i)]",
     {{"playroom/room/closet/DressingRoomScene.cpp", R"(kTabKeys\{[^}]*\})"}}},
    // Keys chosen in code: the names of months, languages, scenes and dialog buttons, the
    // rules the sign-in fields fail, the repeat game's spoken lines, the reminders.
    {"account/onboarding/AgePage.cpp", "date.ToString(\"MMMM\")", {kMonthNames}},
    {"foundation/ui/DatePicker.cpp", "engine::DateTime(2000, m, 1).ToString(\"MMMM\")", {kMonthNames}},
    {"liveclass/cards/MonthWord.cpp",
     "kMonthKeys[static_cast<std::size_t>(date.Month() - 1)]",
     {{"liveclass/cards/MonthWord.cpp", R"(kMonthKeys = \{[^}]*\})"}}},
    {"account/panels/ProfilePanel.cpp",
     "GetMonth(date)",
     {{"account/panels/ProfilePanel.cpp", R"(kMonths = \{[^}]*\})"}}},
    {"account/parentsettings/SelectLanguagePopup.cpp",
     "language.name",
     {{"backend/localization/LocalizationService.cpp", R"(for \(const char\* language : \{[^}]*\})"}}},
    {"account/popups/ChangePasswordPopup.cpp",
     "rule",
     {{"account/popups/ChangePasswordPopup.cpp", R"(FirstFailedRule\(\) const \{[^}]*\})"}}},
    {"account/onboarding/LoginPage.cpp",
     "warning",
     {{"account/onboarding/LoginPage.cpp", R"(ValidateField\([^)]*\) const \{[^}]*\})"}}},
    {"account/onboarding/RegisterPage.cpp",
     "warning",
     {{"account/onboarding/RegisterPage.cpp", R"(FirstFailedRule\(\) const \{[^}]*\})"}}},
    {"account/welcome/SignInPages.cpp",
     "warning",
     {{"account/welcome/SignInPages.cpp", R"(ValidateField\([^)]*\) const \{[^}]*\})"},
      {"account/welcome/SignInPages.cpp", R"(warning = "[^"]*")"}}},
    {"activities/conversation/talk/TalkGameCharacterControl.cpp",
     "manager->Intro_word()",
     {{"activities/conversation/talk/TalkGameManager.h", R"(intro_word = "[^"]*")"}}},
    {"activities/conversation/talk/TalkGameCharacterControl.cpp",
     "manager->Talk_end()",
     {{"activities/conversation/talk/TalkGameManager.h", R"(talk_end = "[^"]*")"}}},
    // The board game's tutorial lines, one a step.
    {"playroom/games/boardgame/SnakeLadderScene.cpp",
     "kTutorialTexts[static_cast<std::size_t>(step)]",
     {{"playroom/games/boardgame/SnakeLadderScene.cpp", R"(kTutorialTexts\{[^}]*\})"}}},
    // The word game's spoken introduction, when its content gives none.
    {"activities/tracing/spelling/WAMCGameManager.cpp",
     "gameData.tts_message",
     {{"activities/tracing/spelling/WAMCScene.cpp", R"(kIntroduction = "[^"]*")"}}},
    {"backend/notifications/NotificationHandler.cpp",
     "std::string(\"Notification_Title_\") + suffix",
     {kReminderDays},
     "Notification_Title_"},
    {"backend/notifications/NotificationHandler.cpp",
     "std::string(\"Notification_Message_\") + suffix",
     {kReminderDays},
     "Notification_Message_"},
    {"backend/scenes/LoadingSceneManager.cpp",
     "titleKey",
     {{"backend/scenes/SceneName.h", R"(ENGINE_ENUM_NAMES\(SceneName,[^)]*\))"},
      {"backend/scenes/LoadingSceneManager.cpp", R"(titleKey = "[^"]*")"}}},
    {"foundation/ui/VorlexDialog.cpp", "engine::EnumName(positive)", {kDialogButtons}},
    // The join popup's dialog: its own two texts, or the school server's refusal as it comes.
    {"school/PopupJoinAssignment.cpp",
     "message",
     {{"school/PopupJoinAssignment.h", R"(k(EmptyCode|JoinFailed) = "[^"]*")"}}},
    {"foundation/ui/VorlexDialog.cpp", "engine::EnumName(negative)", {kDialogButtons}},
    {"learning/ResultStarReward.cpp",
     "feedback.key",
     {{"learning/ResultStarReward.cpp", R"(kFeedback\[\] = \{[^;]*;)"}}},
};

// The keys of a reviewed argument, read from the sources.
std::set<std::string> ReviewedKeys(const Reviewed& reviewed, const std::map<std::string, std::string>& code) {
    std::set<std::string> keys;
    for (const KeysIn& in : reviewed.keysIn)
        for (const std::string& literal : text_keys::LiteralsMatching(code, in)) keys.insert(reviewed.prefix + literal);
    return keys;
}

// Every key the source tree asks for; a key argument that no entry above accounts for fails.
std::set<std::string> KeysOfTheCode() {
    const std::vector<Source> sources = text_keys::ReadSourceTree(kSourceRoot);
    std::map<std::string, std::string> code;
    for (const Source& source : sources) code[source.path] = text_keys::WithoutComments(source.text);
    const ScanResult scan = text_keys::Scan(sources, kKeyForms);

    std::set<std::string> keys;
    for (const auto& [key, site] : scan.keys) keys.insert(key);
    std::set<const Reviewed*> used;
    for (const Site& site : scan.unresolved) {
        const Reviewed* reviewed = text_keys::ReviewOf(kReviewed, site);
        if (!reviewed) {
            ADD_FAILURE() << "a key argument that is no literal: " << text_keys::Where(site);
            continue;
        }
        used.insert(reviewed);
    }
    for (const Reviewed& reviewed : kReviewed) {
        EXPECT_TRUE(used.contains(&reviewed))
            << "no such key argument any more: " << reviewed.path << " " << reviewed.argument;
        const std::set<std::string> found = ReviewedKeys(reviewed, code);
        EXPECT_EQ(found.empty(), reviewed.keysIn.empty()) << reviewed.path << " " << reviewed.argument;
        keys.insert(found.begin(), found.end());
    }
    return keys;
}

// The keys a table lacks, as one line each.
std::string Missing(const Localization::LocalizationService& service, const std::set<std::string>& keys) {
    std::string missing;
    for (const std::string& key : keys)
        if (!service.localizationLibrary.contains(key)) missing += "\n  " + key;
    return missing;
}

class DefaultTextsTest : public backend_testing::BackendFixture {
protected:
    DefaultTextsTest() { LocalTexts("", "http://127.0.0.1:9/content/"); }

    // The language's table as the stand-in serves it, read by the app's localisation service.
    Localization::LocalizationService& Load(const std::string& language) {
        const auto served = std::filesystem::path(STANDIN_CONTENT) / "files" / (language + ".csv");
        const auto text = engine::Files::ReadText(served);
        EXPECT_TRUE(text) << served;
        engine::Files::WriteText(dataPath() / "Localization" / (language + ".csv"), text.value_or(""));
        auto* service = Localization::LocalizationService::Instance();
        service->Localization(language);
        return *service;
    }
};

TEST_F(DefaultTextsTest, TheScanFindsANewKeyInEveryFormAndTheTableCheckNamesIt) {
    const std::vector<Source> fixture = {
        {"screens/Keys.h", "inline constexpr const char* kFromHeader = \"from_header\";\n"},
        {"screens/Screen.cpp", R"cpp(#include "screens/Keys.h"
void ShowLine(const std::string& key);
void Screen::Draw() {
    label->text(StringExtension::Translate("brand_new_key"));
    // StringExtension::Translate("in_a_comment")
    title->text(VorlexService::DialogTexts::Translate(
        isOn ? "on_key" : "off_key"));
    hint->text(StringExtension::Translate(kFromHeader) + "!");
    Onboarding::PageFeedback::ShowMessage(VorlexDialog::Type::Fail, "second_argument", [] { Close(); });
    element->Key = "assigned_key";
    ShowLine("helper_of_another_file");
    name->text(StringExtension::Translate(item.title));
    const char* quoted = "StringExtension::Translate(\"inside_a_literal\")";
    const long big = 1'000;
})cpp"},
    };
    const ScanResult scan = text_keys::Scan(fixture, kKeyForms);
    std::set<std::string> keys;
    for (const auto& [key, site] : scan.keys) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"brand_new_key", "on_key", "off_key", "from_header", "second_argument",
                                           "assigned_key"}));
    EXPECT_EQ(text_keys::Where(scan.keys.at("on_key")),
              "screens/Screen.cpp:6 DialogTexts::Translate(isOn ? \"on_key\" : \"off_key\")");
    std::vector<std::string> unresolved;
    for (const Site& site : scan.unresolved) unresolved.push_back(text_keys::Where(site));
    EXPECT_EQ(unresolved, std::vector<std::string>{"screens/Screen.cpp:12 StringExtension::Translate(item.title)"});
    ASSERT_FALSE(scan.unresolved.empty());
    EXPECT_EQ(text_keys::ReviewOf(kReviewed, scan.unresolved[0]), nullptr);

    EXPECT_EQ(Missing(Load("English"), {"brand_new_key", "OK"}), "\n  brand_new_key");
}

TEST_F(DefaultTextsTest, EachDefaultTableHoldsEveryKeyTheCodeAsksFor) {
    const std::set<std::string> keys = KeysOfTheCode();
    ASSERT_FALSE(keys.empty());
    for (const std::string& language : kLanguages) {
        // The build serves the committed table.
        EXPECT_EQ(engine::Files::ReadText(std::filesystem::path(STANDIN_CONTENT) / "files" / (language + ".csv")),
                  engine::Files::ReadText(kSourceRoot / "examples/content/files" / (language + ".csv")))
            << language;
        testing_support::LogCapture log;
        const auto& service = Load(language);
        const std::string missing = Missing(service, keys);
        EXPECT_TRUE(missing.empty()) << language << " lacks these keys:" << missing;
        EXPECT_FALSE(log.Contains(engine::LogType::Error, "already exist")) << language << " holds a key twice";
    }
}

} // namespace
} // namespace tools_testing
