#pragma once
#include "engine/text/DateTime.h"

#include <optional>
#include <string>

// The monthly ticket gift: once in each calendar month the parent's tickets
// rise by the remote configuration's count of kind "monthly_ticket_amount".
// The claim is kept on the parent's record (`last_claim_token`) and sent to
// the server only once the ticket credit succeeded, so a failed credit
// leaves the gift to claim again.
class MonthlyEvent {
public:
    static constexpr const char* kTicketKind = "monthly_ticket_amount";
    // The form the server keeps a claim in.
    static constexpr const char* kClaimFormat = "MM/dd/yyyy HH:mm:ss";

    // Nothing without a parent token, nor when the last claim lies in this
    // month of this year (a claim that does not read counts as long ago).
    static void Check();
    // Whether a claim written `lastClaim` leaves the gift due at `now`.
    static bool IsDue(const std::string& lastClaim, const engine::DateTime& now);
    // A stored claim in the form it is written in, or ISO 8601; nothing for any other text.
    static std::optional<engine::DateTime> ReadClaim(const std::string& text);

private:
    static void Claim();
    static void SaveClaimed();
};
