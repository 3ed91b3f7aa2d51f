#include "tests/activities/cards/whackamole/WhackAMoleFixture.h"

#include "activities/cards/whackamole/WhackAMoleBonusPanelController.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"
#include "learning/DailyLessonDataManager.h"
#include "tests/support/LogCapture.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cards_testing::WhackAMoleFixture;

class WhackAMolePlayTest : public WhackAMoleFixture {
protected:
    // Taps the next gem mole as soon as it rises and waits for its gem to land on the counter.
    void WinGem() {
        Hole* hole = AwaitUpMole(true);
        if (Manager().current_level <= 2) {
            EXPECT_EQ(UpMole(false), nullptr) << "levels 1 and 2 bring gem moles only";
        }
        ASSERT_NE(hole, nullptr);
        const int parts = Counter().GemPart();
        const int gems = Manager().current_gem_collect;
        TapMole(*hole);
        ASSERT_TRUE(Await([&] { return Counter().GemPart() != parts || Manager().current_gem_collect != gems; }));
        Wait(0.1f); // the part pops in within 0.05 s
    }

    static bool MusicPlaying(const std::string& clip) {
        for (const auto& player : SoundManager::Instance()->musicList)
            if (player && player->clip && player->clip->name() == clip) return true;
        return false;
    }
    static bool SoundPlayed(const std::string& clip) {
        for (const auto& player : SoundManager::Instance()->soundList)
            if (player && player->clip && player->clip->name() == clip) return true;
        return false;
    }
    static std::string Digit() {
        const auto& image = Manager().countdown_Image;
        return image->gameObject()->activeSelf() && image->sprite() ? image->sprite()->name() : "";
    }
};

