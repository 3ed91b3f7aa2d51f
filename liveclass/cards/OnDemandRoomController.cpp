/*
 * Adds a star rating to the base class card, and can set its button from a start and an end time.
 * Setup lets the base fill the card, then hides the camera icon and lights the averaged stars.
 */
#include "liveclass/cards/OnDemandRoomController.h"

#include "engine/core/GameObject.h"
#include "engine/text/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace LiveClass {

std::int32_t OnDemandRoomController::AverageStars(std::int32_t pointTotal, std::int32_t amount) {
    // Without ratings there is nothing to divide by. Otherwise 9 points from 2 ratings give 4.5
    // and so 4 stars, while 7 from 2 give 3.5 and also 4.
    if (amount == 0) return 0;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(pointTotal) / static_cast<double>(amount)));
}

void OnDemandRoomController::Setup(const RoomData& classRoom) {
    InteractRoom::Setup(classRoom);
    if (cameraIcon) cameraIcon->SetActive(false);
    SetStar(AverageStars(classRoom.rate_point_total, classRoom.rate_amount));
}

void OnDemandRoomController::SetStar(std::int32_t star) {
    // A rating of 3 lights indexes 0 to 2 and leaves the rest unlit.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->sprite(static_cast<std::int32_t>(i) < star ? yStarSprite : gStarSprite);
}

void OnDemandRoomController::IsCurrentTimeInRange(const std::string& startTimeIso, const std::string& endTimeIso) {
    const auto start = engine::DateTime::TryParse(startTimeIso, engine::DateTimeStyles::AdjustToUniversal);
    const auto end = engine::DateTime::TryParse(endTimeIso, engine::DateTimeStyles::AdjustToUniversal);
    // If either date cannot be read, the caption and button stay as they are.
    if (!start || !end) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    const bool open = !(now < *start) && !(now > *end);
    if (buttonTxt) buttonTxt->text(now < *start ? "Pending" : open ? "Start" : "End");
    if (joinButton) joinButton->interactable(open);
}

} // namespace LiveClass
