#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"
#include "tests/support/TestFiles.h"

#include "dictionaryscreens/speechlab/DicArCamera.h"
#include "dictionaryscreens/speechlab/DicSPKData.h"
#include "dictionaryscreens/speechlab/DicSpeakingCategory.h"
#include "dictionaryscreens/speechlab/DicVideoPopup.h"
#include "dictionaryscreens/speechlab/PhonicResultPanel.h"
#include "dictionaryscreens/speechlab/RecordId.h"

#include "backend/scenes/LoadingPanel.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Text.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace speaking_testing {
namespace {

using DicSpeaking::DicArCamera;
using DicSpeaking::DicSpeakingCategory;
using DicSpeaking::DicVideoPopup;
using DicSpeaking::PhonicResultCard;
using DicSpeaking::PhonicResultPanel;

// A screen of the scene, shown or not.
template <typename T>
T& Screen() {
    T* found = QuorFunction::FindObjectOfType<T>(true);
    EXPECT_NE(found, nullptr);
    return *found;
}

DicVovodeGame& LiveGame() { return *DicVovodeGame::Live(); }

bool OverlayUp() {
    const LoadingPanel* loading = LoadingPanel::Instance();
    return loading && loading->target && loading->target->activeSelf();
}

class SmallScreensTest : public SpeakingFixture {
protected:
    void SetUp() override { OpenFromTabBar(); }
};

// A failing word request ends, after the network layer's own dialog, with the overlay gone and
// the child on the picker with the back button, whichever route failed and wherever it started.
struct FailingRequest {
    const char* name;
    const char* path;
    std::function<void()> start;
    bool fromAList;
};

class WordRequestFailureTest : public SmallScreensTest, public testing::WithParamInterface<FailingRequest> {};

TEST_P(WordRequestFailureTest, LeavesTheChildOnThePicker) {
    const FailingRequest& request = GetParam();
    if (request.fromAList) {
        tagWords["animals"] = "[" + Word("cat") + "]";
        StartTag("animals");
    }
    failing[request.path] = 500;
    request.start();
    ASSERT_TRUE(Await([&] { return !RequestsOf(request.path).empty() && DialogUp(); }));
    ASSERT_TRUE(Await([] { return Game().stageGame == Stage::Main && !OverlayUp(); }));
    EXPECT_TRUE(Game().mainPanel->activeSelf());
    EXPECT_FALSE(Game().gamePlayPanel->activeSelf());
    EXPECT_TRUE(Game().dicSpkPhonicList.empty());
    EXPECT_TRUE(BackShown());
    // Nothing comes later to raise the overlay again.
    Wait(1.0f);
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(Game().stageGame, Stage::Main);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, WordRequestFailureTest,
    testing::Values(
        FailingRequest{"ByWord", "/api/dicphonic/words", [] { LiveGame().InitVovodeByWord("cat"); }, false},
        FailingRequest{"ByTag", "/api/dicphonic/tags", [] { LiveGame().InitVovodeByTag("animals", -1); }, false},
        FailingRequest{"ByStandard", "/api/dicphonic/standards",
                       [] { LiveGame().InitVovodeByStandard(5, "st", "lv", "ca"); }, false},
        FailingRequest{"Random", "/api/dicphonic/standards", [] { LiveGame().InitVovodeRandom("st", "lv"); }, false},
        FailingRequest{"ByWordDuringAList", "/api/dicphonic/words", [] { LiveGame().InitVovodeByWord("dog"); }, true}),
    [](const testing::TestParamInfo<FailingRequest>& info) { return std::string(info.param.name); });

// A sprite-sheet word shows its first frame and moves only while the word is heard or said; a
// plain picture has no animation.
TEST_F(SmallScreensTest, ASheetWordShowsItsFrames) {
    // The fixture's pictures are 8 x 4: two 4 x 4 frames side by side.
    const std::string sheet =
        R"(,"is_Sprite_Sheet":true,"sprite_sheet_data":{"column":2,"row":1,"frame_ms":100,"loop_count":-1})";
    tagWords["animals"] = "[" + Word("cat", {}, sheet) + "," + Word("dog") + "]";
    StartTag("animals");
    ASSERT_TRUE(Await([] { return Game().spriteAdv && Game().wordImage->gameObject()->activeSelf(); }));
    SpriteAnimate& frames = *Game().spriteAdv;
    ASSERT_EQ(frames.m_sprites.size(), 2u);
    EXPECT_EQ(frames.m_ms, 100);
    EXPECT_EQ(frames.m_sprites[0]->rect().width, 4.0f);

    const auto shown = Game().wordImage->sprite();
    Wait(0.5f);
    EXPECT_EQ(Game().wordImage->sprite(), shown) << "paused between sounds";
    Game().sttButton->OnSpeakStart.Invoke();
    std::set<const engine::Sprite*> seen;
    for (int i = 0; i < 30; ++i, Step()) seen.insert(Game().wordImage->sprite().get());
    EXPECT_EQ(seen, (std::set<const engine::Sprite*>{frames.m_sprites[0].get(), frames.m_sprites[1].get()}));
    Game().sttButton->OnSpeakStop.Invoke();

    ASSERT_TRUE(Speak(Assessed({90})));
    ASSERT_TRUE(AwaitCountdown());
    Game().NextRound(false, false);
    ASSERT_TRUE(AwaitPlay());
    ASSERT_TRUE(Await([] { return Game().wordImage->gameObject()->activeSelf(); }));
    EXPECT_FALSE(Game().spriteAdv);
    Wait(0.5f);
    EXPECT_FALSE(seen.contains(Game().wordImage->sprite().get())) << "the plain picture stays";
}

// The camera view opens from its button once a word is on show; after every frame with a new
// camera frame (and only then) the frame's colours are in the view's texture. Closing hides the
// view while the camera runs on; the picker releases it.
TEST_F(SmallScreensTest, TheCameraCopiesEachNewFrame) {
    DicArCamera& camera = Screen<DicArCamera>();
    EXPECT_FALSE(camera.faceBtn->gameObject()->activeSelf());
    tagWords["animals"] = "[" + Word("cat") + "]";
    StartTag("animals");
    ASSERT_TRUE(camera.faceBtn->gameObject()->activeInHierarchy());
    EXPECT_FALSE(camera.videoRawRect->gameObject()->activeSelf());
    Tap(*camera.faceBtn->gameObject());
    ASSERT_TRUE(Await([&] { return camera.hasInitDone(); }));
    EXPECT_TRUE(camera.isOn);
    EXPECT_TRUE(camera.videoRawRect->gameObject()->activeSelf());
    EXPECT_EQ(camera.videoRawRect->texture(), camera.texture());
    EXPECT_EQ(camera.faceImg->sprite(), camera.openImg);

    int copied = 0, skipped = 0;
    for (int i = 0; i < 12; ++i) {
        const std::uint32_t before = camera.texture()->updateCount();
        Step();
        const bool fresh = camera.webCamTexture()->didUpdateThisFrame();
        EXPECT_EQ(camera.texture()->updateCount(), before + (fresh ? 1u : 0u)) << "frame " << i;
        if (fresh) {
            EXPECT_EQ(camera.texture()->GetPixels32(), camera.GetColors()) << "frame " << i;
        }
        ++(fresh ? copied : skipped);
    }
    // The camera runs at half the engine's frame rate.
    EXPECT_GT(copied, 0);
    EXPECT_GT(skipped, 0);

    Tap(*camera.faceBtn->gameObject());
    EXPECT_FALSE(camera.isOn);
    EXPECT_FALSE(camera.videoRawRect->gameObject()->activeSelf());
    EXPECT_EQ(camera.faceImg->sprite(), camera.closeImg);
    const std::uint32_t hidden = camera.texture()->updateCount();
    ASSERT_TRUE(Await([&] { return camera.texture()->updateCount() > hidden; }));

    Game().OnClickBackButton();
    EXPECT_FALSE(camera.hasInitDone());
    EXPECT_FALSE(camera.faceBtn->gameObject()->activeSelf());
}

// The word picture beside the camera: shown in opaque white and handed back; its animation pauses.
TEST_F(SmallScreensTest, TheCameraWordPicture) {
    DicArCamera& camera = Screen<DicArCamera>();
    camera.currentWordImage->color({1.0f, 0.0f, 0.0f, 0.2f});
    const auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    EXPECT_EQ(camera.SetWordSprite(sprite), camera.currentWordImage.get());
    EXPECT_EQ(camera.currentWordImage->sprite(), sprite);
    EXPECT_EQ(camera.currentWordImage->color(), engine::Color::white());

    auto* frames = camera.currentWordImage->gameObject()->AddComponent<SpriteAnimate>();
    frames->Setup(camera.currentWordImage.get(), {sprite, sprite}, 50, -1, false, false);
    frames->PlayAnimate();
    const int index = (Step(5), frames->currentIndex);
    camera.StopAniSprite();
    Step(10);
    EXPECT_EQ(frames->currentIndex, index);
}

// Each word's picture shows beside the camera view too; at the end of the list the deck button
// opens the finished-deck panel with the list's words and pictures, anew at each opening.
TEST_F(SmallScreensTest, TheWordsPicturesShowBesideTheCameraAndInTheFinishedDeck) {
    DicArCamera& camera = Screen<DicArCamera>();
    PhonicResultPanel& panel = Screen<PhonicResultPanel>();
    engine::Transform* button = panel.transform()->parent()->Find("DeckButton");
    ASSERT_NE(button, nullptr);
    engine::GameObject& open = *button->gameObject();
    tagWords["animals"] = "[" + Word("cat") + "," + Word("ice_cream") + "]";
    StartTag("animals");
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(Await([&] { return Game().wordImage->gameObject()->activeSelf(); })) << turn;
        pictures.push_back(Game().wordImage->sprite());
        EXPECT_EQ(camera.currentWordImage->sprite(), pictures.back()) << turn;
        EXPECT_FALSE(open.activeSelf());
        ASSERT_TRUE(Speak(Assessed({90})));
        ASSERT_TRUE(AwaitCountdown());
        Game().NextRound(false, false);
        if (turn == 0) {
            ASSERT_TRUE(AwaitPlay());
        }
    }
    EXPECT_NE(pictures[0], pictures[1]);
    ASSERT_TRUE(Await([] { return Game().stageGame == Stage::EndGame; }, 200));
    ASSERT_TRUE(open.activeInHierarchy());
    for (int opening = 0; opening < 2; ++opening) {
        Tap(open);
        ASSERT_TRUE(panel.gameObject()->activeSelf());
        ASSERT_EQ(panel.Container->childCount(), 1) << "one row of two";
        const engine::Transform* row = panel.Container->GetChild(0);
        ASSERT_EQ(row->childCount(), 2);
        for (int c = 0; c < 2; ++c) {
            const auto* card = row->GetChild(c)->gameObject()->GetComponent<PhonicResultCard>();
            EXPECT_EQ(card->wordText->text(), c == 0 ? "cat" : "ice cream");
            EXPECT_EQ(card->image->sprite(), pictures[static_cast<std::size_t>(c)]);
        }
        Tap(*panel.backBTN->gameObject());
        EXPECT_FALSE(panel.gameObject()->activeSelf());
    }
}

