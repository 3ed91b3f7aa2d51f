#include "tests/activities/cards/dragdrop/DragDropFixture.h"

#include "activities/cards/dragdrop/DragAndDropScene.h"

#include "learning/video/SoundSubtitleManager.h"

#include "engine/core/ObjectTemplate.h"

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using cards_testing::DragDropFixture;

class DragDropContentTest : public DragDropFixture {};

// The set as the board plays it: the question spoken from tts_message (else
// question), a container over its percent rectangle, every container with all
// the cards whose pictures are fetched once, a sheet of 4 x 2 cut into 8 frames
// cached under its link, and a card without a picture silent.
TEST_F(DragDropContentTest, TheSetLoadsIntoTheBoardsRecords) {
    OneDD(R"("s1")");
    const std::string sheet =
        R"(,"is_sprite_sheet":true,"sprite_sheet_data":{"column":4,"row":2,"frame_ms":100,"loop_count":-1})";
    games["g1"] = "[" +
                  DDSet("s1", Container(1, "10", "20", "40", "60") + "," + Container(2, "60", "55", "90", "78"),
                        Card(1, "a", sheet) + "," + Card(2, "b") + "," + R"({"match_key":1,"text":"c","sound_uri":")" +
                            Media("c.wav") + R"(","tts_message":"see","correct_tts_message":"yes"})",
                        Slots(3), R"(,"tts_message":"Put them in","question":"unused")") +
                  "]";
    StartAndBuild();
    EXPECT_EQ(Game().dadGameData.question, "Put them in");
    const DADGameData& data = *Manager().dadGameData();
    ASSERT_EQ(data.DropAreaList.size(), 2u);
    for (const DADDropAreaResource& area : data.DropAreaList) EXPECT_EQ(area.CardList.size(), 3u);
    EXPECT_EQ(MediaRequests("/media/a.png"), 1u);
    EXPECT_EQ(MediaRequests("/media/b.png"), 1u);
    // The container covers 10 % to 40 % across and 20 % to 60 % up of the play area.
    std::vector<engine::Vector3> area;
    std::vector<engine::Vector3> own;
    Manager().GetComponent<engine::RectTransform>()->GetWorldCorners(area);
    Visible(0).GetComponent<engine::RectTransform>()->GetWorldCorners(own);
    const float width = area[2].x - area[0].x;
    const float height = area[2].y - area[0].y;
    EXPECT_NEAR((own[0].x - area[0].x) / width, 0.10f, 0.001f);
    EXPECT_NEAR((own[2].x - area[0].x) / width, 0.40f, 0.001f);
    EXPECT_NEAR((own[0].y - area[0].y) / height, 0.20f, 0.001f);
    EXPECT_NEAR((own[2].y - area[0].y) / height, 0.60f, 0.001f);
    HitArea(0).GetComponent<engine::RectTransform>()->GetWorldCorners(area);
    EXPECT_EQ(area, own) << "the hit area lies on the container";
    // The sheet's frames are cached under its link and the card plays them.
    ASSERT_TRUE(Manager().cardSheetDict.contains(Media("a.png")));
    EXPECT_EQ(Manager().cardSheetDict.find(Media("a.png"))->second.size(), 8u);
    EXPECT_EQ(CardAt(0).dadCardResource.CardImage.size(), 8u);
    // Without a picture a card says nothing when picked up or placed.
    const DADCardResource& silent = CardAt(2).dadCardResource;
    EXPECT_FALSE(silent.CardSound);
    EXPECT_TRUE(silent.tts_message.empty());
    EXPECT_TRUE(silent.correct_tts_message.empty());
    EXPECT_EQ(MediaRequests("/media/c.wav"), 0u);
}

// Without tts_message the question is the set's question.
TEST_F(DragDropContentTest, WithoutATtsMessageTheQuestionIsSpoken) {
    OneDD(R"("s1")");
    games["g1"] = "[" + DDSet("s1", TwoContainers(), Card(1, "a"), Slots(1), R"(,"question":"Where does it go")") + "]";
    StartAndBuild();
    EXPECT_EQ(Game().dadGameData.question, "Where does it go");
}

// The set played for a sub_id_list, drawn over many seeds: one id always plays
// it, every listed id is drawn in time, and an id without a set plays the first.
struct ChoiceCase {
    const char* name;
    std::vector<std::string> ids;
    std::set<std::string> played;
};

class DragDropChoiceTest : public DragDropContentTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DragDropChoiceTest, TheDrawnIdChoosesTheSet) {
    const ChoiceCase& c = GetParam();
    std::vector<RawGameStructure> sets(4);
    sets[0]._id = "A";
    sets[1]._id = "B";
    sets[2]._id = "C";
    sets[3]._id = "B"; // the last set of an id plays
    sets[3].name = "last B";
    std::set<std::string> played;
    for (int seed = 0; seed < 60; ++seed) {
        engine::Random::InitState(seed);
        const RawGameStructure& set = DADActivity::ChooseSet(sets, c.ids);
        if (set._id == "B") {
            EXPECT_EQ(set.name, "last B");
        }
        played.insert(set._id);
    }
    EXPECT_EQ(played, c.played);
}

