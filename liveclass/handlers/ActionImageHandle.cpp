/*
 * Turns one picture action into a pooled object with anchors, graphic, tap answer and effects.
 * CreateImage runs the steps in that order, and each step reuses the components already on the
 * object, so repeated actions for one resource update the same picture. Target anchors are worked
 * out first and are either applied at once or handed to the transform effect to reach over time.
 * Texture loads, taps and tweens finish later, so their callbacks keep Refs or are bound to this
 * handler.
 */
#include "liveclass/handlers/ActionImageHandle.h"

#include "liveclass/control/LiveDataControl.h"
#include "liveclass/handlers/ActionNumbers.h"
#include "liveclass/handlers/SpawnEffect.h"
#include "liveclass/net/LiveNetworking.h"
#include "liveclass/room/LiveClassRoom.h"

#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UIExtension.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/utility/Tween.h"
#include "seams/liveclass/LiveFeedbackRecords.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Mathf.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace LiveClass {
namespace {

// With sizeDelta and anchoredPosition at zero the rect fills exactly the area between its anchors,
// so min {0.25, 0.5} and max {0.75, 1} cover the middle half of the width and the upper half of
// the height.
void PlaceAnchors(engine::RectTransform* rect, engine::Vector2 min, engine::Vector2 max) {
    rect->anchorMin(min);
    rect->anchorMax(max);
    rect->sizeDelta({0.0f, 0.0f});
    rect->anchoredPosition({0.0f, 0.0f});
}

// The alpha group of obj fading from `from` to `to`, gone at the end so the picture shows whole.
void Fade(engine::GameObject* obj, float from, float to, float duration) {
    auto* group = obj->GetComponent<engine::CanvasGroup>();
    if (!group) group = obj->AddComponent<engine::CanvasGroup>();
    // The group may go before the tween ends, for example when the picture is removed, so the
    // callback checks it first.
    engine::Ref<engine::CanvasGroup> kept = group;
    QuorTweenEctensions::TweenAlpha(group, from, to, duration, 0.0f, EasingType::Linear, [kept] {
        if (kept) engine::Object::Destroy(kept.get());
    });
}

void Scale(engine::GameObject* obj, float from, float to, float duration) {
    QuorTweenEctensions::TweenTranfrom(obj->transform(), Quor::Ttype::Scale, EasingType::EaseOutQuart,
                                       {from, from, from}, {to, to, to}, duration, 0.0f, nullptr);
}

} // namespace

void ActionImageHandle::CreateImage(const ActionImage& action) { CreateImage(action, "update_image"); }

void ActionImageHandle::CreateImage(const ActionImage& action, const std::string& action_type) {
    // A hidden picture still goes through the pool, so an unknown id throws even when is_active is
    // false.
    engine::GameObject* obj = GetPoolObject(action.resource_id.value_or(""));
    obj->SetActive(action.is_active);
    if (!action.is_active) return;
    auto* rect = obj->GetComponent<engine::RectTransform>();
    // The d_ values are percent steps from the current anchors, not absolute places: anchorMin.x
    // 0.2 with d_min_x "10" gives 0.3, and sending the same action again gives 0.4. A missing
    // value moves nothing.
    const engine::Vector2 targetMin =
        rect->anchorMin() + engine::Vector2{DecimalOrZero(action.d_min_x), DecimalOrZero(action.d_min_y)} / 100.0f;
    const engine::Vector2 targetMax =
        rect->anchorMax() + engine::Vector2{DecimalOrZero(action.d_max_x), DecimalOrZero(action.d_max_y)} / 100.0f;
    const std::string effect = action.effect.value_or("");
    // The transform effect must start from the old anchors, so they are left alone here when it is
    // named.
    if (effect.find("transform") == std::string::npos) PlaceAnchors(rect, targetMin, targetMax);
    SetGraphicImage(obj, action);
    SetAnswer(obj, action, action_type);
    if (!obj->GetComponent<SpawnEffect>()) obj->AddComponent<SpawnEffect>();
    if (!effect.empty()) StartEffects(obj, action, targetMin, targetMax);
}

