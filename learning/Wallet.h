#pragma once
#include "backend/storage/IAccount.h"
#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class VorlexNetworkManager;

// The app's one access point to the child's two currencies, both kept by the
// server: tickets (live classes) and jewels (every game's reward). It keeps no
// balance beyond the last ticket count the server sent; a change is sent to
// the server and never applied locally, and screens ask for the balance again
// to show it. The shared instance survives scene changes until sign-out.
class Wallet : public Singleton<Wallet>, public IAccount {
public:
    // The server's currency answer; only the ticket count is read.
    struct Currency {
        std::uint32_t ticket = 0;
    };

    using TextCallback = std::function<void(std::string)>;
    using JewelCallback = std::function<void(std::uint32_t)>;

    // Raised after every successful refresh of the ticket balance.
    engine::Event<> OnUpdateWallet;

    // Both drop every listener of OnUpdateWallet, then refresh the tickets.
    void Init() { Initial(); }
    void Initial();
    // Asks the server for the ticket balance; on success stores it and raises OnUpdateWallet.
    void GetAllCurrency();
    void ForceUpdate() { GetAllCurrency(); }

    // The last ticket count the server sent; 0 before the first answer.
    std::uint32_t Ticket() const { return _currency ? _currency->ticket : 0; }
    // Sends the change; the stored count follows with the refresh run on
    // success, after `credited` (called only when the server took the change).
    void IncreaseTicket(std::uint32_t value, TextCallback credited = {});
    void DecreaseTicket(std::uint32_t value);
    // Credits the remote configuration's ticket amount for `type` (0 when
    // the type is not listed, still sent) and returns it; `credited` as for
    // IncreaseTicket.
    std::int32_t IncreaseTicketByType(const std::string& type, TextCallback credited = {});

    // Fetches the jewel balance and passes it to `callback` once.
    void Jewel(JewelCallback callback);
    // Credits `value` jewels; `callback` gets the server's answer. Nothing is
    // sent for 0 (the callback gets "" at once), nor for an amount the server's
    // signed 32-bit field cannot hold.
    void IncreaseJewel(std::uint32_t value, TextCallback callback = {});
    // Spends `value` jewels, 0 included; an amount whose negation does not fit
    // in a signed 32-bit number is refused.
    void DecreaseJewel(std::uint32_t value, TextCallback callback = {});

    void ForceDestroy() override;

protected:
    void Awake() override;

private:
    using TicketChange = void (VorlexNetworkManager::*)(const std::string&, std::uint32_t, TextCallback);
    void ChangeTicket(TicketChange change, std::uint32_t value, TextCallback changed = {});
    void SendJewels(std::int64_t amount, TextCallback callback);

    std::optional<Currency> _currency;
};
ENGINE_JSON(Wallet::Currency, ticket)
