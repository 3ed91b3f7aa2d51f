#pragma once
#include <string>
#include <string_view>

namespace PlayRoom {

// The fixed name lists that sort the shop's items into food, hidden and disabled ones.
struct ShopConfig {
    static inline const std::string FoodItemNames = "banana, burger, cake, chocolate, donut";
    static inline const std::string HiddenItemNames = "board game, trampoline, ukulele, soccer ball, lucky wheel";
    static inline const std::string DisableItemNames = "ball, paper shoot, apple, pizza, strawberry, table";

    // Whether the name is part of an asked list's text: an ordinal, case-sensitive
    // search, so "ball" is in "soccer ball" and an empty name is in every list.
    static bool IsFilterItem(std::string_view name, bool isFood, bool isHidden, bool isDisable) {
        const auto contains = [&](const std::string& list) { return list.find(name) != std::string::npos; };
        return (isFood && contains(FoodItemNames)) || (isHidden && contains(HiddenItemNames)) ||
               (isDisable && contains(DisableItemNames));
    }
};

} // namespace PlayRoom
