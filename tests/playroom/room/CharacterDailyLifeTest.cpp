/*
 * Checks how a character's five needs drain, are stored in each edition, turn active, rise by
 * percentages and get uploaded. Two separate times drive the tests: the wall clock, moved only by
 * At, decides how far a value has drained, while the frames run by Step decide how long a need
 * stays active. Where given values are needed, they are stored first and the component is created
 * afterwards. The static percent calls work on the stored values and need no component.
 */
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/characters/NeedValue.h"

#include "backend/storage/ChildrenGameData.h"
#include "playroom/world/GameControllerSeam.h"
#include "tests/backend/RequestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using Zerezore3V::CharacterDailyLife;
using Zerezore3V::CharacterNeedProgress;
using Zerezore3V::HealthProgress;
using NeedType = CharacterDailyLife::NeedType;

constexpr std::int64_t kStart = 1'800'000'000'000; // the fixed clock's first instant, in ms

class CharacterDailyLifeTest : public backend_testing::RequestFixture {
protected:
    // Makes the clock equal to the timestamp written by Need, so a stored value has not drained
    // until a test moves the clock.
    CharacterDailyLifeTest() { At(0); }
    void TearDown() override {
        engine::Clock::Reset();
        RequestFixture::TearDown();
    }

    // The wall clock stands at kStart + ms.
    static void At(std::int64_t ms) {
        engine::Clock::Set(engine::DateTime::FromUnixTimeMilliseconds(kStart + ms), engine::TimeSpan());
    }
    // A need dated at kStart with 100 as its full value. The speed is in points per second,
    // negative for a drain; at 0 the value holds however far the clock moves.
    static HealthProgress Need(int value, int speed = 0) {
        return {._value = value, ._timestamp = std::to_string(kStart), ._valueMax = 100, ._fillSpeed = speed};
    }
    // Dovo's five needs stored at these values, not draining, where the edition keeps them:
    // the child's game data, or the needs' file in the school edition.
    void StoreDovo(const std::vector<int>& values) {
        CharacterNeedProgress state;
        for (int value : values) state.characters["Dovo"].push_back(Need(value));
        if (LocalDataPlayer::ActiveWexa()) {
            engine::Files::CreateFolder(SaveFile().parent_path());
            // A failed ASSERT returns from this helper only; the calling test runs on.
            ASSERT_TRUE(engine::Files::SaveText(SaveFile(), engine::JsonUtility::ToJson(state)));
        } else LocalDataPlayer::ChildrenGameData()->needProgress = state;
    }
    std::filesystem::path SaveFile() const { return dataPath() / "Resources/Save/CharacterDailyLife.json"; }
    // Dovo's needs component, after its first frame. Its needs do not drain.
    CharacterDailyLife* Dovo() {
        auto* life = engine::GameObject::Create("Dovo")->AddComponent<CharacterDailyLife>();
        life->charType = CharacterType::Dovo;
        for (auto& need : life->needDatas) need.valuePerSec = 0;
        Step();
        return life;
    }
    // Reads the stored need of the selected character; −1 means that nothing is stored for it.
    static float Percent(NeedType type) { return CharacterDailyLife::GetNeedPercent(type); }
};

