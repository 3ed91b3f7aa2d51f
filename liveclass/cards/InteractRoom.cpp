/*
 * Fills a class card from its record and keeps its join button up to date. Setup stores the record
 * first, because the frame refresh, the click and the join read it later. LateUpdate then drives
 * either the stream status or the virtual RefreshUI, which a derived card can override. A click
 * joins through LiveControl, on a stream card only after the server has named a stream.
 */
#include "liveclass/cards/InteractRoom.h"

#include "liveclass/control/LiveControl.h"
#include "liveclass/lobby/LiveLobby.h"
#include "liveclass/net/LiveStreamNetwork.h"

#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/storage/DownloadFuntion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <vector>

namespace LiveClass {

void InteractRoom::Start() {
    if (joinButton) joinButton->onClick().AddListener(this, [this] { OnClickButton(); });
}

// A test card keeps its fixed caption whatever its other flags say. Stream cards skip RefreshUI
// here, so they get its caption from Setup.
void InteractRoom::LateUpdate() {
    if (isTest) {
        if (buttonTxt) buttonTxt->text("Join");
        return;
    }
    if (isLiveStream) return RefreshStream();
    RefreshUI();
}

// Works out the status from the time since the start. With a duration of 30, a card is Pending
// before the start, Available from 0 up to and including 30 minutes, and End after that.
void InteractRoom::RefreshStream() {
    const engine::TimeSpan elapsed = engine::Clock::UtcNow() - dateTimeStart;
    const std::int32_t duration = dataClassRoom ? dataClassRoom->duration : 0;
    LiveStatus now = LiveStatus::Available;
    if (elapsed.TotalSeconds() < 0.0) now = LiveStatus::Pending;
    else if (elapsed.TotalMinutes() > static_cast<double>(duration)) now = LiveStatus::End;
    // The caption and button are written only on a change, so the caption from Setup stays until
    // the status first differs from its initial Available.
    if (now == status) return;
    status = now;
    if (buttonTxt)
        buttonTxt->text(now == LiveStatus::Available ? "Join" : now == LiveStatus::Pending ? "Pending" : "End");
    if (joinButton) joinButton->interactable(now == LiveStatus::Available);
}

void InteractRoom::Caption(const std::string& text) {
    if (!buttonTxt) return;
    buttonTxt->text(text);
    UILocalizationExtension::ProcessText(buttonTxt.get(), Localization::FontType::A);
}

void InteractRoom::RefreshUI() { Caption(StringExtension::Translate("start")); }

void InteractRoom::Setup(const RoomData& classRoom) {
    dataClassRoom = classRoom;
    // A stream class is open from its start time, read as UTC.
    const auto start =
        engine::DateTime::TryParse(classRoom.start_time.value_or(""), engine::DateTimeStyles::AdjustToUniversal);
    dateTimeStart = start ? *start : engine::DateTime();
    // This call is virtual: fields of a derived card that its RefreshUI reads must be set before
    // this Setup runs.
    RefreshUI();
    if (titleText) titleText->text(classRoom.title.value_or(""));
    if (profileText) profileText->text(classRoom.teacher_name.value_or(""));
    // Transparent until SetCoverImage gets a texture, so no blank rectangle shows while the
    // picture loads.
    if (coverImage) coverImage->color({1.0f, 1.0f, 1.0f, 0.0f});
    if (const std::string image = classRoom.image.value_or(""); !image.empty())
        DownloadFuntion::Instance()->LoadTexture(
            image,
            engine::BindTo(this, [this](std::shared_ptr<engine::Texture2D> texture) { SetCoverImage(texture); }));
    if (const std::string image = classRoom.teacher_image.value_or(""); !image.empty())
        DownloadFuntion::Instance()->LoadTexture(
            image,
            engine::BindTo(this, [this](std::shared_ptr<engine::Texture2D> texture) { SetProfileImage(texture); }));
    // The tags come as one comma-separated string: "math,art" makes two tag objects.
    if (const std::string tags = classRoom.tags.value_or(""); !tags.empty())
        for (const std::string& tag : engine::Split(tags, ',')) AddTag(tag);
    if (descriptionText && classRoom.description) descriptionText->text(*classRoom.description);
}

void InteractRoom::OnClickButton() {
    if (!isLiveStream) return OnJoinClass();
    LiveStreamNetwork::Instance()->GetJoinClass(dataClassRoom ? dataClassRoom->class_id.value_or("") : std::string(),
                                                engine::BindTo(this, [this](std::string answer) {
                                                    // An empty answer, unreadable JSON or an empty
                                                    // streaming_id ends the click without joining.
                                                    if (answer.empty()) return;
                                                    const auto stream =
                                                        engine::JsonUtility::FromJson<StreamingData>(answer);
                                                    if (stream && !stream->streaming_id.value_or("").empty())
                                                        OnJoinClass();
                                                }));
}

// Joins by class code; without a LiveControl instance or a class record the click has no effect.
void InteractRoom::OnJoinClass() {
    if (LiveControl* control = LiveControl::Instance(); control && dataClassRoom)
        control->JoinClass(dataClassRoom->class_code.value_or(""));
}

// A card that finds no lobby among its parents stays where it is.
void InteractRoom::TimeOut() {
    if (LiveLobby* lobby = GetComponentInParent<LiveLobby>(true)) lobby->RoomTimeOut(gameObject());
}

void InteractRoom::SetCoverImage(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!coverImage || !texture) return;
    coverImage->texture(texture);
    coverImage->color(engine::Color::white());
}

void InteractRoom::SetProfileImage(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!profileImage) return;
    profileImage->texture(texture);
    profileImage->color(engine::Color::white());
}

void InteractRoom::SetProfileText(const std::string& text) {
    if (profileText) profileText->text(text);
}

void InteractRoom::SetTitle(const std::string& text) {
    if (titleText) titleText->text(text);
}

// The copy is switched on explicitly, so the template itself may be inactive; ClearTag recognises
// tags by this active state.
void InteractRoom::AddTag(const std::string& tag) {
    if (!tagPrefab || !tagParent) return;
    engine::GameObject* made = engine::Object::Instantiate(tagPrefab, tagParent.get());
    made->SetActive(true);
    if (auto* label = made->GetComponentInChildren<engine::Text>(true)) label->text(tag);
}

// Removes the active children only, leaving an inactive one in place. They are gathered first so
// that destroying a tag cannot shift the child indexes during the walk.
void InteractRoom::ClearTag() {
    if (!tagParent) return;
    std::vector<engine::GameObject*> tags;
    for (int i = 0; i < tagParent->childCount(); ++i)
        if (engine::GameObject* child = tagParent->GetChild(i)->gameObject(); child->activeSelf())
            tags.push_back(child);
    for (engine::GameObject* tag : tags) engine::Object::Destroy(tag);
}

} // namespace LiveClass
