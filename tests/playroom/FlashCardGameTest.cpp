#include "playroom/games/FlashCardGameManager.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using FlashCardGame::GameManager;

class FlashCardGameTest : public testing_support::EngineFixture {};

// The canvas holds the game's manager; its done button ends the game once with the cards seen,
// and a later end calls nobody.
TEST_F(FlashCardGameTest, TheDoneButtonEndsTheGameOnceWithTheCardsSeen) {
    engine::GameObject* canvas = engine::Object::Instantiate(GameManager::Template());
    auto* manager = canvas->GetComponentInChildren<Zerezore3V::PlayroomMiniGame>(true);
    ASSERT_NE(manager, nullptr);
    std::vector<int> scores;
    manager->Init([&](int score) { scores.push_back(score); });
    engine::GameObject* done = engine::GameObject::Find("DoneButton");
    ASSERT_NE(done, nullptr);
    done->GetComponent<engine::Button>()->onClick().Invoke();
    static_cast<GameManager*>(manager)->Finish(5);
    EXPECT_EQ(scores, std::vector<int>{1});
}

} // namespace
