// Easy spelling played on a video lesson against the loopback server: the
// lesson's template takes the decks of the active activity, shows a
// sprite-sheet word by its first frame and plays its frames in the
// celebration; empty type or id and unusable replies end in their dialogs.
#include "tests/activities/tracing/SpellingFixture.h"

#include "activities/tracing/spelling/MixandMatchController.h"

#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using spelling_testing::EasySpellingGameManager;
using spelling_testing::SpellingFixture;
using spelling_testing::State;

constexpr const char* kSheet =
    R"(,"is_sprite_sheet":true,"sprite_sheet_data":{"column":2,"row":1,"frame_ms":200,"loop_count":3})";

class SpellingVideoTest : public SpellingFixture {
protected:
    SpellingVideoTest() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            kType, SceneConfig{kType, {"MovieGame"}, "Games/EasySpelling"});
    }

    static bool Celebrating() {
        return Found() && Manager().correctAnimator->GetBool(EasySpellingGameManager::CorrectPanelAnimateShow);
    }
};

// A sheet card shows its first frame as the word's picture and plays its two
// frames, 200 ms each, in its celebration; the next word's celebration shows
// its own plain picture with the frames gone, and its letters drop through the
// first word's frames. The celebration's panel is drawn only while it is shown (at
// scale zero before and after it). The video path shows no top
// panel, keeps the back button up and ends the activity once.
TEST_F(SpellingVideoTest, ADeckPlaysOnTheLessonWithItsSpriteSheetFrames) {
    OneDeck(Word("cat", "0", kSheet) + "," + Word("dog", "1"));
    OpenActivity();
    AwaitWord(3);
    ASSERT_TRUE(engine::Object::FindObjectOfType<MixAndMatch::MixandMatchController>());
    EXPECT_FALSE(Manager().topPanel->activeSelf());
    EXPECT_TRUE(UniversalBack::Instance()->IsActive);
    const WordCard& cat = Manager().deck.cards[0];
    ASSERT_TRUE(cat.img);
    const auto shown = Ui().cardImage->sprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rect().width, cat.img->rect().width / 2.0f) << "the sheet's first frame";
    EXPECT_EQ(shown->rect().x, cat.img->rect().x);
    const auto panelScale = [] { return Manager().correctAnimator->transform()->localScale(); };
    EXPECT_EQ(panelScale(), engine::Vector3::zero());

    SolveWord();
    ASSERT_TRUE(Await([] { return Celebrating(); }));
    SpriteAnimate* frames = Manager().imageSpriteAnimate.get();
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->m_sprites.size(), 2u);
    EXPECT_EQ(frames->m_ms, 200);
    EXPECT_EQ(frames->m_loop, 3);
    EXPECT_EQ(Manager().correctImage->sprite(), frames->m_sprites[0]);
    EXPECT_FALSE(Manager().correctImage->raycastTarget()) << "the picture over the word row takes no drops";
    Wait(0.5f);
    EXPECT_EQ(Manager().correctImage->sprite(), frames->m_sprites[1]);
    EXPECT_EQ(panelScale(), engine::Vector3::one());

    AwaitWord(3);
    EXPECT_EQ(panelScale(), engine::Vector3::zero());
    SolveWord();
    ASSERT_TRUE(Await([] { return Celebrating(); }));
    EXPECT_FALSE(Manager().imageSpriteAnimate);
    Step(2);
    EXPECT_TRUE(Manager().correctImage->gameObject()->GetComponents<SpriteAnimate>().empty());
    EXPECT_EQ(Manager().correctImage->sprite(), Manager().deck.cards[1].img);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

struct BadEntry {
    friend void PrintTo(const BadEntry& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* gameId;
    const char* reply;
    const char* message;
};

class SpellingVideoBadEntryTest : public SpellingVideoTest, public ::testing::WithParamInterface<BadEntry> {};

// An empty game id asks nothing of the server; a reply without a usable deck
// ends in the faulty-content dialog. Both lead home.
TEST_P(SpellingVideoBadEntryTest, EndsInItsDialog) {
    const BadEntry& bad = GetParam();
    gameData =
        std::string(R"([{"game_type":")") + kType + R"(","game_id":")" + bad.gameId + R"(","sub_id_list":["d"]}])";
    games[bad.gameId] = bad.reply;
    OpenActivity();
    ExpectFaultyContent(bad.message);
    if (std::string(bad.gameId).empty()) {
        EXPECT_EQ(GameRequests(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpellingVideoBadEntryTest,
    ::testing::Values(BadEntry{"EmptyId", "", "[]", "Empty game_type or game_id  \n> Fix on Web Tools"},
                      BadEntry{"NoDeck", "g1", "[]", "No deck in the game data\n> Fix on Web Tools"},
                      BadEntry{"NotDecks", "g1", "7", "Game data is not a list of decks\n> Fix on Web Tools"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