// The finished-deck panel puts two cards to a row: 1 card one row, 2 one full row, 3 two rows.
class DeckPanelTest : public SmallScreensTest, public testing::WithParamInterface<int> {};

TEST_P(DeckPanelTest, TwoCardsARow) {
    PhonicResultPanel& panel = Screen<PhonicResultPanel>();
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    Deck deck;
    for (int i = 0; i < GetParam(); ++i) deck.cards.emplace_back("w" + std::to_string(i), "", "", true);
    panel.ShowResutPanel(deck);
    ASSERT_TRUE(panel.gameObject()->activeSelf());

    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < panel.Container->childCount(); ++r) {
        const engine::Transform* row = panel.Container->GetChild(r);
        EXPECT_EQ(row->localScale(), (engine::Vector3{1.0f, 1.0f, 0.0f}));
        rows.emplace_back();
        for (int c = 0; c < row->childCount(); ++c)
            rows.back().push_back(row->GetChild(c)->gameObject()->GetComponent<PhonicResultCard>()->wordText->text());
    }
    const std::vector<std::vector<std::vector<std::string>>> expected{{{"w0"}}, {{"w0", "w1"}}, {{"w0", "w1"}, {"w2"}}};
    EXPECT_EQ(rows, expected[static_cast<std::size_t>(GetParam() - 1)]);

    Tap(*panel.backBTN->gameObject());
    EXPECT_FALSE(panel.gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cards, DeckPanelTest, testing::Values(1, 2, 3));

