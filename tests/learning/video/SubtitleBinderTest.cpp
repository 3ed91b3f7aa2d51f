/*
 * Follows a subtitle cue from its raw text to the screen, and the choice of subtitle stage from a
 * toggle to its callback. The first part checks the cue cleaning alone, then plays real clips with
 * SRT files written on the spot, so that cues and finish events reach the line through the
 * binder's current player. The second part builds a bare menu without any video and drives it
 * through Setup, Show and its toggles. The player tests move the binder to their own player only
 * after a first frame has run.
 */
#include "tests/learning/video/VideoFixture.h"

#include "learning/video/SubControlTxt.h"
#include "learning/video/SubTitleMenuDisplay.h"

#include "backend/localization/LocalizationService.h"

#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace video_testing {
namespace {

TEST(SubControlTxtCue, MarkupTheLineDoesNotUseIsCleaned) {
    // The doubled backslashes are C++ escapes: the cue holds a backslash and an n as two
    // characters, and cleaning turns that pair into one line break. The cue ending in n and a
    // backslash has them the other way round and stays as it is. Quotes around a colour are kept,
    // and bold tags pass through.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A <font color=#FF8800>red</font> cat.", "A <color=#FF8800>red</color> cat."},
        {"<u>Tap</u> the <u>dog</u>.", "Tap the dog."},
        {"One\\ntwo\\nthree", "One\ntwo\nthree"},
        {"<font color=\"#00FF00\"><u>Go</u></font>\\n!", "<color=\"#00FF00\">Go</color>\n!"},
        {"Plain <b>bold</b> n\\", "Plain <b>bold</b> n\\"},
        {"", ""},
    };
    for (const auto& [cue, shown] : cases) EXPECT_EQ(SubControlTxt::CleanCue(cue), shown) << cue;
}

// Players of their own, each playing the one-second clip with an SRT file of
// the data folder whose one cue runs past the clip's end, so that the line
// only changes back when the video finishes.
class SubtitleBinderTest : public VideoFixture {
protected:
    static engine::MediaPlayer* Player(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::MediaPlayer>();
    }
    void Play(engine::MediaPlayer* player, const std::string& cue) {
        // The file takes its name from the player's object, so two players in one test need
        // different names or the second cue would overwrite the first.
        const auto srt = dataPath() / (player->gameObject()->name() + ".srt");
        // A failed ASSERT here leaves only this helper; the calling test carries on to its own
        // checks.
        ASSERT_TRUE(engine::Files::WriteText(srt, "1\n00:00:00,000 --> 00:00:05,000\n" + cue + "\n"));
        player->OpenMedia(testing_support::TinyVideo().string());
        ASSERT_TRUE(player->EnableSubtitles(srt.string()));
    }
};

TEST_F(SubtitleBinderTest, CuesShowCleanedAndAFinishedVideoClearsTheLine) {
    SubTitleManager::Stage(SubTitleStage::Eng);
    SubTitleManager* subtitles = AddSubtitles();
    // The manager's first frame binds the playlist's player; this test's player comes after it.
    Step();
    engine::MediaPlayer* player = Player("marked");
    subtitles->subControlTxt->ChangeMediaPlayer(player);
    // The break is written as two characters, so the SRT cue is a single line in the file and the
    // line break expected below can only come from the cleaning.
    Play(player, "A <font color=#FF8800>red</font> <u>cat</u>\\nsits.");
    ASSERT_TRUE(RunUntil([&] { return !subtitles->subTxt->text().empty(); }));
    EXPECT_EQ(subtitles->subTxt->text(), "A <color=#FF8800>red</color> cat\nsits.");
    EXPECT_TRUE(subtitles->objSubTitlePanel->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return player->IsFinished(); }));
    Step();
    EXPECT_EQ(subtitles->subTxt->text(), "");
    EXPECT_FALSE(subtitles->objSubTitlePanel->activeSelf());
}

// Moved to another player, the binder hears only that one; moved to none, it
// hears nothing, not even the end of the video it listened to.
TEST_F(SubtitleBinderTest, ChangeMediaPlayerLeavesTheOldPlayer) {
    SubTitleManager::Stage(SubTitleStage::Eng);
    SubTitleManager* subtitles = AddSubtitles();
    Step();
    SubControlTxt* binder = subtitles->subControlTxt.get();
    engine::MediaPlayer* first = Player("first");
    engine::MediaPlayer* second = Player("second");
    binder->ChangeMediaPlayer(first);
    // The binder moves on before either clip is opened, so a listener left on the first player
    // would still be there when that player's cue comes up.
    binder->ChangeMediaPlayer(second);
    EXPECT_EQ(binder->_mediaPlayer.get(), second);
    Play(first, "from the first");
    Play(second, "from the second");
    ASSERT_TRUE(RunUntil([&] { return !subtitles->subTxt->text().empty(); }));
    EXPECT_EQ(subtitles->subTxt->text(), "from the second");

    binder->ChangeMediaPlayer(nullptr);
    EXPECT_FALSE(binder->_mediaPlayer);
    // Both clips have to end before the check, because the finish of either would empty the line
    // if the binder still heard it. The text and the panel staying as they were shows that neither
    // was heard.
    ASSERT_TRUE(RunUntil([&] { return first->IsFinished() && second->IsFinished(); }));
    Step();
    EXPECT_EQ(subtitles->subTxt->text(), "from the second");
    EXPECT_TRUE(subtitles->objSubTitlePanel->activeSelf());
}

