/*
 * Checks in simulated frames that a tap locks a button for two seconds of scaled time, that
 * deactivating the object ends the lock early, and that an ID component generates an ID only where
 * none was given. The first fixture builds one button with its DelayButton, and its tests tap it
 * and then step time in 0.1 s frames. The ID test needs no canvas; it reads the captured log to
 * tell whether an ID was generated.
 */
#include "engine/ui/Button.h"
#include "foundation/ui/DelayButton.h"
#include "foundation/ui/UniqueID.h"
#include "tests/engine/ui/EventSystemFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using engine::Vector2;

class DelayButtonTest : public testing_support::EventSystemFixture {
protected:
    DelayButtonTest() {
        rt = MakeTarget("Button", nullptr, {500, 300}, {200, 100});
        button = Add<engine::Button>(rt);
        Add<DelayButton>(rt);
        Step();
    }
    void Tap() {
        Press({500, 300});
        Release();
    }
    // Steps whole seconds of scaled time in 0.1 s frames.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    engine::RectTransform* rt = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(DelayButtonTest, ATapLocksTheButtonForTheDelay) {
    Tap();
    EXPECT_FALSE(button->interactable());
    // 1.8 s is 18 frames and the 0.2 s below is two more, so the button is seen still locked
    // shortly before the two seconds are up and free once they have passed.
    Wait(1.8f);
    EXPECT_FALSE(button->interactable());
    Wait(0.2f);
    EXPECT_TRUE(button->interactable());
}

TEST_F(DelayButtonTest, DisablingCancelsThePendingUnlockAndEnablingUnlocksAtOnce) {
    Tap();
    Wait(1.0f);
    // The first lock has about a second left here. Reactivation must unlock at once, not carry on
    // with the old wait.
    rt->gameObject()->SetActive(false);
    Wait(0.5f);
    rt->gameObject()->SetActive(true);
    EXPECT_TRUE(button->interactable());
    Tap();  // a new lock of two seconds
    Wait(1.0f);  // past the moment the first lock would have ended
    EXPECT_FALSE(button->interactable());
    Wait(1.0f);
    EXPECT_TRUE(button->interactable());
}

class UniqueIDTest : public testing_support::EngineFixture {};

TEST_F(UniqueIDTest, OnlyAnEmptyIdIsGeneratedAndLogged) {
    testing_support::LogCapture logs;
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    // On an active object the component would wake before its ID could be set, so the object stays
    // inactive until then.
    kept->SetActive(false);
    auto* keptId = kept->AddComponent<UniqueID>();
    keptId->m_ID = "from-the-scene";
    kept->SetActive(true);
    EXPECT_EQ(keptId->ID(), "from-the-scene");
    EXPECT_EQ(logs.Count(engine::LogType::Log), 0u);

    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<UniqueID>();
    const std::string id = fresh->ID();
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(id[i], '-');
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(id[i])) << id;
    }
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "Fresh has no ID, generating new one: " + id));

    fresh->RegenerateGUID();
    EXPECT_NE(fresh->ID(), id);
    EXPECT_EQ(fresh->ID().size(), 36u);
    // Still one line: regenerating on request replaces the ID without logging.
    EXPECT_EQ(logs.Count(engine::LogType::Log), 1u);
}

} // namespace