// The category list asks for the categories when the picker opens it, lists them in order and
// remembers the first card of a name; a card starts the speaking game on its category's words.
TEST_F(SmallScreensTest, TheCategoryListStartsACategory) {
    routes["/api/library/getLibraryId"] =
        R"([{"category":"Animals","library_id":"lib-1"},{"category":"Food","library_id":"lib-2"},)"
        R"({"category":"Animals","library_id":"lib-3"}])";
    tagWords["Food"] = "[" + Word("cake") + "]";
    DicSpeakingCategory& list = Screen<DicSpeakingCategory>();
    EXPECT_TRUE(RequestsOf("/api/library/getLibraryId").empty());
    Tap(*engine::GameObject::Find("CategoryButton"));
    ASSERT_TRUE(Await([&] { return list.contentCategoryContener->childCount() == 3; }));
    EXPECT_TRUE(BackShown());
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i)
        names.push_back(list.contentCategoryContener->GetChild(i)->GetComponentInChildren<engine::Text>()->text());
    EXPECT_EQ(names, (std::vector<std::string>{"Animals", "Food", "Animals"}));
    ASSERT_EQ(list.categoryObjDict.size(), 2u);
    EXPECT_EQ(list.categoryObjDict.at("Animals").get(), list.contentCategoryContener->GetChild(0)->gameObject());

    StartedSounds();
    Tap(*list.contentCategoryContener->GetChild(1)->gameObject());
    EXPECT_EQ(StartedSounds(), (std::vector<std::string>{"click"}));
    EXPECT_FALSE(list.gameObject()->activeSelf());
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(RequestsOf("/api/dicphonic/tags").back().Query("tags"), "Food");
    EXPECT_EQ(Game().currentWord, "cake");
}

