/*
 * Relays currency changes and queries to the network manager and keeps only the last ticket count
 * received. A ticket change goes through ChangeTicket, whose success answer triggers
 * GetAllCurrency, which stores the count and raises OnUpdateWallet. Jewel changes go through
 * SendJewels as one signed amount and touch neither the stored count nor the event. Without a
 * network manager the requests return silently and their callbacks do not run.
 */
#include "learning/Wallet.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr const char* kJewel = "jewel";
constexpr const char* kTicket = "ticket";

// One entry of the child's currency list on the reward route.
struct CurrencyCoin {
    std::string name;
    std::int32_t amount = 0;
};
ENGINE_JSON(CurrencyCoin, name, amount)

} // namespace

void Wallet::Awake() {
    // Only the shared instance is kept across scene loads.
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
    Initial();
}

void Wallet::Initial() {
    // Listeners added before this call are lost, so a screen has to subscribe after it.
    OnUpdateWallet.RemoveAll();
    GetAllCurrency();
}

void Wallet::GetAllCurrency() {
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    net->GetAllCurrency(engine::BindTo(this, [this](std::string answer) {
        // An unreadable answer keeps the previous count and raises no event.
        auto currency = engine::JsonUtility::FromJson<Currency>(answer);
        if (!currency) {
            // A count the field cannot hold is refused rather than wrapped.
            engine::Debug::LogError("Wallet: unreadable currency answer: " + currency.error());
            return;
        }
        // Stored before the event, so a listener that reads Ticket() gets the new count.
        _currency = *currency;
        OnUpdateWallet.Invoke();
    }));
}

void Wallet::IncreaseTicket(std::uint32_t value, TextCallback credited) {
    ChangeTicket(&VorlexNetworkManager::IncreaseCurrency, value, std::move(credited));
}
void Wallet::DecreaseTicket(std::uint32_t value) { ChangeTicket(&VorlexNetworkManager::DecreaseCurrency, value); }

void Wallet::ChangeTicket(TicketChange change, std::uint32_t value, TextCallback changed) {
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    (net->*change)(kTicket, value, engine::BindTo(this, [this, changed = std::move(changed)](std::string answer) {
                       // The caller hears of the change first; Ticket() still returns the old
                       // count at that moment, until the refresh below is answered.
                       QuorSafetyAction::SafeInvoke(changed, std::move(answer));
                       GetAllCurrency();
                   }));
}

std::int32_t Wallet::IncreaseTicketByType(const std::string& type, TextCallback credited) {
    const std::int32_t amount = GameConfig::Instance()->GetRequireTicket(type);
    // A negative amount must not reach the cast: -1 would become 4294967295 tickets. It is logged
    // and still returned to the caller.
    if (amount < 0)
        engine::Debug::LogError("Wallet: negative ticket amount " + std::to_string(amount) + " for " + type);
    else IncreaseTicket(static_cast<std::uint32_t>(amount), std::move(credited));
    return amount;
}

void Wallet::Jewel(JewelCallback callback) {
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    auto child = LocalDataPlayer::ChildrenProfile();
    // The answer handler does not use the wallet, so the callback is served even if the wallet is
    // destroyed meanwhile.
    net->GetReward(child ? child->_id : std::string(), [callback = std::move(callback)](std::string answer) {
        auto coins = engine::JsonUtility::FromJson<std::vector<CurrencyCoin>>(answer);
        if (!coins) engine::Debug::LogError("Can't load coin reward");
        // Stays 0 when the answer is unreadable, has no jewel entry or holds a negative amount, so
        // a 0 does not prove an empty balance.
        std::uint32_t balance = 0;
        if (coins) {
            auto jewel = std::find_if(coins->begin(), coins->end(), [](const CurrencyCoin& c) { return c.name == kJewel; });
            if (jewel != coins->end()) balance = static_cast<std::uint32_t>(std::max(jewel->amount, 0));
        }
        QuorSafetyAction::SafeInvoke(callback, balance);
    });
}

void Wallet::IncreaseJewel(std::uint32_t value, TextCallback callback) {
    if (value == 0) {
        QuorSafetyAction::SafeInvoke(callback, std::string());
        return;
    }
    SendJewels(value, std::move(callback));
}

void Wallet::DecreaseJewel(std::uint32_t value, TextCallback callback) {
    // Widened to 64 bits before the negation: negating an unsigned 5 would give 4294967291 instead
    // of -5.
    SendJewels(-static_cast<std::int64_t>(value), std::move(callback));
}

// The server keeps amounts as signed 32-bit numbers: one outside that range
// is refused here, never sent wrapped around.
void Wallet::SendJewels(std::int64_t amount, TextCallback callback) {
    // Credits fit up to 2147483647 and spending up to 2147483648. A refused amount is only logged;
    // the callback is not called.
    if (!std::in_range<std::int32_t>(amount)) {
        engine::Debug::LogError("Wallet: jewel amount " + std::to_string(amount) + " is out of range");
        return;
    }
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    net->SaveReward({LearnedData::Reward{kJewel, static_cast<std::int32_t>(amount)}}, std::move(callback));
}

void Wallet::ForceDestroy() { engine::Object::Destroy(gameObject()); }
