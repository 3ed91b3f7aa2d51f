/*
 * Checks three small parts of the loading screen: a rocket that puffs smoke from a pool, a
 * component that picks a random animator controller, and one that takes a sprite from an atlas.
 * The rocket tests depend on timing, with a plain step of 0.02 s against a puff life of two
 * seconds. A puff is therefore followed from creation through fading and idling to reuse. The
 * other two tests set up their component first and then enable or step it.
 */
#include "backend/scenes/LoadingRocket.h"
#include "backend/scenes/RandomAnimator.h"
#include "backend/scenes/SpriteAtlasScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using engine::GameObject;
using Smoke = LoadingRocket::SmokeBehaviour;

class LoadingRocketTest : public testing_support::EngineFixture {
protected:
    LoadingRocketTest() {
        GameObject* obj = GameObject::CreateWith<engine::RectTransform>("Rocket");
        rocket = obj->AddComponent<LoadingRocket>();
        GameObject* nozzle = GameObject::CreateWith<engine::RectTransform>("Nozzle");
        nozzle->transform()->SetParent(obj->transform());
        nozzle->transform()->position({10, 20, 0});
        rocket->target = static_cast<engine::RectTransform*>(nozzle->transform());
        // Puffs are placed under this parent. Making it the rocket itself lets the tests find them
        // among the rocket's children.
        rocket->parent = obj->transform();
        // The factory builds a fresh puff each time the rocket has no idle one to reuse.
        rocket->smokePf = engine::ObjectTemplate("Smoke", [] {
            GameObject* puff = GameObject::CreateWith<engine::RectTransform>("Smoke");
            puff->AddComponent<engine::Image>();
            return puff;
        });
        Step();
    }

    // Sends events half a second apart and returns the puff that each one made. The last child is
    // the newest puff only while the pool is empty, so count must stay small enough that no puff
    // finishes in between.
    std::vector<Smoke*> Fire(int count) {
        std::vector<Smoke*> made;
        for (int i = 0; i < count; ++i) {
            rocket->OnEventTrigger();
            made.push_back(Puffs().back());
            Step(25);  // 0.5 s apart
        }
        return made;
    }
    // Passing true includes inactive objects, so idle puffs are counted along with those in
    // flight.
    std::vector<Smoke*> Puffs() const { return rocket->GetComponentsInChildren<Smoke>(true); }
    std::vector<Smoke*> Pool() const {
        std::vector<Smoke*> pool;
        for (const auto& p : rocket->poolList) pool.push_back(p.get());
        return pool;
    }

    LoadingRocket* rocket = nullptr;
};

TEST_F(LoadingRocketTest, PuffsShrinkAndFadeForTwoSecondsThenWaitInThePoolOldestFirst) {
    std::vector<Smoke*> made = Fire(3);
    ASSERT_EQ(Puffs().size(), 3u) << "three events less than 2 s apart need three puffs";
    EXPECT_EQ(std::set<Smoke*>(made.begin(), made.end()).size(), 3u);
    // The last puff is 0.5 s into its two seconds here, so its scale and alpha must lie between
    // the end values.
    Smoke* last = made[2];
    EXPECT_TRUE(last->gameObject()->activeSelf());
    EXPECT_EQ(last->transform()->position(), (engine::Vector3{10, 20, 0}));
    EXPECT_LT(last->transform()->localScale().x, 1.0f);
    EXPECT_GT(last->transform()->localScale().x, 0.0f);
    EXPECT_LT(last->img->canvasRenderer()->GetAlpha(), 1.0f);

    // 100 steps are 2 s. Together with the 0.5 s already passed, even the last puff is beyond its
    // life.
    Step(100);
    EXPECT_EQ(Pool(), made) << "finished puffs are idle in the order they finished";
    for (Smoke* puff : made) EXPECT_FALSE(puff->gameObject()->activeSelf());

    rocket->OnEventTrigger();
    EXPECT_EQ(Puffs().size(), 3u);
    EXPECT_TRUE(made[0]->gameObject()->activeSelf()) << "the first puff that finished is reused";
    // No step follows the event, so the alpha must be back near 1 at once and not left at the
    // faded value.
    EXPECT_GT(made[0]->img->canvasRenderer()->GetAlpha(), 0.95f) << "its fade starts again from 1";
    EXPECT_EQ(Pool(), (std::vector<Smoke*>{made[1], made[2]}));
}

TEST_F(LoadingRocketTest, APuffDisabledMidwayGoesBackOnceAndIsReused) {
    Smoke* puff = Fire(1)[0];
    // Disabling the puff after 0.5 s ends its run early and must return it to the pool straight
    // away.
    puff->gameObject()->SetActive(false);
    EXPECT_EQ(Pool(), std::vector<Smoke*>{puff});
    // Waits 3 s, well past the puff's normal end, to show that the interrupted run does not put it
    // into the pool a second time.
    Step(150);
    EXPECT_EQ(Pool(), std::vector<Smoke*>{puff});
    rocket->OnEventTrigger();
    EXPECT_EQ(Puffs(), std::vector<Smoke*>{puff});
    EXPECT_TRUE(Pool().empty());
}

using LoadingWidgetsTest = testing_support::EngineFixture;

TEST_F(LoadingWidgetsTest, RandomAnimatorGivesAControllerOfItsListAtEachEnable) {
    auto a = std::make_shared<engine::AnimatorController>();
    auto b = std::make_shared<engine::AnimatorController>();
    GameObject* obj = GameObject::Create("Star");
    // The object is inactive while it is put together, so the first enable happens only after the
    // list is filled.
    obj->SetActive(false);
    auto* animator = obj->AddComponent<engine::Animator>();
    obj->AddComponent<RandomAnimator>()->animators = {a, b};
    // The choice is random, so the test repeats it and asks only that every result comes from the
    // list.
    for (int i = 0; i < 10; ++i) {
        obj->SetActive(true);
        auto chosen = animator->runtimeAnimatorController();
        EXPECT_TRUE(chosen == a || chosen == b);
        obj->SetActive(false);
    }
}

TEST_F(LoadingWidgetsTest, SpriteAtlasScriptSetsTheNamedSpriteOrKeepsTheOldOneAndDropsTheAtlas) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    auto atlas = std::make_shared<engine::SpriteAtlas>("Atlas");
    auto star = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    star->name("star");
    atlas->Add(star);

    for (const char* name : {"star", "moon"}) {
        GameObject* obj = GameObject::CreateWith<engine::RectTransform>(name);
        auto* image = obj->AddComponent<engine::Image>();
        auto* script = obj->AddComponent<SpriteAtlasScript>();
        script->atlas = atlas;
        script->sprite_name = name;
        Step();
        SCOPED_TRACE(name);
        // The atlas hands out a copy, whose name ends in (Clone). It has no moon, so that image
        // keeps what it had, which is no sprite.
        EXPECT_EQ(image->sprite() ? image->sprite()->name() : "", std::string(name) == "star" ? "star(Clone)" : "");
        EXPECT_EQ(script->atlas, nullptr);
    }
}

} // namespace