// At −2 a second, 100 is down to 80 after 10 s; after 60 s it would be −20 and reads 0. Adding 130
// is cut to 100 and dates the need anew, so later draining counts from that instant.
TEST_F(CharacterDailyLifeTest, AValueDrainsWithTheClockAndIsClamped) {
    HealthProgress need = Need(100, -2);
    At(10'000);
    EXPECT_EQ(Zerezore3V::NeedValue::GetAmount(need), 80);
    At(60'000);
    EXPECT_EQ(Zerezore3V::NeedValue::GetAmount(need), 0);
    Zerezore3V::NeedValue::Add(need, 130);
    EXPECT_EQ(need._value, 100);
    EXPECT_EQ(need._timestamp, std::to_string(kStart + 60'000));
    // A timestamp that is no number reads as 0, although the stored value is 100.
    need._timestamp = "soon";
    EXPECT_EQ(Zerezore3V::NeedValue::GetAmount(need), 0);
}

TEST_F(CharacterDailyLifeTest, ANewCharacterStartsFullAndAShortEntryIsRebuiltFull) {
    LocalDataPlayer::ChildrenGameData()->needProgress.characters["Dovo"] = {Need(10), Need(20)};
    CharacterDailyLife* life = Dovo();
    ASSERT_EQ(life->healthProgresses().size(), 5u);
    for (const HealthProgress& need : LocalDataPlayer::ChildrenGameData()->needProgress.characters["Dovo"])
        EXPECT_EQ(need._value, 100);
    // Comparing addresses shows that the component works on the stored list itself and not on a
    // copy.
    EXPECT_EQ(&life->healthProgresses(), &LocalDataPlayer::ChildrenGameData()->needProgress.characters["Dovo"]);
}

TEST_F(CharacterDailyLifeTest, ALowNeedTurnsActiveAndIsReleasedTwentySecondsAfterItRose) {
    StoreDovo({100, 100, 100, 100, 100});
    auto& stored = LocalDataPlayer::ChildrenGameData()->needProgress.characters["Dovo"];
    // Losing 2 points a second, 41 reaches 40 after the 500 ms below. The limit is inclusive: 40
    // turns active, 41 does not.
    stored[1] = Need(41, -2);
    auto* life = engine::GameObject::Create("Dovo")->AddComponent<CharacterDailyLife>();
    Step();
    EXPECT_EQ(life->activeNeedIndex, -1) << "41 %";
    At(500);
    Step();
    EXPECT_EQ(life->activeNeedIndex, 1) << "40 %";
    life->AddPercent(NeedType::Hunger, 20);
    EXPECT_FLOAT_EQ(life->GetPercent(NeedType::Hunger), 60.0f);
    // At 0.02 s a frame, 990 frames make 19.8 s and 20 more make 20.2 s. The wall clock stays at
    // 500 ms meanwhile, so the need keeps its 60 and does not sink back to the limit.
    Step(990);
    EXPECT_EQ(life->activeNeedIndex, 1) << "held for 19.8 s above 40 %";
    Step(20);
    EXPECT_EQ(life->activeNeedIndex, -1) << "released after 20 s";
}

TEST_F(CharacterDailyLifeTest, OfTwoLowNeedsTheSecondReplacesTheFirstByADrawAndTheActiveOneIsKept) {
    int replaced = 0;
    for (int seed = 0; seed < 20; ++seed) {
        StoreDovo({100, 30, 100, 20, 100});
        // Seeded before the component exists, because the draw is made in the first frame, which
        // runs inside Dovo().
        engine::Random::InitState(seed);
        CharacterDailyLife* life = Dovo();
        const int first = life->activeNeedIndex;
        ASSERT_TRUE(first == 1 || first == 3) << first;
        replaced += first == 3;
        Step(10);
        EXPECT_EQ(life->activeNeedIndex, first) << "seed " << seed;
        engine::Object::DestroyImmediate(life->gameObject());
    }
    // Both outcomes must occur among the 20 seeds; always keeping need 1 would give 0, always
    // taking need 3 would give 20.
    EXPECT_GT(replaced, 0);
    EXPECT_LT(replaced, 20);
}

TEST_F(CharacterDailyLifeTest, ADisabledNeedReadsFullEveryFrameAndIsNeverActive) {
    // Need 2 is stored at 0, the lowest of all, and would turn active if it were not disabled.
    StoreDovo({100, 100, 0, 100, 100});
    auto* life = engine::GameObject::Create("Dovo")->AddComponent<CharacterDailyLife>();
    life->needDatas[2].disable = true;
    std::vector<float> energy;
    life->OnNeedProgress.Add(
        life, [&](const std::vector<NeedType>&, const std::vector<float>& percents) { energy.push_back(percents[2]); });
    Step(3);
    EXPECT_EQ(energy, (std::vector<float>{100.0f, 100.0f, 100.0f}));
    EXPECT_EQ(life->activeNeedIndex, -1);
}

TEST_F(CharacterDailyLifeTest, TheSelectedCharactersNeedIsRaisedByAPercentOfItsFullValue) {
    EXPECT_EQ(Percent(NeedType::Fun), -1.0f) << "nothing stored";
    CharacterDailyLife::AddNeedPercent(NeedType::Fun, 50);
    EXPECT_EQ(Percent(NeedType::Fun), -1.0f);
    for (const bool school : {false, true}) {
        SCOPED_TRACE(school ? "school edition" : "main edition");
        LocalDataPlayer::ActiveWexa(school);
        // 30 + 50 gives 80; 70 + 50 would be 120 and is cut to 100.
        for (const auto& [before, after] : {std::pair{30, 80}, std::pair{70, 100}}) {
            StoreDovo({0, 0, 0, before, 0});
            CharacterDailyLife::AddNeedPercent(NeedType::Fun, 50);
            EXPECT_EQ(Percent(NeedType::Fun), static_cast<float>(after));
        }
    }
    Step();
    // The loop ends in the school edition, where StoreDovo last wrote 70 to this file, so 100
    // shows that the raise was saved too.
    const auto text = engine::Files::ReadText(SaveFile());
    ASSERT_TRUE(text);
    const auto saved = engine::JsonUtility::FromJson<CharacterNeedProgress>(*text);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->characters.at("Dovo").at(3)._value, 100);
    Zerezore3V::GameControllerSeam::SelectedCharacterType = CharacterType::Pira;
    EXPECT_EQ(Percent(NeedType::Fun), -1.0f) << "nothing stored for Pira";
}

// 50 + 10 must read 60 from both the component and the store; a raise applied twice would show 70.
TEST_F(CharacterDailyLifeTest, AComponentsPercentChangesTheNeedOnceInBothEditions) {
    for (const bool school : {false, true}) {
        SCOPED_TRACE(school ? "school edition" : "main edition");
        LocalDataPlayer::ActiveWexa(school);
        StoreDovo({50, 50, 50, 50, 50});
        CharacterDailyLife* life = Dovo();
        life->AddPercent(NeedType::Hunger, 10);
        EXPECT_FLOAT_EQ(life->GetPercent(NeedType::Hunger), 60.0f);
        EXPECT_FLOAT_EQ(Percent(NeedType::Hunger), 60.0f) << "the stored value";
        engine::Object::DestroyImmediate(life->gameObject());
    }
}

TEST_F(CharacterDailyLifeTest, TheChildsGameDataIsUploadedOncePerVisit) {
    server.On("POST", "/api/childgamedata", testing_support::Reply(200, "{}"));
    Net();
    StoreDovo({100, 100, 100, 100, 100});
    CharacterDailyLife* dovo = Dovo();
    auto* pira = engine::GameObject::Create("Pira")->AddComponent<CharacterDailyLife>();
    pira->charType = CharacterType::Pira;
    Step();
    engine::Object::Destroy(dovo->gameObject());
    engine::Object::Destroy(pira->gameObject());
    Step();
    // A later request marks the end of what the destructions sent.
    server.On("GET", "/api/childgamedata", testing_support::Reply(200, "{}"));
    Net().GetChildGameData({});
    const auto Uploads = [this] {
        std::vector<testing_support::RecordedRequest> posts;
        for (const auto& request : backend_testing::RequestsOn(server, "/api/childgamedata"))
            if (request.method == "POST") posts.push_back(request);
        return posts;
    };
    ASSERT_TRUE(Await([&] {
        // Listed before the uploads are counted, so an upload arriving in between can only prolong
        // the wait. It ends once there is an upload and also a request that is no POST, the GET
        // above.
        const auto requests = backend_testing::RequestsOn(server, "/api/childgamedata");
        return !Uploads().empty() && requests.size() > Uploads().size();
    }));
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    // The test stored needs for Dovo alone, so Pira's name shows that the upload includes what her
    // component added.
    EXPECT_NE(uploads[0].body.find("\"Pira\""), std::string::npos) << uploads[0].body;
}

} // namespace
