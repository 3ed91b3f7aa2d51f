#pragma once
#include "liveclass/cards/InteractRoom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace LiveClass {

// The card of an on-demand group: the class's average rating as lit stars.
class OnDemandRoomController : public InteractRoom {
public:
    std::vector<engine::Ref<engine::Image>> stars;
    std::shared_ptr<engine::Sprite> yStarSprite; // lit
    std::shared_ptr<engine::Sprite> gStarSprite; // unlit
    engine::Ref<engine::GameObject> cameraIcon;

    void Setup(const RoomData& classRoom) override;
    void SetStar(std::int32_t star);
    // The caption and the button by the current UTC time against two round-trip dates: "Pending"
    // before the start, "Start" up to the end inclusive, "End" after it.
    void IsCurrentTimeInRange(const std::string& startTimeIso, const std::string& endTimeIso);

    // The average of the ratings rounded to the nearest whole star, halves to the even one; 0
    // without ratings.
    static std::int32_t AverageStars(std::int32_t pointTotal, std::int32_t amount);
};

} // namespace LiveClass