// The scene's music plays when it opens, at half volume.
TEST_F(SmallScreensTest, TheMusicStarts) {
    const auto& music = SoundManager::Instance()->musicList;
    ASSERT_FALSE(music.empty());
    ASSERT_TRUE(music.back()->clip);
    EXPECT_EQ(music.back()->clip->name(), "bgm_play");
}

// A letter tapped on the result opens its downloaded suggestion video in the popup, which plays
// it with the pause icon, pauses it with the play icon and, at the video's end, stops with the
// play icon. Its close button hides it.
TEST_F(SmallScreensTest, ALetterOpensItsSuggestionVideo) {
    std::ifstream file(testing_support::TinyVideo(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    routes["/clips/k.mp4"] = bytes.str();
    tagWords["animals"] = "[" + Word("cat", {{"k", "k"}, {"at", "ae,t"}}) + "]";
    const std::string video = server.BaseUrl() + "/clips/k.mp4";
    tagWords["animals"].replace(tagWords["animals"].find(R"("match_character_string":"k")"), 0,
                                R"("suggest_video_uri":")" + video + R"(",)");
    StartTag("animals");
    DicVideoPopup& popup = Screen<DicVideoPopup>();
    ASSERT_TRUE(Speak(Assessed({90})));
    EXPECT_FALSE(popup.gameObject()->activeSelf());
    Panel().SetShowVideoOrSound(0);
    ASSERT_TRUE(popup.gameObject()->activeSelf());
    EXPECT_NE(popup.videoPlayer->url(), video) << "the downloaded copy plays";
    EXPECT_EQ(popup.videoImg->sprite(), popup.pauseImg);
    ASSERT_TRUE(Await([&] { return popup.videoPlayer->isPlaying(); }));

    popup.PlayVideo();
    EXPECT_EQ(popup.videoImg->sprite(), popup.playImg);
    EXPECT_FALSE(popup.videoPlayer->isPlaying());
    Tap(*popup.playBtn->gameObject());
    EXPECT_EQ(popup.videoImg->sprite(), popup.pauseImg);
    ASSERT_TRUE(Await([&] { return popup.videoPlayer->isPlaying(); }));
    ASSERT_TRUE(Await([&] { return popup.videoImg->sprite() == popup.playImg; }, 200));
    EXPECT_FALSE(popup.videoPlayer->isPlaying());

    Tap(*popup.closeBtn->gameObject());
    EXPECT_FALSE(popup.gameObject()->activeSelf());
}

// The word-record reply and the speaking list read from their JSON keys.
TEST(SpeakingRecordsTest, ReadTheirKeys) {
    EXPECT_EQ(engine::JsonUtility::FromJson<DicSpeaking::RecordId>(R"({"_id":"rec-7"})")->_id, "rec-7");
    const auto list = engine::JsonUtility::FromJson<DicSpeaking::DicSPKData>(
        R"({"word_list":[{"word":"cat"}],"phonic_list":[{"word":"dog"},{"word":"pig"}]})");
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->word_list.size(), 1u);
    EXPECT_EQ(list->word_list[0].word, "cat");
    ASSERT_EQ(list->phonic_list.size(), 2u);
    EXPECT_EQ(list->phonic_list[1].word, "pig");
}

} // namespace
} // namespace speaking_testing
