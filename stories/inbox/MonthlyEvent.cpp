/*
 * Grants the monthly tickets when the stored claim is from an earlier month. Check decides from
 * the user record, Claim asks the wallet for the credit, and SaveClaimed runs from the wallet's
 * callback to store the new claim locally and on the server.
 */
#include "stories/inbox/MonthlyEvent.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "learning/Wallet.h"

#include "engine/core/Debug.h"
#include "engine/text/Clock.h"

#include <memory>
#include <stdexcept>
#include <string>

void MonthlyEvent::Check() {
    if (LocalDataPlayer::ParentToken().empty()) return;
    const std::shared_ptr<UserData> user = LocalDataPlayer::UserData();
    // A missing user record gives an empty claim, which IsDue treats as never claimed.
    if (!IsDue(user ? user->last_claim_token : std::string(), engine::Clock::Now())) return;
    Claim();
}

bool MonthlyEvent::IsDue(const std::string& lastClaim, const engine::DateTime& now) {
    if (lastClaim.empty()) return true;
    const std::optional<engine::DateTime> claimed = ReadClaim(lastClaim);
    if (!claimed) return true;
    // The year test covers the turn of the year: a claim from December 2024 is due in January 2025
    // although 12 is not below 1.
    return claimed->Month() < now.Month() || claimed->Year() < now.Year();
}

std::optional<engine::DateTime> MonthlyEvent::ReadClaim(const std::string& text) {
    if (auto exact = engine::DateTime::TryParseExact(text, kClaimFormat)) return exact;
    // ISO 8601 has the year first; month-first texts of other forms are refused.
    if (text.size() < 5 || text[4] != '-') return std::nullopt;
    return engine::DateTime::TryParse(text);
}

void MonthlyEvent::Claim() {
    try {
        Wallet::Instance()->IncreaseTicketByType(kTicketKind, [](std::string) { SaveClaimed(); });
    } catch (const std::invalid_argument&) {
        // A remote configuration without ticket counts gives nothing, and nothing is claimed.
        engine::Debug::LogWarning(std::string("Not contain Type ") + kTicketKind);
    }
}

void MonthlyEvent::SaveClaimed() {
    const std::string claimed = engine::Clock::Now().ToString(kClaimFormat);
    if (std::shared_ptr<UserData> user = LocalDataPlayer::UserData()) {
        // Changes a copy and then swaps it in, so code still holding the old shared record does
        // not see it change.
        auto updated = std::make_shared<UserData>(*user);
        updated->last_claim_token = claimed;
        LocalDataPlayer::UserData(std::move(updated));
    }
    // Sends the very string stored above, so both sides hold the same claim.
    if (auto* net = VorlexNetworkManager::Instance()) net->UpdateUser({{"last_claim_token", claimed}});
}
