/*
 * Plays the playroom's picture hunt against the loopback server, from the daily offer of its
 * button to the finding of hidden pictures. A test fills `wordReplies` first, since the fixture
 * answers word requests from that list as soon as the hunt asks. The hunt is then started through
 * its button, the character is put on or beside pictures, and the manager's public state shows the
 * outcome. The daily record is the one thing that outlives the scene, so it is written before the
 * playroom opens and read back afterwards.
 */
#include "tests/activities/tracing/PlayroomGameFixture.h"

#include "activities/tracing/hideandseek/HideAndSeekManager.h"
#include "activities/tracing/hideandseek/HideAndSeekPanel.h"
#include "activities/tracing/hideandseek/HintData.h"
#include "activities/tracing/hideandseek/ItemHideAndSeek.h"
#include "activities/tracing/hideandseek/PointerArrow.h"
#include "playroom/world/GameControllerSeam.h"

#include "foundation/files/Services.h"

#include "engine/files/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <optional>

namespace {

using HideAndSeek::HideAndSeekGameData;
using HideAndSeek::HideAndSeekManager;
using HideAndSeek::HideAndSeekPanel;
using HideAndSeek::ItemHideAndSeek;

// Hunt() and Panel() search the scene on every call and dereference the result at once, so they
// may be called only after the playroom has opened.
class HideAndSeekTest : public playroom_testing::PlayroomGameFixture {
protected:
    static HideAndSeekManager& Hunt() { return *engine::Object::FindObjectOfType<HideAndSeekManager>(); }
    static HideAndSeekPanel& Panel() { return *engine::Object::FindObjectOfType<HideAndSeekPanel>(); }

    // Reads the record back from storage under the panel's own name and folder, so a check sees
    // what was saved and not what the panel holds in memory.
    static std::optional<HideAndSeekGameData> Record() {
        return Quor::Services::ReadJson<HideAndSeekGameData>(HideAndSeekPanel::kRecordName,
                                                             HideAndSeekPanel::kRecordFolder);
    }
    // Opens the playroom and starts the hunt; waits until `placed` pictures are hidden.
    void StartHunt(std::size_t placed) {
        Open(SceneName::ZereZore3V);
        // A failed assertion inside Open() returns from Open() only; without this check Panel()
        // would be dereferenced in a scene that never came up.
        if (HasFatalFailure()) return;
        Tap(*Panel().playButton->gameObject());
        ASSERT_TRUE(Await([&] { return Hunt().activeList.size() == placed && Hunt().loadItemImg; }, 2000));
        Wait(1.0f);
    }
    // Sets the position directly, without walking, so no picture on the way is touched.
    static void MoveCharacterTo(engine::Vector3 at) {
        Zerezore3V::GameControllerSeam::selectedCharacter->transform()->position(at);
    }
    static engine::Vector3 At(const ItemHideAndSeek& item) { return item.transform()->position(); }
};

// `storedToday` and `storedDone` count only when `stored` is set; `offered` is the expected
// outcome.
struct DailyCase {
    const char* name;
    bool stored;
    bool storedToday;
    bool storedDone;
    bool offered;
};

class HideAndSeekDailyTest : public HideAndSeekTest, public ::testing::WithParamInterface<DailyCase> {};

// The button is offered unless today's hunt is done; a record of another day starts a new day.
TEST_P(HideAndSeekDailyTest, TheDailyRecordDecidesThePlayButton) {
    const DailyCase& c = GetParam();
    const std::string today = HideAndSeekPanel::Today();
    if (c.stored)
        Quor::Services::WriteJson(HideAndSeekGameData{c.storedToday ? today : "1/1/2000 00:00:00", c.storedDone},
                                  HideAndSeekPanel::kRecordName, HideAndSeekPanel::kRecordFolder);
    Open(SceneName::ZereZore3V);
    Step();
    EXPECT_EQ(Panel().playButton->gameObject()->activeSelf(), c.offered);
    // A record must exist even when none was stored. For DoneAnotherDay the stored 1/1/2000 with
    // isPlay true has to come back as today with isPlay false.
    const auto record = Record();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->checkIn, today);
    EXPECT_EQ(record->isPlay, !c.offered);
}

