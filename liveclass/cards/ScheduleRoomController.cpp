/*
 * Shows a class's local date and time with a button that books, cancels or joins according to
 * buttonStage. Setup picks the first stage, clicks switch between booked and booking, and
 * RefreshUI, run by the base card's frame refresh, moves the card to JOIN when its time comes.
 * ChangeStage sets the stage together with its colours and caption, so they stay in step.
 */
#include "liveclass/cards/ScheduleRoomController.h"

#include "liveclass/cards/MonthWord.h"
#include "liveclass/control/LiveControl.h"
#include "liveclass/control/LiveDataControl.h"

#include "backend/localization/StringExtension.h"
#include "foundation/utility/ColorExtensions.h"

#include "engine/text/Clock.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace LiveClass {

void ScheduleRoomController::Setup(const RoomData& classRoom) {
    const auto start = engine::DateTime::TryParse(classRoom.start_time.value_or(""));
    startTime = start ? *start : engine::DateTime();
    // startTime must be set by now: the base Setup calls this class's RefreshUI, which reads it to
    // decide whether joining is open.
    InteractRoom::Setup(classRoom);
    SetDate(startTime);
    if (timeText) timeText->text(engine::Format("{0:HH:mm}", startTime));
    // Open joining wins over a booking, so the booked list is asked only before that time.
    if (JoinOpen()) ChangeStage(BUTTONSTAGE::JOIN);
    else
        ChangeStage(LiveDataControl::Instance()->ContainBookedClass(classRoom.class_id.value_or(""))
                        ? BUTTONSTAGE::BOOKED
                        : BUTTONSTAGE::BOOKING);
}

void ScheduleRoomController::SetDate(const engine::DateTime& date) {
    if (dateText) dateText->text(engine::Format("{0:dd} {1} {2:yyyy}", date, MonthWord(date), date));
}

void ScheduleRoomController::ChangeStage(BUTTONSTAGE stage) {
    switch (stage) {
    case BUTTONSTAGE::BOOKING: Paint("#B2F2BB", "#069066", StringExtension::Translate("booking_btn")); break;
    case BUTTONSTAGE::BOOKED: Paint("#FCC419", "#BE7422", StringExtension::Translate("booked_btn")); break;
    case BUTTONSTAGE::JOIN: Paint("#00BAB3", "#FFFFFF", StringExtension::Translate("join_btn")); break;
    // Thrown before buttonStage is assigned, so the card keeps its former stage.
    default: throw std::out_of_range("stage");
    }
    buttonStage = stage;
}

void ScheduleRoomController::Paint(const char* button, const char* caption, const std::string& text) {
    if (joinButton && joinButton->targetGraphic())
        joinButton->targetGraphic()->color(ColorExtensions::HexToColor(button));
    if (buttonTxt) buttonTxt->color(ColorExtensions::HexToColor(caption));
    Caption(text);
}

bool ScheduleRoomController::JoinOpen() const {
    // A 10:00 start opens at 9:55 exactly; there is no upper limit, so this stays true after the
    // class ends.
    return !(startTime.AddMinutes(-kJoinBeforeMinutes) > engine::Clock::Now());
}

void ScheduleRoomController::RefreshUI() {
    // Before joining opens, the booking stage set by Setup or a click is left alone.
    if (!dataClassRoom || !JoinOpen()) return;
    ChangeStage(BUTTONSTAGE::JOIN);
    if ((engine::Clock::Now() - startTime).TotalMinutes() > static_cast<double>(dataClassRoom->duration) &&
        !LiveDataControl::IsDevMode())
        TimeOut();
}

void ScheduleRoomController::OnClickButton() {
    const std::string classId = dataClassRoom ? dataClassRoom->class_id.value_or("") : std::string();
    switch (buttonStage) {
    case BUTTONSTAGE::JOIN:
        if (LiveControl* control = LiveControl::Instance(); control && dataClassRoom)
            control->JoinClass(dataClassRoom->class_code.value_or(""));
        break;
    case BUTTONSTAGE::BOOKED:
        // The stage changes right after the request is sent, without waiting for an answer.
        LiveDataControl::Instance()->SentCancelBooking(classId, nullptr);
        ChangeStage(BUTTONSTAGE::BOOKING);
        break;
    case BUTTONSTAGE::BOOKING:
        LiveDataControl::Instance()->SentBooking(classId, nullptr);
        ChangeStage(BUTTONSTAGE::BOOKED);
        break;
    }
}

} // namespace LiveClass