// The menu of three toggles in one group, each with a label.
class SubtitleMenuTest : public testing_support::EngineFixture {
protected:
    // The toggles are added in the order None, Eng, Other, which has to match the numbers of the
    // stages, since Toggle() uses a stage as an index into the list.
    SubtitleMenuTest() {
        engine::GameObject* page = engine::GameObject::CreateWith<engine::RectTransform>("Menu");
        menu = page->AddComponent<SubTitle::MenuDisplay>();
        auto* group = page->AddComponent<engine::ToggleGroup>();
        for (const char* name : {"None", "Eng", "Other"}) {
            engine::GameObject* box = engine::GameObject::CreateWith<engine::RectTransform>(name);
            box->transform()->SetParent(page->transform());
            engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Label");
            label->transform()->SetParent(box->transform());
            label->AddComponent<engine::Text>()->text(name);
            auto* toggle = box->AddComponent<engine::Toggle>();
            // Switched off before it joins the group, so that Setup starts from a menu with
            // nothing chosen.
            toggle->SetIsOnWithoutNotify(false);
            toggle->group(group);
            menu->toggles.emplace_back(toggle);
        }
    }
    engine::Toggle& Toggle(SubTitleStage stage) { return *menu->toggles[static_cast<std::size_t>(stage)]; }
    std::function<void(std::int32_t)> Record(std::vector<std::int32_t>& into) {
        // The callback keeps a reference to the vector, so the vector has to outlive every toggle
        // change that can still report into it.
        return [&into](std::int32_t stage) { into.push_back(stage); };
    }

    SubTitle::MenuDisplay* menu = nullptr;
};

TEST_F(SubtitleMenuTest, SetupSwitchesTheStoredStageOnAndEachToggleReportsItsStage) {
    std::vector<std::int32_t> reported;
    menu->Setup(SubTitleStage::Eng, Record(reported));
    EXPECT_TRUE(Toggle(SubTitleStage::Eng).isOn());
    EXPECT_FALSE(Toggle(SubTitleStage::None).isOn());
    EXPECT_TRUE(reported.empty()) << "the stored stage is switched on before the reports are added";
    // Setup replaces the label of Other with the text from the localization service, while Eng
    // keeps the name given in the constructor.
    EXPECT_EQ(Toggle(SubTitleStage::Other).GetComponentInChildren<engine::Text>()->text(),
              Localization::LocalizationService::Localization());
    EXPECT_EQ(Toggle(SubTitleStage::Eng).GetComponentInChildren<engine::Text>()->text(), "Eng");

    // Eng is already on after Setup, so it comes last: going to Other, None and back to Eng makes
    // each turn a real change.
    for (SubTitleStage stage : {SubTitleStage::Other, SubTitleStage::None, SubTitleStage::Eng}) {
        menu->Show();
        reported.clear();
        Toggle(stage).isOn(true);
        // The toggle switched off by the group reports nothing.
        EXPECT_EQ(reported, std::vector<std::int32_t>{static_cast<std::int32_t>(stage)});
        EXPECT_FALSE(menu->gameObject()->activeSelf());
    }

    // A second set-up adds a second report to every toggle.
    std::vector<std::int32_t> again;
    menu->Setup(SubTitleStage::Eng, Record(again));
    // The last turn of the loop left 1, the number of Eng, in this vector. Once it is cleared,
    // picking None puts a single 0 in each of the two.
    reported.clear();
    Toggle(SubTitleStage::None).isOn(true);
    EXPECT_EQ(reported, std::vector<std::int32_t>{0});
    EXPECT_EQ(again, std::vector<std::int32_t>{0});
}

TEST_F(SubtitleMenuTest, ATapOnThePageBesideTheTogglesClosesIt) {
    std::vector<std::int32_t> reported;
    menu->Setup(SubTitleStage::None, Record(reported));
    menu->Show();
    Step();
    // The fixture puts no Button on the page, so the one found here was added by the menu's own
    // code.
    auto* backdrop = menu->GetComponent<engine::Button>();
    ASSERT_NE(backdrop, nullptr);
    backdrop->onClick().Invoke();
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    // Closing this way is not a choice: no stage is reported and None stays on.
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(Toggle(SubTitleStage::None).isOn());
}

} // namespace
} // namespace video_testing