INSTANTIATE_TEST_SUITE_P(Records, HideAndSeekDailyTest,
                         ::testing::Values(DailyCase{"NoRecord", false, false, false, true},
                                           DailyCase{"DoneToday", true, true, true, false},
                                           DailyCase{"StartedToday", true, true, false, true},
                                           DailyCase{"DoneAnotherDay", true, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hint panel stretches and shrinks back as the zoom control asks.
TEST_F(HideAndSeekTest, TheHintPanelStretchesAndShrinks) {
    wordReplies = {Words(5)};
    StartHunt(5);
    const auto state = [] { return Hunt().hintAnim->GetCurrentAnimatorStateInfo(0); };
    EXPECT_TRUE(state().IsName("Idle"));
    for (const auto& [stretch, name] : {std::pair{true, "Stretch"}, std::pair{false, "Shrink"}}) {
        Hunt().StretchHintPanel(stretch);
        Step();
        EXPECT_TRUE(state().IsName(name)) << name;
    }
}

TEST_F(HideAndSeekTest, FewerWordsThanWantedAskASecondTimeAndKeepTheFirstFive) {
    // The replies hold w0 to w2 and then w3 to w7, eight words together; the hunt keeps five, so
    // only w3 and w4 come from the second reply.
    wordReplies = {Words(3), Words(5, 3)};
    StartHunt(5);
    EXPECT_EQ(WordRequestsSeen(), 2u);
    std::vector<std::string> words;
    for (const DicPhonicsData& word : Hunt().gameData.word_data) words.push_back(word.word);
    EXPECT_EQ(words, (std::vector<std::string>{"w0", "w1", "w2", "w3", "w4"}));
    EXPECT_EQ(Hunt().hintList.size(), 5u);
}

// A second picture reached while the first word is shown is found once its panel has closed.
TEST_F(HideAndSeekTest, TwoPicturesInQuickSuccessionAreFoundOneAfterTheOther) {
    wordReplies = {Words(5)};
    StartHunt(5);
    // Both references are taken before the first find, because found pictures leave `activeList`
    // and the indices would then mean other items.
    ItemHideAndSeek& first = *Hunt().activeList[0];
    ItemHideAndSeek& second = *Hunt().activeList[1];
    MoveCharacterTo(At(first));
    ASSERT_TRUE(Await([&] { return Hunt().isPlaying; }, 10));
    EXPECT_EQ(Hunt().showWord->text(), first.wordName);
    MoveCharacterTo(At(second));
    Wait(0.5f);
    EXPECT_FALSE(second.isTouch);
    EXPECT_TRUE(second.spr->enabled());
    ASSERT_TRUE(Await([&] { return !second.spr->enabled(); }, 500));
    EXPECT_TRUE(Hunt().isPlaying);
    EXPECT_EQ(Hunt().showWord->text(), second.wordName);
    // Gives the second word's panel time to close; two finds out of five leave three, in the list
    // and in the counter alike.
    Wait(4.0f);
    EXPECT_EQ(Hunt().activeList.size(), 3u);
    EXPECT_EQ(Hunt().currentHintItemCount->text(), "3");
}

// After maxTime without a find the arrow points at the nearest hidden picture.
TEST_F(HideAndSeekTest, TheArrowPointsAtTheNearestPictureAfterMaxTime) {
    wordReplies = {Words(5)};
    StartHunt(5);
    ItemHideAndSeek& near = *Hunt().activeList[3];
    engine::Vector3 beside = At(near);
    // Half a unit more than `length` keeps the character off this picture, since a find would
    // spoil the wait for the arrow.
    beside.x += Hunt().length + 0.5f;
    MoveCharacterTo(beside);
    auto& pointer = *Hunt().pointerArrow;
    // Stops just short of maxTime to see the arrow still hidden; the 0.2 s that follow carry the
    // clock past it.
    ASSERT_TRUE(Await([&] { return Hunt().currentTime >= Hunt().maxTime - 0.1f; }, 2000));
    EXPECT_FALSE(pointer.arrow->activeSelf());
    Wait(0.2f);
    ASSERT_TRUE(pointer.arrow->activeSelf());
    // The pictures lie where the hunt drew them: another one may lie nearer than the one the
    // character stands beside.
    const ItemHideAndSeek* nearest = nullptr;
    for (const auto& item : Hunt().activeList)
        if (item && (!nearest || item->distance < nearest->distance)) nearest = item.get();
    ASSERT_NE(nearest, nullptr);
    EXPECT_LE(nearest->distance, near.distance);
    EXPECT_EQ(pointer.target.get(), nearest->transform());
}

// A sprite-sheet word shows the sheet's top-left quarter in the room and in the hint strip.
TEST_F(HideAndSeekTest, ASpriteSheetShowsItsTopLeftQuarter) {
    std::string words = Words(5);
    // Each `"}` closes a word's object, and its quote also ends the link, so the replacement
    // starts with a quote. The new text is 25 characters long; resuming 30 further on lands early
    // in the next object, or past the end after the last one, where find returns npos.
    for (std::size_t at = words.find("\"}"); at != std::string::npos; at = words.find("\"}", at + 30))
        words.replace(at, 2, R"(","is_Sprite_Sheet":true})");
    wordReplies = {words};
    StartHunt(5);
    const ItemHideAndSeek& spot = *Hunt().activeList[0];
    const engine::Rect frame = spot.spr->sprite()->rect();
    EXPECT_EQ(frame.width, 4.0f); // the loopback picture is 8 x 4
    EXPECT_EQ(frame.height, 2.0f);
    // Relies on the hint strip and `activeList` keeping the same order, so that index 0 is the
    // same word in both.
    const auto* hint = Hunt().hintList[0]->GetComponent<HideAndSeek::HintData>();
    EXPECT_EQ(hint->imag->sprite(), spot.spr->sprite());
}

TEST_F(HideAndSeekTest, WithoutWordsTheHuntEndsAndTheDayStaysOpen) {
    wordReplies = {"[]"};
    Open(SceneName::ZereZore3V);
    Tap(*Panel().playButton->gameObject());
    // Waiting for the second request comes first, because a hint panel that has not opened yet
    // would pass for one that has closed.
    ASSERT_TRUE(Await([&] { return WordRequestsSeen() >= 2u; }, 2000));
    // The hint panel opened with the first request; the empty second answer closes it.
    ASSERT_TRUE(Await([&] { return !Hunt().hintPanel->activeSelf(); }, 2000));
    EXPECT_TRUE(Hunt().activeList.empty());
    EXPECT_FALSE(Hunt().hintPanel->activeSelf());
    // With isPlay still false, the same day's record keeps offering the button, as in the
    // StartedToday case.
    EXPECT_FALSE(Record()->isPlay);
}

} // namespace