INSTANTIATE_TEST_SUITE_P(SubIds, DragDropChoiceTest,
                         ::testing::Values(ChoiceCase{"one", {"A"}, {"A"}}, ChoiceCase{"two", {"A", "B"}, {"A", "B"}},
                                           ChoiceCase{"three", {"A", "B", "C"}, {"A", "B", "C"}},
                                           ChoiceCase{"unknown", {"X"}, {"A"}}, ChoiceCase{"none", {}, {"A"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The content check of the built template, without playing: every set a draw over sub_id_list
// can reach (the answer's first set for an id without a set, and for no id) needs containers and
// rectangles; a set no draw reaches is not looked at.
struct CheckCase {
    const char* name;
    std::vector<std::string> ids;
    int answer;
    const char* fault; // empty: the answer plays
};

class DragDropCheckTest : public DragDropContentTest, public ::testing::WithParamInterface<CheckCase> {
protected:
    std::string Answer(int which) const {
        const std::string good = DDSet("s1", TwoContainers(), Card(1, "a"), Slots(1));
        switch (which) {
        case 0: return "[" + good + "," + DDSet("s2", TwoContainers(), Card(1, "a"), Slots(1)) + "]";
        case 1: return "[" + good + "," + DDSet("s2", "", Card(1, "a"), Slots(1)) + "]";
        case 2: return "[" + DDSet("s1", "", Card(1, "a"), Slots(1)) + "," + good + "]";
        case 3: return "[" + good + "," + DDSet("s2", TwoContainers(), Card(1, "a"), "") + "]";
        case 4: return "[]";
        default: return R"({"_id":"s1"})";
        }
    }
};

TEST_P(DragDropCheckTest, FindsTheSetsNoDrawCouldPlay) {
    const CheckCase& c = GetParam();
    DragAndDropScene::RegisterTemplates();
    engine::GameObject* made = engine::Object::Instantiate(engine::ObjectTemplate::Find(DragAndDropScene::kTemplate));
    GameData game;
    game.game_type = "DD";
    game.game_id = "g1";
    game.sub_id_list = c.ids;
    EXPECT_EQ(made->GetComponent<DADActivity>()->CheckContent(Answer(c.answer), game).value_or(""), c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DragDropCheckTest,
    ::testing::Values(CheckCase{"both_listed_play", {"s1", "s2"}, 0, ""},
                      CheckCase{"a_listed_set_without_containers", {"s1", "s2"}, 1, "No container in content set s2"},
                      CheckCase{"an_unlisted_set_without_containers", {"s1"}, 1, ""},
                      CheckCase{"an_unknown_id_reaches_the_first_set", {"x"}, 2, "No container in content set s1"},
                      CheckCase{"no_id_reaches_the_first_set", {}, 2, "No container in content set s1"},
                      CheckCase{"a_listed_set_without_rectangles", {"s2"}, 3, "Please assign rectEvent"},
                      CheckCase{"no_sets", {"s1"}, 4, "No content set in the game data"},
                      CheckCase{"not_a_list", {"s1"}, 5, "Game data is not a list of content sets"}),
    [](const auto& info) { return std::string(info.param.name); });

// A question with neither a sound nor a text: the game starts at once and the
// repeat button never shows.
TEST_F(DragDropContentTest, AQuestionWithoutSoundOrTextStartsWithoutTheRepeatButton) {
    OneDD(R"("s1")");
    games["g1"] = "[" + DDSet("s1", TwoContainers(), Card(1, "a"), Slots(1)) + "]";
    StartAndBuild();
    const engine::Vector2 hidden = Handler().repeat_RectTransform->anchoredPosition();
    Wait(2.0f);
    EXPECT_FALSE(Handler().is_repeat_able);
    EXPECT_EQ(Handler().repeat_RectTransform->anchoredPosition(), hidden);
    DropOn(0, 0);
    EXPECT_EQ(Manager().Correct, 1) << "the cards are playable at once";
}

// A recorded question plays before the repeat button shows; the button asks it again.
TEST_F(DragDropContentTest, ARecordedQuestionShowsTheRepeatButtonOnceItHasPlayed) {
    OneDD(R"("s1")");
    games["g1"] =
        "[" + DDSet("s1", TwoContainers(), Card(1, "a"), Slots(1), R"(,"sound_uri":")" + Media("question.wav") + "\"") +
        "]";
    StartAndBuild();
    EXPECT_FALSE(Handler().is_repeat_able);
    Wait(cards_testing::kSoundSeconds + 0.1f);
    EXPECT_TRUE(Handler().is_repeat_able);
    Wait(0.5f);
    EXPECT_EQ(Handler().repeat_RectTransform->anchoredPosition(), Handler().show_repeat_position);
    Tap(*Handler().repeat_Button->gameObject());
    Wait(0.5f);
    EXPECT_EQ(Handler().repeat_RectTransform->anchoredPosition(), Handler().hide_repeat_position);
    Wait(cards_testing::kSoundSeconds + 0.5f);
    EXPECT_EQ(Handler().repeat_RectTransform->anchoredPosition(), Handler().show_repeat_position);
}

// Bad content: no rectEvent, no sets, an answer that is not a list, no
// containers end in a dialog whose OK leads home, without fetching any media;
// pictures and sounds that fail and a missing music link leave the game
// playable to its end, the default music playing when the set has none.
struct BadCase {
    const char* name;
    int answer;
    const char* message; // nullptr: the game plays to its end
};

class DragDropBadContentTest : public DragDropContentTest, public ::testing::WithParamInterface<BadCase> {
protected:
    std::string Answer(int which) const {
        switch (which) {
        case 0: return "[" + DDSet("s1", TwoContainers(), Card(1, "a"), "") + "]";
        case 1: return "[]";
        case 2: return R"({"_id":"s1"})";
        case 3: return "[" + DDSet("s1", "", Card(1, "a"), Slots(1)) + "]";
        case 4:
            // Every picture and sound fails: background, container, card, held card, pick-up and correct sounds.
            return "[" +
                   DDSet("s1",
                         Container(1, "10", "55", "40", "78", {"missing-p0.png", "missing-p1.png"},
                                   {"missing-s0.wav", "missing-s1.wav"}),
                         Card(1, "missing-card",
                              R"(,"drag_img_uri":")" + Media("missing-held.png") + R"(","sound_uri":")" +
                                  Media("missing-pick.wav") + R"(","tts_message":"pick","correct_sfx_uri":")" +
                                  Media("missing-right.wav") + "\""),
                         Slots(1), R"(,"img_uri":")" + Media("missing-scene.png") + "\"") +
                   "]";
        case 5:
            return "[" +
                   DDSet("s1", TwoContainers(), Card(1, "a"), Slots(1),
                         R"(,"bgm_uri":")" + Media("missing.mp3") + "\"") +
                   "]";
        default: return "[" + DDSet("s1", TwoContainers(), Card(1, "a"), Slots(1)) + "]";
        }
    }
};

TEST_P(DragDropBadContentTest, ShowsItsDialogOrPlaysToTheEnd) {
    const BadCase& c = GetParam();
    OneDD(R"("s1")");
    games["g1"] = Answer(c.answer);
    StartGame<DADActivity>();
    if (c.message) {
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        EXPECT_EQ(DialogText(), c.message);
        EXPECT_EQ(VorlexDialog::Dialog()->negativeBtn->gameObject()->activeSelf(), false) << "OK only";
        std::size_t media = 0;
        for (const auto& request : server.Requests()) media += request.path.starts_with("/media/");
        EXPECT_EQ(media, 0u);
        TapOk();
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
        return;
    }
    ASSERT_TRUE(Await([] { return Game().isCreatedRect; }, 3000));
    if (c.answer == 4) {
        EXPECT_EQ(Visible(0).GetComponent<engine::Image>()->color().a, 0.0f) << "a failed picture is clear";
        EXPECT_FALSE(CardAt(0).dadCardResource.CardSound);
        EXPECT_TRUE(CardAt(0).dadCardResource.tts_message.empty()) << "a failed pick-up sound says nothing";
    }
    if (c.answer == 6) {
        SoundManager& sounds = *SoundManager::Instance();
        ASSERT_FALSE(sounds.musicList.empty());
        engine::AudioSource* music = sounds.musicList.back()->GetAudioSource();
        EXPECT_EQ(music->clip(), Manager().soundDefault.front());
        EXPECT_TRUE(music->loop());
        EXPECT_NEAR(sounds.musicList.back()->volume, 0.15f, 0.001f);
    }
    DropOn(0, 0);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

INSTANTIATE_TEST_SUITE_P(
    Content, DragDropBadContentTest,
    ::testing::Values(BadCase{"no rectEvent", 0, "Please assign rectEvent"},
                      BadCase{"no sets", 1, "No content set in the game data\n> Fix on Web Tools"},
                      BadCase{"not a list", 2, "Game data is not a list of content sets\n> Fix on Web Tools"},
                      BadCase{"no containers", 3, "No container in content set s1\n> Fix on Web Tools"},
                      BadCase{"failed pictures and sounds", 4, nullptr}, BadCase{"music that fails", 5, nullptr},
                      BadCase{"no music", 6, nullptr}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return cards_testing::ParamName(info.param.name); });

} // namespace