// A game from its lesson, played by taps to its end: level 1 takes its default
// goal of 3 gem moles, the second content level's goal of 0 passes at the first
// gem, level 3 falls back to the default goal and music and keeps level 2's
// background; the clock's digits show from 9 s left; at the end the one gem
// completed is credited once and the lesson moves on.
TEST_F(WhackAMolePlayTest, PlayedFromItsLessonToTheEndOfTheClock) {
    OneGame(Set(Level(-1, "green.png") + "," + Level(0, "blue.png"),
                HoleLook("hole.png", "mouth.png") + "," + HoleLook("hole.png"),
                MoleOf(true, "cat.png", R"(,"tap_sound_uri":")" + Media("cat.wav") + "\"") + "," +
                    MoleOf(false, "dog.png")));
    StartGame();
    // The holes of level 1 (slots 6 and 7) open 0.25 s apart while the introduction waits for them.
    std::vector<double> opened;
    ASSERT_TRUE(Await([&] {
        for (std::size_t i = opened.size(); i < Manager().mole_list.size(); ++i)
            if (Manager().mole_list[i]->m_Animator->GetBool("isShow")) opened.push_back(engine::Time::timeAsDouble());
            else break;
        return Manager().isStart;
    }));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NEAR(opened[1] - opened[0], 0.25, 0.03);
    EXPECT_EQ(RequestsTo("GET", "/media/hole.png"), 1u) << "one picture link for two holes";
    EXPECT_EQ(Manager().current_level_mole_pass, 3);
    EXPECT_EQ(Manager().mainBackground->sprite(), Manager().imageDict.at(Media("green.png")));

    // The first gem mole is tapped while it rises: it stops out of sight and its gem flies.
    Hole* rising = AwaitUpMole(true);
    ASSERT_NE(rising, nullptr);
    Step(5);
    ASSERT_GT(MoleY(*rising), rising->mole_hide_position.y);
    ASSERT_LT(MoleY(*rising), rising->mole_middle_position.y) << "still rising";
    TapMole(*rising);
    EXPECT_EQ(MoleY(*rising), rising->mole_hide_position.y);
    EXPECT_TRUE(rising->gem_Transform->gameObject()->activeSelf());
    const engine::Vector3 start = rising->gem_Transform->position();
    Wait(0.25f);
    EXPECT_NE(rising->gem_Transform->position(), start) << "the gem flies";
    ASSERT_TRUE(Await([&] { return Counter().GemPart() == 1; }));
    EXPECT_FALSE(rising->gem_Transform->gameObject()->activeSelf());
    EXPECT_EQ(MoleY(*rising), rising->mole_hide_position.y) << "a tapped mole moves no more";

    // The finger shows on the rising moles until three taps.
    Hole* second = AwaitUpMole(true);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Await([&] { return second->fingerObj->activeSelf(); }));
    TapMole(*second);
    ASSERT_TRUE(Await([&] { return Counter().GemPart() == 2; }));
    EXPECT_EQ(Manager().current_level, 1);
    WinGem(); // the third part completes a gem and the third gem mole passes level 1
    EXPECT_EQ(Counter().GemPart(), 0);
    EXPECT_EQ(Manager().current_gem_collect, 1);
    EXPECT_EQ(Counter().gem_Text->text(), "1");
    EXPECT_TRUE(SoundPlayed("gems"));
    for (const auto& part : Counter().gems) EXPECT_EQ(part->localScale().x, 0.0f);

    // Level 2: its content goal of 0 passes at the first gem; slots 4 and 5 open.
    EXPECT_EQ(Manager().current_level, 2);
    EXPECT_EQ(Manager().current_level_mole_pass, 0);
    EXPECT_EQ(Manager().mole_list.size(), 4u);
    EXPECT_EQ(Manager().mainBackground->sprite(), Manager().imageDict.at(Media("blue.png")));
    Hole* late = AwaitUpMole(true);
    ASSERT_NE(late, nullptr);
    ASSERT_TRUE(Await([&] { return !late->fingerObj->activeSelf() && MoleY(*late) == late->mole_show_position.y; }));
    EXPECT_FALSE(late->fingerObj->activeSelf()) << "no finger after three taps";
    TapMole(*late);
    ASSERT_TRUE(Await([] { return Manager().current_level == 3; }));

    // Level 3: the default goal and music; level 2's background stays; normal moles come.
    EXPECT_EQ(Manager().current_level_mole_pass, 11);
    EXPECT_EQ(Manager().mole_list.size(), 8u);
    EXPECT_TRUE(MusicPlaying("whackamole_bgm"));
    EXPECT_EQ(Manager().mainBackground->sprite(), Manager().imageDict.at(Media("blue.png")));
    Hole* normal = AwaitUpMole(false);
    ASSERT_NE(normal, nullptr);
    TapMole(*normal);
    EXPECT_EQ(Manager().current_mole_collect, 0) << "a normal mole counts nothing";
    // Its hit animation (0.6 s) ends with "hit", which frees the hole after the 1 s cooldown.
    Wait(1.5f);
    EXPECT_TRUE(normal->isOut());
    ASSERT_TRUE(Await([&] { return !normal->isOut(); }, 10));

    // The countdown digits: none with 14 s left, 9 at 9.5 s, 0 at 0.4 s; the badge hides meanwhile.
    ASSERT_TRUE(Await([] { return Manager().timer >= 46.0f; }));
    EXPECT_EQ(Digit(), "");
    EXPECT_TRUE(Manager().level_Container->activeSelf());
    ASSERT_TRUE(Await([] { return Manager().timer >= 50.5f; }));
    EXPECT_EQ(Digit(), "9");
    EXPECT_FALSE(Manager().level_Container->activeSelf());
    ASSERT_TRUE(Await([] { return Manager().timer >= 59.6f; }));
    EXPECT_EQ(Digit(), "0");

    // The end: the holes close, the panel shows the gem, the jewel is credited once, the lesson goes on.
    ASSERT_TRUE(Await([] { return Manager().isEnd; }));
    for (const auto& hole : Manager().mole_list) EXPECT_FALSE(hole->m_Animator->GetBool("isShow"));
    ASSERT_TRUE(Await([] { return Manager().bonus_WhackAMoleBonusPanelController->isShow; }));
    EXPECT_EQ(Manager().bonus_WhackAMoleBonusPanelController->bonus_end_Text->text(), "1");
    EXPECT_EQ(RequestsTo("POST", "/api/reward/child"), 0u);
    ASSERT_TRUE(Await([&] { return ended == 1; }));
    ASSERT_EQ(RequestsTo("POST", "/api/reward/child"), 1u);
    for (const auto& request : server.Requests()) {
        if (request.path != "/api/reward/child" || request.method != "POST") continue;
        EXPECT_NE(request.body.find(R"({"name":"jewel","amount":1})"), std::string::npos) << request.body;
    }
    Settle();
    EXPECT_EQ(RequestsTo("POST", "/api/reward/child"), 1u);
    EXPECT_EQ(ended, 1);
}

} // namespace
