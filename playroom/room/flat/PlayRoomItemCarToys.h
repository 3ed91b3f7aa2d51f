#pragma once
#include "playroom/room/flat/ItemController.h"

namespace PlayRoom {

// A toy car: while it plays and stands upright it speeds up, a step a frame, and drives along
// its left; a bump into anything but the floor turns it round, and over furniture only a wall
// does.
class PlayRoomItemCarToys : public ItemController {
public:
    float m_acceleration = 0.05f; // per frame
    float m_current_speed = 0.0f;
    float m_max_speed = 5.0f; // units a second
    float currentAngle = 0.0f;
    float rotateAngle = 180.0f;
    bool isUnRotate = false;

    void Init() override;
    bool isPlaying() const { return isCurentState(PlayRoomItemAnimationName::animation); }
    // Whether its rotation about the view axis, rounded to a whole degree, is within one degree.
    bool isUpright() const;

protected:
    void Update() override;

private:
    void Bump(const engine::Collision2D& collision);
    void Furniture(engine::Collider2D* other, bool over);
};

} // namespace PlayRoom
