#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PlayRoom {

// The currency names; the shop charges and the wallet reads "jewel".
enum class TypeCurrency : std::int32_t { cookies = 0, lollipop = 1, candy = 2, jewel = 3 };

// An amount of one currency: a price entry or a balance.
struct CurrencyCoin {
    std::string name;
    std::int32_t amount = 0;
};
ENGINE_JSON(CurrencyCoin, name, amount)

// One item of the shop, in the server's order.
struct ShopitemData {
    std::int32_t order = 0;
    std::string name;      // matched by ShopConfig; "shop_item_" + name is its display name's key
    std::string _id;       // the server's id that purchases and owned items name
    std::string item_code; // icon, object template and placed object's name
    std::int32_t limit_buy = 0;
    std::string description;
    std::int32_t userHaveItem = 0; // how many the child owns, filled by the client
    bool isItemFull = false;
    bool isCanBuy = false;
    std::vector<CurrencyCoin> price;
};
ENGINE_JSON(ShopitemData, order, name, _id, item_code, limit_buy, description, userHaveItem, isItemFull, isCanBuy,
            price)

// One entry of the child's owned items.
struct ItemData {
    std::string item_id; // the shop item's _id
    std::int32_t amount = 0;
};
ENGINE_JSON(ItemData, item_id, amount)

} // namespace PlayRoom
