/*
 * Writes a shop set and the game list naming it as JSON, starts the game on them and plays it by
 * sending touches computed from world points. PlaySet has to come before OpenShop, which starts
 * the game and waits for the first order. The drags and counts come after that, since they look
 * the manager up in the scene at each call and keep no pointer to it.
 */
#include "tests/games/maze/shop/ShopFixture.h"

#include "backend/startup/GameConfig.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

namespace shop_testing {
namespace {

constexpr int kMoves = 6;
constexpr int kHeldFrames = 3;

} // namespace

ShopFixture::ShopFixture() {
    gameType = "DD2";
    // The GameConfig instance outlives a single fixture, so insert_or_assign replaces the entry a
    // previous test left.
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("DD2", SceneConfig{"DD2", {"DDv2"}, ""});
}

std::string ShopFixture::Goods(const std::string& word, bool sound) const {
    // The word is pasted in unescaped and also names the files: "milk" gives milk.png and
    // milk.wav. Without sound the field stays, but empty.
    return R"({"word":")" + word + R"(","image_box_uri":")" + Media("crate.png") + R"(","image_obj_uri":")" +
           Media(word + ".png") + R"(","sound_uri":")" + (sound ? Media(word + ".wav") : "") + R"("})";
}

std::string ShopFixture::Order(const std::string& word, int amount) {
    return R"({"word":")" + word + R"(","amount":)" + std::to_string(amount) + "}";
}

void ShopFixture::PlaySet(const std::string& goods, const std::string& orders, const std::string& extra) {
    // `extra` lands right after the rounds array, so a non-empty one must begin with its own
    // comma.
    games["s1"] = R"({"_id":"s1","tts_message":"","order_image":{"image_uri":")" + Media("paper.png") +
                  R"(","object_rect":{"startX":"80","startY":"60","endX":"98","endY":"95"}},"items_info":[)" + goods +
                  R"(],"rounds":[{"orders_info":[)" + orders + "]}]" + extra + "}";
    gameData = R"([{"game_type":"DD2","game_id":"s1","ending_effect":true,"sub_id_list":["s1"]}])";
}

void ShopFixture::OpenShop() {
    StartGame<DDv2GameManager>();
    // A fatal assertion returns only from the function it is in, so a failed start has to be
    // checked here before waiting.
    if (HasFatalFailure()) return;
    AwaitOrder();
}

void ShopFixture::AwaitOrder() {
    ASSERT_TRUE(Await([] {
        const DDv2GameManager* manager = engine::Object::FindObjectOfType<DDv2GameManager>();
        return manager && manager->repeatButton->activeSelf() && !manager->panelBlock->activeSelf();
    }));
}

// Dereferenced unchecked: call it only once the scene holds a manager, as AwaitOrder's own search
// allows for none.
DDv2GameManager& ShopFixture::Manager() { return *engine::Object::FindObjectOfType<DDv2GameManager>(); }

engine::Vector2 ShopFixture::Screen(engine::Vector3 world) {
    const engine::Vector3 point = engine::Camera::main()->WorldToScreenPoint(world);
    return {point.x, point.y};
}

engine::Vector3 ShopFixture::BasketPoint() { return Manager().basket->transform()->position(); }
engine::Vector3 ShopFixture::RegisterPoint() { return Manager().cashierPosition->position(); }

void ShopFixture::DragFromShelf(int shelf, engine::Vector3 to) {
    // at() throws for a shelf out of range; a negative number becomes a huge index and throws too.
    const engine::Vector2 from = Centre(*Manager().itemListBox.at(static_cast<std::size_t>(shelf)));
    const engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({from.x, from.y, 0.0f});
    DragFrom({world.x, world.y, 0.0f}, to);
}

void ShopFixture::DragFrom(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector2 start = Screen(from);
    const engine::Vector2 end = Screen(to);
    Finger(engine::TouchPhase::Began, start);
    // Counting from 1 to kMoves puts the last move exactly on `end`: a drag of 60 pixels passes
    // 10, 20, 30, 40, 50 and 60.
    for (int i = 1; i <= kMoves; ++i)
        Finger(engine::TouchPhase::Moved, start + (end - start) * (static_cast<float>(i) / static_cast<float>(kMoves)));
    for (int i = 0; i < kHeldFrames; ++i) Finger(engine::TouchPhase::Stationary, end);
    Finger(engine::TouchPhase::Ended, end);
    Step();
}

std::vector<std::string> ShopFixture::SpokenTexts() const {
    std::vector<std::string> texts;
    for (const auto& said : synthesis.Spoken()) texts.push_back(said.text);
    return texts;
}

std::size_t ShopFixture::PiecesIn(int holder) const {
    // 0 is the first holder; every other number means the second.
    const engine::Transform* basket = (holder == 0 ? Manager().itemsInBasket : Manager().itemsInBasket2).get();
    return static_cast<std::size_t>(basket->childCount());
}

} // namespace shop_testing
