// The playroom's shop: the catalogue of the content folder, each child's owned items and
// the purchases paid from the child's balances (the jewels of its rewards), kept per
// child in progress.sqlite. A child's token reads and buys for that child only; the
// parent's token takes owned items away for one of its own children.
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <algorithm>
#include <limits>

namespace standin {
namespace {

// The most items one request moves, as the app limits its amounts.
constexpr std::int64_t kMaxAmount = 10000;

// The whole amount under the key, 1 to kMaxAmount; nothing otherwise.
std::optional<std::int64_t> Amount(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_number_integer()) return std::nullopt;
    const std::int64_t amount = found->get<std::int64_t>();
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxAmount))
        return std::nullopt;
    if (amount < 1 || amount > kMaxAmount) return std::nullopt;
    return amount;
}

std::string Text(const Json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

void Server::GiveDemoItems(const std::string& child) {
    const Json items = Json::parse(content_.Document("demo_child_items").value_or("[]"), nullptr, false);
    if (!items.is_array()) return;
    for (const Json& item : items)
        if (item.is_object() && item.value("amount", 0) > 0)
            progress_.Change(ItemOwner(child), item.value("item_id", std::string()), item.value("amount", 0));
}

void Server::ShopRoutes() {
    const auto catalogue = [this] {
        Json items = Json::parse(content_.Document("shop_items").value_or("[]"), nullptr, false);
        return items.is_array() ? items : Json::array();
    };
    const auto ownedList = [this](const std::string& child) {
        Json list = Json::array();
        for (const auto& [item, amount] : progress_.Balances(ItemOwner(child)))
            if (amount > 0) list.push_back({{"item_id", item}, {"amount", amount}});
        return list;
    };

    http_->Get("/api/shop/item", [this, catalogue](const Request& request, Response& response) {
        if (Authorize(request, response, TokenKind::Child)) Reply::Json(response, catalogue());
    });

    http_->Get("/api/shop/user", [this, ownedList](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        const std::string named = request.get_param_value("child_id");
        if (named != *child) return Reply::Error(response, 403, "not your child");
        Reply::Json(response, ownedList(*child));
    });

    // {"child_id", "item_id", "amount"}: the price times the amount is taken from the
    // child's balances, all or none, and the items are added to what it owns.
    http_->Post("/api/shop", [this, catalogue, ownedList](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        if (Text(*body, "child_id") != *child) return Reply::Error(response, 403, "not your child");
        const auto amount = Amount(*body, "amount");
        if (!amount) return Reply::Error(response, 400, "amount must be a whole number from 1 to 10000");
        const std::string itemId = Text(*body, "item_id");
        const Json items = catalogue();
        const auto item = std::find_if(items.begin(), items.end(), [&](const Json& entry) {
            return entry.is_object() && entry.value("_id", std::string()) == itemId;
        });
        if (item == items.end()) return Reply::Error(response, 404, "no item " + itemId);
        std::vector<std::pair<std::string, std::int64_t>> charges;
        for (const Json& price : item->value("price", Json::array()))
            if (price.is_object())
                charges.emplace_back(price.value("name", std::string()), -price.value("amount", 0) * *amount);
        if (!progress_.ChangeAll(*child, charges))
            return Reply::Error(response, 402, "the balance does not cover the price");
        progress_.Change(ItemOwner(*child), itemId, *amount);
        Reply::Json(response, ownedList(*child));
    });

    // {"child_id", "item_id", "deduct_amount"} with the parent's token: refused when the
    // child owns fewer.
    http_->Put("/api/shop/user/deduct/amount", [this, ownedList](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const std::string child = Text(*body, "child_id");
        const auto children = store_.Children(*parent);
        if (child.empty() || std::none_of(children.begin(), children.end(), [&](const Json& profile) {
                return profile.value("_id", std::string()) == child;
            }))
            return Reply::Error(response, 403, "not your child");
        const auto amount = Amount(*body, "deduct_amount");
        if (!amount) return Reply::Error(response, 400, "deduct_amount must be a whole number from 1 to 10000");
        if (!progress_.Change(ItemOwner(child), Text(*body, "item_id"), -*amount))
            return Reply::Error(response, 400, "the child owns fewer");
        Reply::Json(response, ownedList(child));
    });
}

} // namespace standin
