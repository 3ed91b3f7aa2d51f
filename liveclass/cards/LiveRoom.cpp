/*
 * Shows a class with its times and moves its card through the stages before and after the start.
 * Init stores the class and the parsed start time, then calls RefreshUI, which Update repeats
 * every tenth frame. RefreshUI compares the local clock with the start and passes the stage to
 * ChangeStage, which sets the button and icon. Past the duration the card asks its lobby to remove
 * it, except in developer mode.
 */
#include "liveclass/cards/LiveRoom.h"

#include "liveclass/control/LiveControl.h"
#include "liveclass/control/LiveDataControl.h"
#include "liveclass/lobby/LiveLobby.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Clock.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace LiveClass {

void LiveRoom::Start() {
    if (m_Button)
        m_Button->onClick().AddListener(this, [this] {
            if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Click");
            if (LiveControl* control = LiveControl::Instance(); control && dataClassRoom_)
                control->JoinClass(*dataClassRoom_);
        });
}

void LiveRoom::Update() {
    if (engine::Time::frameCount() % kRefreshEveryFrames == 0) RefreshUI();
}

void LiveRoom::Init(const ClassRoom& tempClassRoom) {
    // The class and startTime are stored first because the closing RefreshUI reads both.
    dataClassRoom_ = tempClassRoom;
    const auto start = engine::DateTime::TryParse(tempClassRoom.start_time.value_or(""));
    startTime = start ? *start : engine::DateTime();
    if (classTitle) classTitle->text(tempClassRoom.title.value_or(""));
    if (classTeacherName) classTeacherName->text("by " + tempClassRoom.teacher_name.value_or(""));
    if (classTime) classTime->text(startTime.ToString("MM/dd/yyyy HH:mm:ss"));
    // A duration of 90 minutes reads "01:30".
    if (classDuration) classDuration->text(engine::TimeSpan::FromMinutes(tempClassRoom.duration).ToString("hh':'mm"));
    if (classLevel) classLevel->text(tempClassRoom.class_level.value_or(""));
    if (joinText) joinText->text(StringExtension::Translate("Join"));
    if (tempClassRoom.accessory.value_or("").find("ribbon") != std::string::npos) {
        if (ribbonImg) ribbonImg->enabled(true);
        if (classTitle) classTitle->color(engine::Color::white());
    }
    if (const std::string image = tempClassRoom.image.value_or(""); !image.empty())
        DownloadFuntion::Instance()->LoadSprite(image,
                                                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                    if (!teacherImage) return;
                                                    teacherImage->sprite(sprite);
                                                    teacherImage->gameObject()->SetActive(true);
                                                }));
    UnlockRoom(true);
    RefreshUI();
}

void LiveRoom::RefreshUI() {
    if (!dataClassRoom_) return;
    const engine::DateTime now = engine::Clock::Now();
    // For a 10:00 start and a duration of 30, the stage is opening up to and including 10:05 and
    // teaching after it; a refresh past 10:30 tells the lobby.
    if (!(now < startTime)) {
        const engine::TimeSpan elapsed = now - startTime;
        ChangeStage(elapsed.TotalMinutes() > WAITJOINMINUTE ? Stage::teaching : Stage::opening);
        if (elapsed.TotalMinutes() > static_cast<double>(dataClassRoom_->duration) && !LiveDataControl::IsDevMode())
            if (LiveLobby* lobby = GetComponentInParent<LiveLobby>(true)) lobby->RoomTimeOut(gameObject());
        // The running time since the start takes the place of the duration, as "0:06:00" six
        // minutes in.
        if (stage == Stage::teaching) {
            if (classDuration)
                classDuration->text(
                    engine::Format("<color=#f03e3e>{0:h':'mm':'ss}</color> (class will start soon)", elapsed));
            if (classTime) classTime->text(startTime.ToString("MM/dd/yyyy HH:mm:ss"));
        }
        return;
    }
    const engine::TimeSpan left = startTime - now;
    // The mm format gives only the minutes part, so it is used below one hour; 42 minutes before
    // the start reads "(42 minute left)".
    if (left.TotalHours() < 1.0 && classTime)
        classTime->text(engine::Format("{0:MM/dd/yyyy} ({1:mm} minute left)", startTime, left));
    ChangeStage(Stage::preparing);
}

void LiveRoom::ChangeStage(Stage value) {
    // Refreshes that keep the stage stop here, so the button and icon are touched only on a
    // change. The initial none differs from the stages RefreshUI computes, so the first refresh
    // goes through.
    if (value == stage) return;
    stage = value;
    if (m_Button) m_Button->interactable(stage == Stage::opening || LiveDataControl::IsDevMode());
    if (!liveIcon) return;
    const std::shared_ptr<engine::Sprite> icon = GetIcon(stage);
    liveIcon->sprite(icon);
    // Without an icon for the stage the image is made transparent instead of showing a blank.
    liveIcon->color(icon ? engine::Color::white() : engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    liveIcon->SetNativeSize();
}

std::shared_ptr<engine::Sprite> LiveRoom::GetIcon(Stage value) const {
    const auto index = static_cast<std::int32_t>(value);
    // Stage::none is -1, and a short icon list may lack an entry; both give null.
    if (index < 0 || index >= static_cast<std::int32_t>(icons.size())) return nullptr;
    return icons[static_cast<std::size_t>(index)];
}

void LiveRoom::UnlockRoom(bool isUnlock) {
    if (joinText) joinText->gameObject()->SetActive(isUnlock);
}

} // namespace LiveClass
