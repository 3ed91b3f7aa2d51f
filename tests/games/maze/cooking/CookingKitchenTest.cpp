#include "tests/games/maze/cooking/CookingFixture.h"

#include "games/maze/cooking/CookingDrag.h"
#include "games/maze/cooking/CookingGameManager.h"
#include "games/maze/cooking/CookingTutorial.h"

#include "app/ScreenPoints.h"
#include "foundation/sound/Audio.h"
#include "tests/activities/frame/FingerTap.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using cooking_testing::CookingFixture;
using CookingGame::Drag;
using CookingGame::Tutorial;

// bread with its own drag picture and sound, egg spoken from its text; a sandwich of the two.
class CookingKitchenTest : public CookingFixture {
protected:
    void Sandwich() {
        PlaySet(R"({"word":"bread","image_uri":")" + Media("bread.png") + R"(","image_obj_uri":")" +
                    Media("bread-held.png") + R"(","sound_uri":")" + Media("bread.wav") + R"("},)" +
                    R"({"word":"egg","image_uri":")" + Media("egg.png") + R"(","tts_message":"An egg"})",
                Recipe({"bread", "egg"}, "sandwich"));
    }

    static engine::GameObject& Microwave() { return *engine::GameObject::Find("Microwave"); }
    static engine::GameObject* Tick(const std::string& word) {
        engine::Transform* card = Manager().Card(Manager().round)->transform();
        for (int i = 0; i < card->childCount(); ++i)
            if (card->GetChild(i)->gameObject()->name() == word) return card->GetChild(i)->GetChild(0)->gameObject();
        return nullptr;
    }
    static bool BinOpen() { return Manager().binList[1]->activeSelf() && !Manager().binList[0]->activeSelf(); }
    static bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        for (auto* source : engine::Object::FindObjectsOfType<engine::AudioSource>())
            if (source->clip() == clip && source->isPlaying()) return true;
        return false;
    }
    static bool PoppedUp(const std::string& word) {
        for (auto* text : engine::Object::FindObjectsOfType<engine::Text>())
            if (text->text() == word) return true;
        return false;
    }

    static void Touch(engine::Vector2 at, engine::TouchPhase phase) {
        engine::Touch finger;
        finger.position = at;
        finger.phase = phase;
        engine::Input::SetTouches({finger});
    }
};

// Held 61, 100 or 149 units from the bin an item opens it; at 40 or 200 the closed bin shows,
// and let go, the bin closes again. The rule's own ends: 60 and 150 open, 59.9 and 150.1 not.
TEST_F(CookingKitchenTest, TheBinOpensForAnItemHeldSixtyToOneHundredFiftyUnitsAway) {
    for (auto [distance, open] : {std::pair{59.9f, false}, {60.0f, true}, {150.0f, true}, {150.1f, false}})
        EXPECT_EQ(Drag::BinOpens(distance), open) << distance;
    Sandwich();
    AwaitKitchen();
    engine::Vector2 finger = *vorlex::CentreOnScreen(OnTable("egg"));
    Touch(finger, engine::TouchPhase::Began);
    Step();
    for (int i = 0; i < 4; ++i) {
        finger.y += 20.0f;
        Touch(finger, engine::TouchPhase::Moved);
        Step();
    }
    ASSERT_EQ(Manager().dragGroup->childCount(), 1) << "the egg is held";
    auto* held = Manager().dragGroup->GetChild(0)->GetComponent<engine::RectTransform>();
    const float scale = held->GetComponentInParent<engine::Canvas>()->scaleFactor();
    const engine::Vector3 bin3 =
        held->parent()->InverseTransformPoint(engine::GameObject::FindWithTag("Bin")->transform()->position());
    const engine::Vector2 bin{bin3.x, bin3.y};
    for (auto [distance, open] :
         {std::pair{40.0f, false}, {61.0f, true}, {149.0f, true}, {200.0f, false}, {100.0f, true}}) {
        const engine::Vector2 wanted = bin + engine::Vector2{-distance, 0.0f};
        finger += (wanted - held->anchoredPosition()) * scale;
        Touch(finger, engine::TouchPhase::Moved);
        Step();
        EXPECT_NEAR(engine::Vector2::Distance(held->anchoredPosition(), bin), distance, 0.5f);
        EXPECT_EQ(BinOpen(), open) << distance;
    }
    Touch(finger, engine::TouchPhase::Ended);
    Step();
    engine::Input::SetTouches({});
    Step();
    EXPECT_FALSE(BinOpen());
}

