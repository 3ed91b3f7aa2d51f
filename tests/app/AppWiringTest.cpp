#include "account/onboarding/DatePickerPanel.h"
#include "account/panels/ProfilePanel.h"
#include "app/AppScenes.h"
#include "backend/startup/GameConfig.h"
#include "dictionaryscreens/browser/DictPrefab.h"
#include "dictionaryscreens/browser/DictWordManager.h"
#include "dictionary/TopicTool.h"
#include "home/islands/MKTPanel.h"
#include "home/islands/TopicSelectPanel.h"
#include "home/minichat/MiniChatPanel.h"
#include "home/oneclick/OneClickHandle.h"
#include "home/scene/NavigationPanel.h"
#include "learning/ActivityManager.h"
#include "learning/video/SubTitleManager.h"
#include "tests/backend/BackendFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

// The pieces the app's own scene builders and composition root put in place.
class AppWiringTest : public backend_testing::BackendFixture {
protected:
    AppWiringTest() { vorlex::RegisterAppScenes(); }

    // Loads a scene of the registry and runs its first frames.
    void Open(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(Await([scene] { return engine::SceneManager::GetActiveScene().name() == scene; }));
        Step(2);
    }
};

// One-click games advance through the one-click button's step; a dictionary cell of
// the home page opens its word on the home scene's own word page.
TEST_F(AppWiringTest, TheLearningHooksReachTheirOwners) {
    ASSERT_TRUE(ActivityManager::advanceOneClick);
    ASSERT_TRUE(ActivityManager::openDictionaryWord);
    ActivityManager::openDictionaryWord(); // no home scene: nothing to open
    Open("newLearningPath");
    auto* words = engine::Object::FindObjectOfType<DicLibrary::DictWordManager>(true);
    ASSERT_NE(words, nullptr);
    ASSERT_TRUE(words->dictPrefab);
    EXPECT_FALSE(words->dictPrefab->gameObject()->activeSelf()) << "the page waits for a dictionary cell";
}

// The home scene holds the one-click button on its home page, the topic selection
// in its navigation panel and the profile panel's month-and-year picker, which
// reports the date to the panel's caller.
TEST_F(AppWiringTest, TheHomeSceneHoldsItsButtonsPanelsAndPickers) {
    Open("newLearningPath");
    EXPECT_NE(engine::GameObject::Find("CanvasNewUI/HomePagePanel/OneClickBtn"), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<OneClickHandle>(true), nullptr);
    // The classic home's navigation panel holds the topic selection, which closes it.
    auto* topics = engine::Object::FindObjectOfType<TopicSelectPanel>(true);
    ASSERT_NE(topics, nullptr);
    ASSERT_TRUE(topics->navigationPanel);
    EXPECT_EQ(topics->transform()->parent()->gameObject(), topics->navigationPanel->gameObject());
    auto* picker = engine::Object::FindObjectOfType<Onboarding::DatePickerPanel>(true);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(newUI::ProfilePanel::showDatePicker);
    std::vector<engine::DateTime> picked;
    newUI::ProfilePanel::showDatePicker([&](engine::DateTime date) { picked.push_back(date); });
    EXPECT_TRUE(picker->gameObject()->activeSelf());
    Step(2);
    picker->ClickDone();
    EXPECT_EQ(picked.size(), 1u);
    // A later opening reports to its own caller only.
    std::vector<engine::DateTime> again;
    newUI::ProfilePanel::showDatePicker([&](engine::DateTime date) { again.push_back(date); });
    Step(2);
    picker->ClickDone();
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_EQ(again.size(), 1u);
}

// The mini-chat page's topic bar: the lesson list's topic and a lesson's, whose
// home button leads back to the lesson list.
TEST_F(AppWiringTest, TheMiniChatPageShowsItsTopicBarWithTheWayBack) {
    Open("newLearningPath");
    auto* bar = engine::Object::FindObjectOfType<TopicTool>(true);
    ASSERT_NE(bar, nullptr);
    auto* page = engine::Object::FindObjectOfType<newLearningPath::MiniChatPanel>(true);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(bar->transform()->IsChildOf(page->transform()));
    page->gameObject()->SetActive(true);
    Step();
    int back = 0;
    newLearningPath::MiniChatPanel::resetTopics();
    newLearningPath::MiniChatPanel::setTopic("MiniChat", [&] { ++back; });
    newLearningPath::MiniChatPanel::setTopic("The Little Red Hen", nullptr);
    EXPECT_EQ(bar->Topics(), (std::vector<std::string>{"MiniChat", "The Little Red Hen"}));
    bar->homeBtn->onClick().Invoke();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(bar->Topics(), std::vector<std::string>{"MiniChat"});
    newLearningPath::MiniChatPanel::resetTopics();
    EXPECT_TRUE(bar->Topics().empty());
}

// The newer home holds the marketing strip beside its islands and the one-click button.
TEST_F(AppWiringTest, TheNewerHomeHoldsTheMarketingStripAndTheOneClickButton) {
    GameConfig::Instance()->configData.new_homepage = NewHomepageData{};
    Open("newLearningPath");
    auto* strip = engine::Object::FindObjectOfType<MKTPanel>(true);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->layoutControl);
    EXPECT_NE(engine::Object::FindObjectOfType<OneClickHandle>(true), nullptr);
    GameConfig::Instance()->configData.new_homepage.reset();
}

// The video-lesson scene's subtitle button opens the page of the subtitle
// settings; choosing one stores it and closes the page.
TEST_F(AppWiringTest, TheLessonSceneSubtitleButtonOpensItsLanguageMenu) {
    Open("MovieGame");
    SubTitleManager* subtitles = SubTitleManager::Instance();
    ASSERT_NE(subtitles, nullptr);
    ASSERT_TRUE(subtitles->subtitleButton && subtitles->menu);
    ASSERT_EQ(subtitles->menu->toggles.size(), 3u);
    EXPECT_FALSE(subtitles->menu->gameObject()->activeSelf());
    EXPECT_TRUE(subtitles->menu->toggles[0]->isOn());
    subtitles->subtitleButton->onClick().Invoke();
    EXPECT_TRUE(subtitles->menu->gameObject()->activeSelf());
    subtitles->menu->toggles[1]->isOn(true);
    EXPECT_FALSE(subtitles->menu->gameObject()->activeSelf());
    EXPECT_EQ(SubTitleManager::Stage(), SubTitleStage::Eng);
    EXPECT_EQ(subtitles->SubTitleLanguage(), "English");
}

} // namespace
