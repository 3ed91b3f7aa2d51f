/*
 * Drives the room settings panel and its pop-up by hand: a setting goes in through Show or
 * PopupEditConfig, buttons and toggles are tapped, and the texts, toggles and stored values are
 * read back. The pop-up works on a shared GameSetting, and saving writes the choices into it while
 * closing leaves it alone. One test then sends the saved setting through the manager as a message,
 * which updates the panel and the track's theme. The scene has to be open before the panel can be
 * found, so SetUp opens free play first.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"
#include "tests/support/LogCapture.h"

#include "games/quiz/word_walk/FieldHandle.h"
#include "games/quiz/word_walk/ToggleConfigItem.h"
#include "games/quiz/word_walk/WordWalkConfig.h"
#include "games/quiz/word_walk/WordWalkMessage.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

namespace word_walk_testing {
namespace {

using WordWalk::BtnType;
using WordWalk::WordWalkConfig;

// The room settings panel of the word walk's scene, which no room opens: driven here as a room would.
class WordWalkRoomSettings : public WordWalkFixture {
protected:
    void SetUp() override {
        WordWalkFixture::SetUp();
        OpenFreePlay();
    }
    // Passing true also finds the panel while it is inactive. The result is dereferenced
    // unchecked, so the scene must already be loaded.
    static WordWalkConfig& Config() { return *engine::Object::FindObjectOfType<WordWalkConfig>(true); }
    static GameSetting Setting(const std::string& categories, std::int32_t amount, std::int32_t minutes) {
        GameSetting setting;
        setting.category_list = categories;
        setting.amount = amount;
        setting.game_time = minutes;
        return setting;
    }
    // The host's pop-up over the shown panel, editing `setting`.
    std::shared_ptr<GameSetting> OpenPopup(GameSetting setting) {
        // The caller gets the very object the pop-up edits, so a test can read from it what a save
        // wrote. Show comes first because the pop-up lies over the panel.
        auto edited = std::make_shared<GameSetting>(std::move(setting));
        Config().Show(true, "1", *edited, {});
        Config().PopupEditConfig(edited);
        Step();
        return edited;
    }
    // Any kind other than "Amount" means the time choices. Items are keyed by their number as
    // text, and at() throws for a value that is not offered.
    static WordWalk::ToggleConfigItem& Choice(const char* kind, std::int32_t value) {
        auto& popup = Config().popup;
        return *(std::string(kind) == "Amount" ? popup.amountItems : popup.timeItems).at(std::to_string(value));
    }
    // Returns the values of all choices switched on, so comparing with a one-element list also
    // proves that the others are off.
    static std::vector<std::int32_t> On(const char* kind) {
        std::vector<std::int32_t> on;
        for (const auto& [text, item] :
             std::string(kind) == "Amount" ? Config().popup.amountItems : Config().popup.timeItems)
            if (item->Toggle->isOn()) on.push_back(std::stoi(text));
        return on;
    }
};

TEST_F(WordWalkRoomSettings, ShowsTheSettingsCountTimeAndCategoriesInItsSlots) {
    testing_support::LogCapture log;
    WordWalkConfig& config = Config();
    // The categories are one comma-separated string: two names fill the first two of the four
    // slots, and the other two are hidden and logged.
    config.Show(true, "4821", Setting("Animals,Food", 5, 3000), {});
    Step();
    const auto& display = config.display;
    EXPECT_EQ(display.roomPinText->text(), "4821");
    EXPECT_EQ(display.amountQuestionText->text(), "5 Question");
    // These bytes are the infinity sign in UTF-8, shown in place of 3000 minutes.
    EXPECT_EQ(display.timeText->text(), "\xE2\x88\x9E");
    ASSERT_EQ(display.categoryItem.size(), 4u);
    EXPECT_EQ(display.categoryItem[0]->text(), "Animals");
    EXPECT_EQ(display.categoryItem[1]->text(), "Food");
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(display.categoryItem[i]->gameObject()->activeSelf(), i < 2) << i;
    EXPECT_TRUE(log.Contains("disble Category2"));
    EXPECT_TRUE(log.Contains("disble Category3"));
    // Below the no-limit value the minutes show.
    for (const auto& [minutes, shown] :
         {std::pair{5, "5"}, {2999, "2999"}, {3000, "\xE2\x88\x9E"}, {3001, "\xE2\x88\x9E"}}) {
        config.DisplayUIUpdate(Setting("Animals", 5, minutes));
        EXPECT_EQ(display.timeText->text(), shown) << minutes;
    }
    EXPECT_TRUE(config.playBtn->gameObject()->activeSelf());
    EXPECT_TRUE(display.amountSelectable->interactable());
}

TEST_F(WordWalkRoomSettings, AGuestSeesNoHostButtonsAndTheButtonsTellTheirKind) {
    WordWalkConfig& config = Config();
    std::vector<BtnType> clicked;
    // The callback holds a reference to `clicked`, so the list must outlive the clicks made below.
    config.Show(false, "1", Setting("", 3, 1), [&](BtnType type) { clicked.push_back(type); });
    Step();
    for (engine::Button* button : {config.playBtn.get(), config.settingBtn.get(), config.categoryBtn.get()})
        EXPECT_FALSE(button->gameObject()->activeSelf()) << button->gameObject()->name();
    EXPECT_FALSE(config.display.amountSelectable->interactable());
    EXPECT_FALSE(config.display.timeSelectable->interactable());
    Tap(*config.leaveRoomBtn->gameObject());
    // Showing the panel again as host has to replace the guest's callback, not add to it.
    config.Show(true, "1", Setting("", 3, 1), [&](BtnType type) { clicked.push_back(type); });
    Step();
    for (engine::Button* button :
         {config.playBtn.get(), config.leaveRoomBtn.get(), config.settingBtn.get(), config.categoryBtn.get()})
        Tap(*button->gameObject());
    // The first leave is the guest's tap, the other four are the host's in button order. A
    // callback still attached from the first Show would make entries appear twice.
    EXPECT_EQ(clicked, (std::vector<BtnType>{BtnType::leave, BtnType::start, BtnType::leave, BtnType::setting,
                                             BtnType::content}));
}

TEST_F(WordWalkRoomSettings, ThePopUpSelectsTheSettingsChoicesAndShowsNoLimitLarge) {
    WordWalkConfig& config = Config();
    auto setting = OpenPopup(Setting("Animals", 7, 5));
    ASSERT_TRUE(config.popup.main->activeInHierarchy());
    // 7 is no offered count: the first one, switched on by the set-up, stays the only one on.
    EXPECT_EQ(On("Amount"), std::vector<std::int32_t>{3});
    EXPECT_EQ(On("Time"), std::vector<std::int32_t>{5});
    EXPECT_EQ(Choice("Time", 3000).m_Text->text(), "\xE2\x88\x9E");
    EXPECT_EQ(Choice("Time", 3000).m_Text->fontSize(), 48);
    EXPECT_EQ(Choice("Time", 5).m_Text->fontSize(), 20);
    EXPECT_EQ(Choice("Amount", 3).m_Text->fontSize(), 20);
    // The chosen item's text turns white; the others keep the item's own colour.
    EXPECT_EQ(Choice("Time", 5).m_Text->color(), engine::Color::white());
    EXPECT_EQ(Choice("Time", 3).m_Text->color(), Choice("Time", 3).color);
    // An offered count is selected, and the setting's theme on the spinner; one it does not offer leaves it.
    setting->amount = 10;
    auto theme = [](std::int32_t fieldId) {
        WWSettingExtension extension;
        extension.fieldId = fieldId;
        return extension;
    };
    setting->SetCustomSetting(theme(1));
    config.PopupEditConfig(setting);
    // Opening the pop-up again for the same setting reads it afresh: 10 goes on and the earlier 3
    // goes off.
    EXPECT_EQ(On("Amount"), std::vector<std::int32_t>{10});
    EXPECT_EQ(Choice("Amount", 3).m_Text->color(), Choice("Amount", 3).color);
    EXPECT_EQ(config.popup.spriteSpinner->Value(), 1);
    setting->SetCustomSetting(theme(3));
    config.PopupEditConfig(setting);
    // Theme 3 is not offered, so the spinner keeps the 1 from the call before.
    EXPECT_EQ(config.popup.spriteSpinner->Value(), 1);
}

TEST_F(WordWalkRoomSettings, SavingStoresTheChoicesAndThemeThatTheNextSettingMessageShows) {
    testing_support::LogCapture log;
    WordWalkConfig& config = Config();
    auto setting = OpenPopup(Setting("Animals", 5, 3));
    Tap(*Choice("Amount", 15).gameObject());
    Tap(*Choice("Time", 3000).gameObject());
    // The theme is set on the spinner directly, not by a tap; like the toggles, it reaches the
    // setting with the save.
    config.popup.spriteSpinner->Value(2);
    Tap(*config.popup.saveBtn->gameObject());
    EXPECT_FALSE(config.popup.main->activeSelf());
    EXPECT_EQ(setting->amount, 15);
    EXPECT_EQ(setting->game_time, 3000);
    EXPECT_EQ(setting->GetCustomSetting<WWSettingExtension>().fieldId, 2);
    // Saving changes the setting alone. The stored field index stays 0 until the setting comes
    // back as a message, which is how host and guests can take the theme by the same path.
    EXPECT_EQ(LocalDataPlayer::FieldIndex(), 0);
    // The setting arrives as a room's code-0 message: the panel shows it, the track takes its theme.
    config.gameObject()->SetActive(false);
    Manager().OnReceiveData(
        WordWalk::ComposeMessage(WordWalk::ReceiveType::setting, engine::JsonUtility::ToJson(*setting)));
    EXPECT_TRUE(log.Contains("///2"));
    EXPECT_EQ(LocalDataPlayer::FieldIndex(), 2);
    const WordWalk::FieldHandle& field = *Config().fieldHandle;
    // The theme number is used directly as the index into the sky sprites.
    EXPECT_EQ(field.skyRender->sprite(), field.skysSpr[2]);
    EXPECT_EQ(Config().display.amountQuestionText->text(), "15 Question");
    EXPECT_EQ(Manager().setting.amount, 15);
}

TEST_F(WordWalkRoomSettings, ClosingThePopUpLeavesTheSettingAsItWas) {
    WordWalkConfig& config = Config();
    auto setting = OpenPopup(Setting("Animals", 5, 3));
    Tap(*Choice("Amount", 15).gameObject());
    Tap(*config.popup.closeBtn->gameObject());
    EXPECT_FALSE(config.popup.main->activeSelf());
    // The tap on 15 changed the toggle but not the setting, since values are copied over on save.
    EXPECT_EQ(setting->amount, 5);
    // A save would have put the theme's JSON here, so an empty string shows that nothing was
    // written.
    EXPECT_TRUE(setting->custom_setting.empty());
}

} // namespace
} // namespace word_walk_testing