// A dropped item is half see-through, ticks its word on the card and pops its word up; bread
// plays its own sound, egg speaks its text. Bread takes its drag picture while held; egg, taken
// out again, loses its tick.
TEST_F(CookingKitchenTest, ADropTicksThePicturePopsTheWordUpAndSaysIt) {
    testing_support::LogCapture logs;
    Sandwich();
    AwaitKitchen();
    CookingGame::CookingGameManager& manager = Manager();
    ASSERT_EQ(manager.spriteItemsObjDict.count("bread"), 1u);
    ASSERT_EQ(manager.itemSfxDict.count("bread"), 1u);
    EXPECT_EQ(manager.itemTTsDict.at("egg"), "An egg");
    EXPECT_FALSE(Tick("bread")->activeSelf());
    DragOnto(OnTable("bread"), Microwave());
    ASSERT_EQ(InMicrowave("bread"), 1);
    auto* bread = manager.itemInMicrowave->GetChild(0)->GetComponent<Drag>();
    EXPECT_EQ(bread->image->sprite(), manager.spriteItemsObjDict.at("bread"));
    EXPECT_FLOAT_EQ(bread->canvasGroup->alpha(), CookingGame::CookingGameManager::kDropAlpha);
    EXPECT_TRUE(Tick("bread")->activeSelf());
    EXPECT_FALSE(Tick("egg")->activeSelf());
    EXPECT_TRUE(PoppedUp("bread"));
    EXPECT_TRUE(Playing(manager.itemSfxDict.at("bread")));
    EXPECT_FALSE(logs.Contains("[TTS] Speak"));
    DragOnto(OnTable("egg"), Microwave());
    EXPECT_TRUE(Tick("egg")->activeSelf());
    ASSERT_TRUE(Await([&] { return logs.Contains("[TTS] Speak 'An egg'"); }));
    // The egg, on top, dragged out of the microwave and let go over the table.
    DragOnto(*manager.itemInMicrowave->GetChild(1)->gameObject(), OnTable("bread"));
    Step();
    EXPECT_EQ(InMicrowave("egg"), 0);
    EXPECT_FALSE(Tick("egg")->activeSelf());
    EXPECT_TRUE(Tick("bread")->activeSelf());
}

// The start hint shows three seconds; every 8 s of filling the finger glides to the microwave
// in a second and goes back; a full microwave stops the clock and points at the cook button,
// cooking hides that, the microwave back points at the mascot, and picking the dish up hides it.
TEST_F(CookingKitchenTest, TheGuideFingersFollowTheKitchen) {
    Sandwich();
    AwaitKitchen();
    Tutorial& tutorial = *Manager().tutorial;
    EXPECT_TRUE(tutorial.finger0->activeSelf());
    Wait(Tutorial::kHintSeconds + 0.05f);
    EXPECT_FALSE(tutorial.finger0->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return tutorial.finger1->gameObject()->activeSelf(); }, 400));
    Wait(Tutorial::kGlideSeconds + 0.1f);
    EXPECT_NEAR(engine::Vector2::Distance(tutorial.finger1->anchoredPosition(), tutorial.target->anchoredPosition()),
                0.0f, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return !tutorial.finger1->gameObject()->activeSelf(); }, 40));
    EXPECT_EQ(tutorial.finger1->anchoredPosition(), Tutorial::kRest);
    DragOnto(OnTable("bread"), Microwave());
    DragOnto(OnTable("egg"), Microwave());
    ASSERT_TRUE(Manager().isFully);
    EXPECT_TRUE(tutorial.finger2->activeSelf());
    const float timer = Manager().timer;
    Wait(CookingGame::CookingGameManager::kShrinkSeconds);
    EXPECT_FLOAT_EQ(Manager().timer, timer) << "the clock stops while the microwave is full";
    CookAndWait();
    EXPECT_FALSE(tutorial.finger2->activeSelf());
    EXPECT_TRUE(tutorial.finger3->activeSelf());
    engine::GameObject& dish = *Manager().itemInMicrowave->GetChild(0)->gameObject();
    DragOnto(dish, *engine::GameObject::Find("DropCharacter"));
    EXPECT_FALSE(tutorial.finger3->activeSelf());
}

} // namespace

