#include "playroom/games/frame/ButtonManager.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ButtonManagerTest : public testing_support::EngineFixture {};

// The skill button's own image goes grey and back to white.
TEST_F(ButtonManagerTest, DisableGreysTheImageAndEnableWhitensIt) {
    engine::GameObject* button = engine::GameObject::Create("Skill");
    auto* image = button->AddComponent<engine::Image>();
    auto* manager = button->AddComponent<ButtonManager>();
    manager->BtnDisable();
    EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    manager->BtnEnable();
    EXPECT_EQ(image->color(), engine::Color::white());
}

// The amount label counts down and up by one, through zero; a label that is no number counts from 0.
TEST_F(ButtonManagerTest, TheAmountLabelCountsByOne) {
    auto* label = engine::GameObject::Create("Amount")->AddComponent<engine::Text>();
    struct Case {
        std::string shown;
        bool increase;
        std::string after;
    };
    for (const Case& c : {Case{"3", false, "2"}, Case{"0", false, "-1"}, Case{"1", false, "0"}, Case{"9", true, "10"},
                          Case{"-1", true, "0"}, Case{"", true, "1"}}) {
        label->text(c.shown);
        if (c.increase) ButtonManager::AmountIncrease(label);
        else ButtonManager::AmountDecrease(label);
        EXPECT_EQ(label->text(), c.after) << c.shown;
    }
}

} // namespace
