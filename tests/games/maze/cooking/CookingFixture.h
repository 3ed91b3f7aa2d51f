#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/maze/cooking/CookingGameManager.h"

#include <string>
#include <vector>

namespace cooking_testing {

// The kitchen played from a lesson of the learning path against the loopback
// server: the lesson's one game is the set "kitchen" of `games`, whose
// pictures are made on request.
class CookingFixture : public cards_testing::FrameFixture {
protected:
    CookingFixture();

    // An item (or dish) of the word, its picture named after it.
    std::string Item(const std::string& word) const;
    // The set "kitchen" of the items and recipes (JSON lists without brackets) and further fields.
    void PlaySet(const std::string& items, const std::string& recipes, const std::string& extra = "");
    // A recipe of the ingredients making the dish.
    std::string Recipe(const std::vector<std::string>& ingredients, const std::string& dish) const;
    // bread, egg, apple and milk; a sandwich of bread and egg, then a pie of apple, milk and egg.
    void Breakfast();

    static CookingGame::CookingGameManager& Manager();
    // Opens the lesson and waits until the veil lifts.
    void AwaitKitchen();
    // The table item of the word.
    static engine::GameObject& OnTable(const std::string& word);
    // Drags the object onto the target's centre through the engine's input.
    void DragOnto(engine::GameObject& object, engine::GameObject& target);
    // The number of objects of the word lying in the microwave.
    static int InMicrowave(const std::string& word);
    // Presses the cook button and waits until the dish is ready to serve.
    void CookAndWait();
};

} // namespace cooking_testing