namespace {

using cooking_testing::CookingFixture;

class CookingTimelineTest : public CookingFixture {
protected:
    static bool In(const engine::Ref<engine::Animator>& animator, const char* state) {
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static engine::Ref<engine::Animator> Mascot() {
        return Manager().character ? Manager().character->GetComponent<engine::Animator>() : nullptr;
    }
    static const Audio* Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        for (auto* audio : engine::Object::FindObjectsOfType<Audio>())
            if (audio->clip == clip && audio->GetComponent<engine::AudioSource>()->isPlaying()) return audio;
        return nullptr;
    }
    static engine::GameObject& Zone(const char* name) { return *engine::GameObject::Find(name); }
};

// The music's volume is bgm_volume read as a number, 1 when it is none.
TEST(CookingDataTest, AMusicVolumeThatIsNoNumberPlaysAtOne) {
    for (auto [text, volume] : {std::pair{"0.5", 0.5f}, {"1", 1.0f}, {"loud", 1.0f}, {"", 1.0f}}) {
        CookingGame::CookingGameData set;
        set.bgm_volume = text;
        EXPECT_FLOAT_EQ(set.MusicVolume(), volume) << text;
    }
}

// The built-in mascot "Pira(Clone)" with its "Character"; the music loops at the set's volume;
// the shown card plays "RecipeAnim". Cooking: 1.5 s on the microwave moves with its glow, smoke
// and working sound; 6 s later the dish comes with its sparkle and the finish sound, the glow
// gone; 2 s later the microwave goes back, and a second later the dish may be served. Picked up
// the mascot gapes, fed it chews, the card shrinks away, and the last dish makes it celebrate.
TEST_F(CookingTimelineTest, TheKitchenCooksOnItsTimeline) {
    PlaySet(Item("egg"), Recipe({"egg"}, "omelette"),
            R"(,"bgm_uri":")" + Media("tune.wav") + R"(","bgm_volume":"0.5")");
    AwaitKitchen();
    CookingGame::CookingGameManager& manager = Manager();
    ASSERT_TRUE(manager.characterPos);
    EXPECT_EQ(manager.characterPos->name(), "Pira(Clone)");
    EXPECT_EQ(manager.characterPos->transform()->parent(), manager.parentCharacter.get());
    EXPECT_EQ(manager.character->name(), "Character");
    const Audio* music = Playing(manager.bgm);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    EXPECT_TRUE(In(manager.Card(0)->GetComponent<engine::Animator>(), "RecipeAnim"));

    DragOnto(OnTable("egg"), *engine::GameObject::Find("Microwave"));
    Tap(*manager.startCookingButton->gameObject());
    Wait(CookingGame::CookingGameManager::kBeforeWorking - 0.1f);
    EXPECT_FALSE(manager.alphaMicrowave->activeSelf());
    Wait(0.2f);
    EXPECT_TRUE(In(manager.microwaveAnim, "MicrowaveMove"));
    EXPECT_TRUE(manager.alphaMicrowave->activeSelf());
    EXPECT_TRUE(manager.particleFX->isPlaying());
    ASSERT_NE(Playing(manager.machineWorkingSFX), nullptr);
    EXPECT_TRUE(Playing(manager.machineWorkingSFX)->loop);
    Wait(CookingGame::CookingGameManager::kWorking - 0.2f);
    EXPECT_EQ(manager.itemInMicrowave->childCount(), 0);
    Wait(0.2f);
    ASSERT_EQ(manager.itemInMicrowave->childCount(), 1);
    EXPECT_TRUE(manager.itemInMicrowave->GetChild(0)->gameObject()->CompareTag("Item"));
    EXPECT_TRUE(manager.sparkle->isPlaying());
    EXPECT_FALSE(manager.alphaMicrowave->activeSelf());
    EXPECT_EQ(Playing(manager.machineWorkingSFX), nullptr);
    EXPECT_NE(Playing(manager.finishSFX), nullptr);
    EXPECT_TRUE(manager.blockOnMicrowave->activeSelf());
    Wait(CookingGame::CookingGameManager::kBeforeBack + 0.1f);
    EXPECT_TRUE(In(manager.microwaveAnim, "MicrowaveBack"));
    EXPECT_FALSE(manager.blockOnBin->activeSelf());
    Wait(CookingGame::CookingGameManager::kBack);
    EXPECT_TRUE(manager.blockOnBin->activeSelf());
    EXPECT_FALSE(manager.blockOnCharacter->activeSelf());

    engine::GameObject& dish = *manager.itemInMicrowave->GetChild(0)->gameObject();
    const auto from = vorlex::CentreOnScreen(dish);
    const auto to = vorlex::CentreOnScreen(Zone("DropCharacter"));
    ASSERT_TRUE(from && to);
    bool gaped = false;
    cards_testing::FingerDrag(*from, *to, [&] {
        Step();
        gaped = gaped || In(Mascot(), "gape");
    });
    EXPECT_TRUE(gaped);
    EXPECT_FALSE(manager.sparkle->isPlaying());
    EXPECT_TRUE(In(Mascot(), "celebrate")) << "the one dish was the last";
    auto* card = manager.Card(0)->GetComponent<engine::RectTransform>();
    Step(5);
    EXPECT_LT(card->localScale().x, 1.0f);
    Wait(CookingGame::CookingGameManager::kShrinkSeconds);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

// With an introduction clip the kitchen starts, and its music begins, once the clip has played.
TEST_F(CookingTimelineTest, TheIntroductionClipPlaysBeforeTheStart) {
    PlaySet(Item("egg"), Recipe({"egg"}, "omelette"),
            R"(,"music_intro_uri":")" + Media("intro.wav") + R"(","bgm_uri":")" + Media("tune.wav") + R"(")");
    StartGame<CookingGame::CookingGameManager>();
    ASSERT_TRUE(Await([] { return Manager().introVoice && Playing(Manager().introVoice); }));
    CookingGame::CookingGameManager& manager = Manager();
    EXPECT_FALSE(manager.isStart);
    EXPECT_EQ(Playing(manager.bgm), nullptr);
    Wait(manager.introVoice->length() - 0.1f);
    EXPECT_FALSE(manager.isStart);
    ASSERT_TRUE(RunUntil([&] { return manager.isStart; }, 10));
    EXPECT_NE(Playing(manager.bgm), nullptr);
    EXPECT_FALSE(manager.alphaIntroPanel->activeSelf());
}

// A failed dish scares the mascot when picked up and makes it angry when fed.
TEST_F(CookingTimelineTest, AFailedDishScaresTheMascotAndAngersIt) {
    PlaySet(Item("egg") + "," + Item("milk"), Recipe({"egg"}, "omelette"));
    AwaitKitchen();
    DragOnto(OnTable("milk"), *engine::GameObject::Find("Microwave"));
    CookAndWait();
    engine::GameObject& dish = *Manager().itemInMicrowave->GetChild(0)->gameObject();
    EXPECT_TRUE(dish.CompareTag("Trash"));
    EXPECT_FALSE(Manager().sparkle->isPlaying());
    const auto from = vorlex::CentreOnScreen(dish);
    const auto to = vorlex::CentreOnScreen(Zone("DropCharacter"));
    ASSERT_TRUE(from && to);
    bool scared = false;
    cards_testing::FingerDrag(*from, *to, [&] {
        Step();
        scared = scared || In(Mascot(), "scare");
    });
    EXPECT_TRUE(scared);
    EXPECT_TRUE(In(Mascot(), "angry"));
}

} // namespace
