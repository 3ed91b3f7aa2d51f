#pragma once
#include "liveclass/cards/InteractRoom.h"

#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

namespace LiveClass {

// The card of the week schedule and of the booked list: the class's date and time, and a button
// that books, cancels the booking, or joins from five minutes before the start. The card leaves
// the lobby once the class has run for longer than its duration (not in developer mode).
class ScheduleRoomController : public InteractRoom {
public:
    enum class BUTTONSTAGE { BOOKING = 0, BOOKED = 1, JOIN = 2 };
    static constexpr double kJoinBeforeMinutes = 5.0;

    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> timeText;
    BUTTONSTAGE buttonStage = BUTTONSTAGE::BOOKING;
    engine::DateTime startTime; // local time

    void Setup(const RoomData& classRoom) override;
    void SetDate(const engine::DateTime& date);
    // Any other stage raises std::out_of_range.
    void ChangeStage(BUTTONSTAGE stage);
    void RefreshUI() override;
    void OnClickButton() override;

private:
    bool JoinOpen() const;
    // The button's colour, the caption's colour and the caption.
    void Paint(const char* button, const char* caption, const std::string& text);
};

} // namespace LiveClass
