/*
 * Puts a cooking set together as JSON text, opens the game on it and plays it through finger
 * input. The set has to be in place before the scene opens, because opening starts the lesson from
 * `gameData` and `games`. The helpers after that look the running manager up anew at each call and
 * read the table and the microwave from its object tree, so they need an open kitchen.
 */
#include "tests/games/maze/cooking/CookingFixture.h"
#include "tests/activities/frame/FingerTap.h"

#include "games/maze/cooking/CookingDrag.h"

#include "app/ScreenPoints.h"
#include "backend/startup/GameConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace cooking_testing {

CookingFixture::CookingFixture() {
    gameType = "COOKING_GAME";
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("COOKING_GAME",
                                                                    SceneConfig{"COOKING_GAME", {"CookingGame"}, ""});
}

// The word is pasted in unescaped, so a quote or backslash in it would break the JSON.
std::string CookingFixture::Item(const std::string& word) const {
    return R"({"word":")" + word + R"(","image_uri":")" + Media(word + ".png") + R"("})";
}

// The comma is written only once `words` has text: bread and egg give "bread","egg", and an empty
// list gives [].
std::string CookingFixture::Recipe(const std::vector<std::string>& ingredients, const std::string& dish) const {
    std::string words;
    for (const std::string& word : ingredients) words += (words.empty() ? "\"" : ",\"") + word + "\"";
    return R"({"ingredient_items":[)" + words + R"(],"product_infos":)" + Item(dish) + "}";
}

// `extra` lands right after the bracket closing the recipes, so it must bring its own leading
// comma.
void CookingFixture::PlaySet(const std::string& items, const std::string& recipes, const std::string& extra) {
    games["kitchen"] = R"({"bg_uri":")" + Media("wall.png") + R"(","table_uri":")" + Media("table.png") +
                       R"(","item_infos":[)" + items + R"(],"recipe_infos":[)" + recipes + "]" + extra + "}";
    gameData = R"([{"game_type":"COOKING_GAME","game_id":"kitchen","ending_effect":true,"sub_id_list":["kitchen"]}])";
}

void CookingFixture::Breakfast() {
    PlaySet(Item("bread") + "," + Item("egg") + "," + Item("apple") + "," + Item("milk"),
            Recipe({"bread", "egg"}, "sandwich") + "," + Recipe({"apple", "milk", "egg"}, "pie"));
}

CookingGame::CookingGameManager& CookingFixture::Manager() {
    return *engine::Object::FindObjectOfType<CookingGame::CookingGameManager>();
}

void CookingFixture::AwaitKitchen() {
    StartGame<CookingGame::CookingGameManager>();
    // A fatal assertion leaves only the function it stands in, so a failed start must be caught
    // here before Manager() is dereferenced.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([] { return Manager().isStart; }));
}

engine::GameObject& CookingFixture::OnTable(const std::string& word) {
    engine::Transform* table = Manager().groupItems.get();
    for (int i = 0; i < table->childCount(); ++i) {
        engine::Transform* slot = table->GetChild(i);
        // A slot may be empty; the count is tested first so that GetChild(0) is asked only of a
        // filled one.
        if (slot->childCount() > 0 && slot->GetChild(0)->gameObject()->name() == word)
            return *slot->GetChild(0)->gameObject();
    }
    // This failure does not stop the test; the table itself is returned because a reference needs
    // some object.
    ADD_FAILURE() << "no " << word << " on the table";
    return *table->gameObject();
}

void CookingFixture::DragOnto(engine::GameObject& object, engine::GameObject& target) {
    // Both centres are taken before the finger goes down, as the drag may move the object.
    const auto from = vorlex::CentreOnScreen(object);
    const auto to = vorlex::CentreOnScreen(target);
    ASSERT_TRUE(from && to);
    cards_testing::FingerDrag(*from, *to, [this] { Step(); });
}

int CookingFixture::InMicrowave(const std::string& word) {
    int count = 0;
    engine::Transform* inside = Manager().itemInMicrowave.get();
    for (int i = 0; i < inside->childCount(); ++i) {
        auto* drag = inside->GetChild(i)->gameObject()->GetComponent<CookingGame::Drag>();
        count += drag && drag->word == word ? 1 : 0;
    }
    return count;
}

void CookingFixture::CookAndWait() {
    Tap(*Manager().startCookingButton->gameObject());
    // The four phases are waited out in one go, with 0.1 s to spare.
    Wait(CookingGame::CookingGameManager::kBeforeWorking + CookingGame::CookingGameManager::kWorking +
         CookingGame::CookingGameManager::kBeforeBack + CookingGame::CookingGameManager::kBack + 0.1f);
}

} // namespace cooking_testing
