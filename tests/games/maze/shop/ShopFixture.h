#pragma once
#include "tests/activities/cards/CardGameFixture.h"

#include "games/maze/shop/DDv2GameManager.h"

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace shop_testing {

// The shop played from its lesson against the loopback server: its set s1 is made of goods and
// orders, its pieces are dragged by one finger of the engine's input from a shelf box to a point
// of the world, and the clock is stepped.
class ShopFixture : public cards_testing::CardGameFixture {
protected:
    ShopFixture();

    // One kind of goods, with its word's sound or without one.
    std::string Goods(const std::string& word, bool sound = true) const;
    // One order of the first round.
    static std::string Order(const std::string& word, int amount);
    // The set s1 of the goods and orders (JSON lists without brackets) and further fields.
    void PlaySet(const std::string& goods, const std::string& orders, const std::string& extra = "");

    // Starts the lesson's shop and waits until its first order has been spoken.
    void OpenShop();
    // Waits until the customer has spoken an order and the shelves take presses again.
    void AwaitOrder();

    static DDv2GameManager& Manager();
    // Where the world point is on the screen.
    static engine::Vector2 Screen(engine::Vector3 world);
    static engine::Vector3 BasketPoint();
    static engine::Vector3 RegisterPoint();

    // A finger pressed on shelf box `shelf`, moved to the world point and held there a few
    // frames, then lifted.
    void DragFromShelf(int shelf, engine::Vector3 to);
    // The same from a world point (a piece or the money note lying there).
    void DragFrom(engine::Vector3 from, engine::Vector3 to);

    std::vector<std::string> SpokenTexts() const;
    std::size_t PiecesIn(int holder) const;
};

} // namespace shop_testing
