/*
 * Answers questions about a set once it is read: its links, its playable orders, its goods by
 * word, its volume and its picture places. Unplayable builds on the same lookups, Orders, Item and
 * AnchorsOf, and returns the first problem it meets as text.
 */
#include "games/maze/shop/ShopData.h"

#include "engine/text/NumberParse.h"

#include <algorithm>
#include <set>

std::vector<std::string> DDv2GameData::GetURI() const {
    std::vector<std::string> links = {music_intro_uri, bgm_uri,   bg_uri,    anwing_uri,
                                      wall_uri,        frame_uri, table_uri, basket_uri};
    std::erase_if(links, [](const std::string& link) { return link.empty(); });
    return links;
}

const std::vector<DDv2OrderInfo>& DDv2GameData::Orders() const {
    // The static empty list gives the returned reference something to refer to when there are no
    // rounds.
    static const std::vector<DDv2OrderInfo> kNone;
    return rounds.empty() ? kNone : rounds.front().orders_info;
}

const DDv2ItemInfo* DDv2GameData::Item(const std::string& word) const {
    const auto found =
        std::find_if(items_info.begin(), items_info.end(), [&](const DDv2ItemInfo& item) { return item.word == word; });
    // The pointer goes into items_info, so it holds only until that list changes.
    return found == items_info.end() ? nullptr : &*found;
}

float DDv2GameData::MusicVolume() const { return engine::TryParseFloat(bgm_volume).value_or(1.0f); }

// The text "25" becomes the anchor 0.25, and one unreadable number voids the whole place.
std::optional<DDv2Anchors> AnchorsOf(const DDv2ObjRect& rect) {
    const auto startX = engine::TryParseFloat(rect.startX);
    const auto startY = engine::TryParseFloat(rect.startY);
    const auto endX = engine::TryParseFloat(rect.endX);
    const auto endY = engine::TryParseFloat(rect.endY);
    if (!startX || !startY || !endX || !endY) return std::nullopt;
    return DDv2Anchors{*startX / 100.0f, *startY / 100.0f, *endX / 100.0f, *endY / 100.0f};
}

std::optional<std::string> DDv2GameData::Unplayable() const {
    if (items_info.empty()) return std::string("Item Info less than 0.");
    std::set<std::string> words;
    // Item returns the first match, so a second item with the same word could not be reached.
    for (const DDv2ItemInfo& item : items_info)
        if (!words.insert(item.word).second) return "Goods \"" + item.word + "\" named twice";
    if (Orders().empty()) return std::string("No order in the first round");
    for (const DDv2OrderInfo& order : Orders()) {
        if (order.amount < 1) return "Order of \"" + order.word + "\" for " + std::to_string(order.amount) + " pieces";
        if (!Item(order.word)) return "Order of \"" + order.word + "\", which the shop does not sell";
    }
    if (!AnchorsOf(order_image.object_rect)) return std::string("Order paper's place is not a number");
    for (const DDv2ImageInfo& decoration : decorates_image)
        if (!AnchorsOf(decoration.object_rect)) return std::string("Decoration's place is not a number");
    return std::nullopt;
}