void ActionImageHandle::SetGraphicImage(engine::GameObject* obj, const ActionImage& action) {
    auto* image = obj->GetComponent<engine::RawImage>();
    if (!image) image = obj->AddComponent<engine::RawImage>();
    image->color(engine::Color::white());
    const auto resource = LiveDataControl::Instance()->GetResouuceById(action.resource_id.value_or(""));
    const auto picture = resource ? resource->MapData<LiveResource>() : std::nullopt;
    engine::Ref<engine::RawImage> kept = image;
    DownloadFuntion::Instance()->LoadTexture(picture ? picture->uri.value_or("") : "",
                                             engine::BindTo(this, [kept](std::shared_ptr<engine::Texture2D> texture) {
                                                 // The picture can be removed while its texture
                                                 // loads.
                                                 if (!texture || !kept) return;
                                                 kept->texture(texture);
                                                 Quor::UIExtension::SizeToParent(kept.get(), 0.0f);
                                             }));
}

void ActionImageHandle::SetAnswer(engine::GameObject* obj, const ActionImage& action, const std::string& action_type) {
    auto* button = obj->GetComponent<engine::Button>();
    if (!button) button = obj->AddComponent<engine::Button>();
    button->transition(engine::Selectable::Transition::None);
    button->interactable(action.is_interactive);
    // Pooled objects are reused, so without this each repeated action would add one more answer
    // per tap.
    button->onClick().RemoveAllListeners();
    const std::string resourceId = action.resource_id.value_or("");
    button->onClick().AddListener(engine::BindTo(this, [this, resourceId, action_type] {
        const auto& room = LiveNetworking::Instance()->currentClassRoom;
        // The lookup is done at the tap, so the answer carries the video time of that moment;
        // outside a LiveClassRoom it falls back to zero time.
        auto* classroom = GetComponentInParent<LiveClassRoom>(true);
        FeedbackActionImage answer;
        answer.resource_id = resourceId;
        answer.video_time = classroom ? classroom->GetVideoTime() : std::string("00:00:00,000");
        FeedbackActionEvent feedback;
        feedback.user_id = LocalDataPlayer::ParentID();
        feedback.action_type = action_type;
        feedback.action_feedback_endpoint = room ? room->action_feedback_endpoint : std::nullopt;
        feedback.data = ToJsonValue(answer);
        LiveNetworking::Instance()->SentFeedbackAction(feedback);
    }));
}

void ActionImageHandle::StartEffects(engine::GameObject* obj, const ActionImage& action, engine::Vector2 targetMin,
                                     engine::Vector2 targetMax) {
    // An absent or empty duration means 0.5, while text that is not a number throws.
    const float duration = action.duration.value_or("").empty() ? 0.5f : RequiredDecimal(action.duration, "duration");
    // The named effects are started in this one loop and run side by side over the same duration,
    // as in "fade_in,scale_up". An unknown name throws, with the effects before it already
    // started.
    for (const std::string& name : engine::Split(action.effect.value_or(""), ',')) {
        if (name == "fade_in" || name == "fade") {
            Fade(obj, 0.0f, 1.0f, duration);
        } else if (name == "fade_out") {
            Fade(obj, 1.0f, 0.0f, duration);
        } else if (name == "scale_up" || name == "scale") {
            Scale(obj, 0.0f, 1.0f, duration);
        } else if (name == "scale_down") {
            Scale(obj, 1.0f, 0.0f, duration);
        } else if (name == "transform") {
            engine::Ref<engine::RectTransform> rect = obj->GetComponent<engine::RectTransform>();
            const engine::Vector2 startMin = rect->anchorMin();
            const engine::Vector2 startMax = rect->anchorMax();
            Quor::Tween::Float(
                [rect, startMin, startMax, targetMin, targetMax](float value) {
                    if (!rect) return;
                    const float p = engine::Mathf::Clamp01(value);
                    // At p 0.5, a start of 0.2 and a target of 0.3 give 0.25.
                    PlaceAnchors(rect.get(), startMin + (targetMin - startMin) * p,
                                 startMax + (targetMax - startMax) * p);
                },
                0.0f, 1.0f, duration, 0.0f, EasingType::Linear, nullptr);
        } else {
            throw std::invalid_argument("effect '" + name + "' is not implemented");
        }
    }
}

void ActionImageHandle::OnDisable() { StopAllCoroutines(); }

} // namespace LiveClass
