/*
 * Turns a list of rectangles, with or without words, into answer buttons and decides when the
 * question is answered. LoadingDataSpawn starts the loads of each word, Marks counts those still
 * to answer, and SpawnRectButton makes the button once none is left, so buttons can appear in
 * another order than the rectangles. When speech ends, OnSpeakFinish either jumps to a lesson clip
 * or invokes OnChecking, which runs CheckComplete on TapRequire and correctCount. ResetRect
 * removes the buttons; a completion leaves them standing.
 */
#include "activities/frame/RectMapperHandler.h"
#include "activities/frame/TTSDADButton.h"

#include "learning/video/LessonActivity.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRepeatMoveSeconds = 0.4f;
constexpr float kJumpDelaySeconds = 0.2f;
constexpr float kBounceSeconds = 0.4f;
constexpr float kBounceGrowth = 100.0f;
constexpr float kSlideSeconds = 0.6f;
constexpr float kSlidePauseSeconds = 1.0f;
// Fingers draw above the buttons.
constexpr int kFingerOrder = 2;
constexpr const char* kLessonObject = "ActivityPanel";

engine::Vector2 UnitOf(RectMapperHandler::TransalteDirection direction) {
    switch (direction) {
    case RectMapperHandler::TransalteDirection::Up: return {0.0f, 1.0f};
    case RectMapperHandler::TransalteDirection::Down: return {0.0f, -1.0f};
    case RectMapperHandler::TransalteDirection::Left: return {-1.0f, 0.0f};
    case RectMapperHandler::TransalteDirection::Right: return {1.0f, 0.0f};
    }
    return {};
}

} // namespace

// What one word still waits for, shared by the callbacks of its loads. The counts must be full
// before the first load is asked for, because an empty or cached link answers at once. A word with
// only a new picture link has its correct picture and sound answered inside the call, and pictures
// = 1 holds the button back until the picture comes.
struct RectMapperHandler::Marks {
    CreateButtonData data;
    std::int32_t pictures = 1; // loads still to answer
    std::int32_t correctPicture = 1;
    std::int32_t sounds = 1;
    bool spawned = false;
};

void RectMapperHandler::Awake() {
    // The lesson sits at a root of the handler's scene, which may still be building.
    for (engine::GameObject* root : gameObject()->scene().GetRootObjects())
        if (!lessonActivity && root->name() == kLessonObject) lessonActivity = root->GetComponent<LessonActivity>();
    OnChecking.Add(this, [this] { CheckComplete(); });
    if (repeat_RectTransform) {
        // Read once, so the repeat button has to be set before Awake. The sign of y does not
        // matter: resting at 70 or at -70, the button shows at -70 and hides at 70.
        const engine::Vector2 at = repeat_RectTransform->anchoredPosition();
        show_repeat_position = {at.x, -std::fabs(at.y)};
        hide_repeat_position = {at.x, std::fabs(at.y)};
    }
}

void RectMapperHandler::OnDestroy() { Singleton<RectMapperHandler>::OnDestroy(); }

// Returns false, with nothing changed, when there are fewer words than rectangles; extra words are
// ignored. True means only that the loads were started, and WaitForGameReady tells when the
// buttons are there. Without a word list the buttons are made at once and no taps are added to
// TapRequire.
bool RectMapperHandler::LoadingDataSpawn(const std::vector<RectEvent>& rectList, engine::Transform* parentTransform,
                                         bool enableClick, const std::optional<std::vector<GameWord>>& wordList,
                                         std::int32_t currentIndex, std::int32_t correctIndex,
                                         std::int32_t incorrectIndex) {
    if (wordList && wordList->size() < rectList.size()) {
        engine::Debug::LogError("[RectMapperHandler] " + std::to_string(rectList.size()) + " rectangles but only " +
                                std::to_string(wordList->size()) + " words");
        return false;
    }
    contianerCount = static_cast<std::int32_t>(rectList.size());
    rectParent = parentTransform ? parentTransform : transform();
    for (std::size_t i = 0; i < rectList.size(); ++i) {
        CreateButtonData data;
        data.rectData = rectList[i];
        data.enableClick = enableClick;
        data.animationIndex = {currentIndex, correctIndex, incorrectIndex};
        if (!wordList) {
            SpawnRectButton(std::move(data));
            continue;
        }
        data.gameWord = (*wordList)[i];
        const GameWord& word = data.gameWord;
        // Counted only while isReady is false, so in the first successful call after a reset or a
        // completion. Three words with two correct ones add 2; a further call before the next
        // reset adds nothing.
        if (word.IsCorrect && !isReady) ++TapRequire;
        auto marks = std::make_shared<Marks>();
        marks->data = data;
        // Makes the callback for one kind of load: it lowers the chosen count by one, then tries
        // the spawn. Holding marks by value keeps them alive until the last load has answered.
        auto answered = [this, marks](std::int32_t Marks::*mark) {
            return [this, marks, mark] {
                --((*marks).*mark);
                SpawnWhenLoaded(marks);
            };
        };
        if (word.IsMultipleMedia) {
            // Each item's picture and sound count down their own mark.
            marks->correctPicture = 0;
            // Set before the loads start. Two items give pictures = 2 and sounds = 2, and the
            // fourth answer makes the button.
            marks->pictures = marks->sounds = static_cast<std::int32_t>(word.MultipleMediaList.size());
            // No items means no load and so no callback; this call makes the button instead.
            if (word.MultipleMediaList.empty()) SpawnWhenLoaded(marks);
            for (const MediaData& item : word.MultipleMediaList) {
                LoadPicture(item.image_uri, item.is_sprite_sheet, item.sprite_sheet_data, answered(&Marks::pictures));
                LoadSound(item.audio_uri, answered(&Marks::sounds));
            }
        } else {
            LoadPicture(word.ImageURI, word.isSpriteSheet, word.spriteSheetData, answered(&Marks::pictures));
            LoadPicture(word.CorrectImage, word.isCorrectSpriteSheet, word.correctSpriteSheetData,
                        answered(&Marks::correctPicture));
            LoadSound(word.SoundURI, answered(&Marks::sounds));
        }
    }
    isReady = true;
    return true;
}

void RectMapperHandler::SpawnWhenLoaded(const std::shared_ptr<Marks>& marks) {
    if (marks->spawned || marks->pictures > 0 || marks->correctPicture > 0 || marks->sounds > 0) return;
    marks->spawned = true;
    SpawnRectButton(marks->data);
}

void RectMapperHandler::LoadPicture(const std::string& link, bool isSheet, const TapSpriteSheet& sheet,
                                    std::function<void()> done) {
    // Calls done before returning when there is nothing to load. Sheets and plain pictures are
    // looked up separately, as the same link can be wanted both cut and whole.
    if (link.empty() || (isSheet ? _sheetDict.contains(link) : _imageDict.contains(link))) return done();
    DownloadFuntion::Instance()->LoadSprite(
        link, engine::BindTo(this, [this, link, isSheet, sheet, done](std::shared_ptr<engine::Sprite> picture) {
            // Checked again because two words with the same link can both be loading; the first
            // picture to arrive is kept.
            if (picture && isSheet && !_sheetDict.contains(link))
                _sheetDict.insert_or_assign(link, SpriteSlice::Slice(*picture, sheet.column, sheet.row, 0, 0, 0));
            else if (picture && !isSheet && !_imageDict.contains(link)) _imageDict.insert_or_assign(link, picture);
            // A picture that does not come counts as answered: the button shows without it.
            done();
        }));
}

void RectMapperHandler::LoadSound(const std::string& link, std::function<void()> done) {
    if (link.empty() || _audioDict.contains(link)) return done();
    engine::GameObject* loader = engine::GameObject::Create("audioLoader");
    loader->transform()->SetParent(transform(), false);
    // The loader is a child of the handler's object, so it goes with it; the check is for the loader.
    engine::Ref<engine::GameObject> carrier(loader);
    Quor::Services::LoadAudioClipParseType(
        loader, link, 1, 300,
        engine::BindTo(this, [this, carrier, link, done](std::shared_ptr<engine::AudioClip> clip) {
            if (carrier) engine::Object::Destroy(carrier.get());
            // A clip that does not come leaves no entry, yet done still runs, so the button is not
            // held back by it.
            if (clip && !_audioDict.contains(link)) _audioDict.insert_or_assign(link, clip);
            done();
        }));
}

void RectMapperHandler::SpawnRectButton(CreateButtonData data) {
    engine::GameObject* created = buttonTemp ? engine::Object::Instantiate(buttonTemp, rectParent.get()) : nullptr;
    if (!created) {
        engine::Debug::LogError("[RectMapperHandler] no button template");
        return;
    }
    auto* button = created->AddComponent<TTSDADButton>();
    created->SetActive(true);
    button->Initiate();
    button->rectMapperHandler = this;
    button->createButtonData = std::move(data);
    // The place in buttonList, taken before the button is added: the first one made gets 0,
    // whichever rectangle it is for. Handler, data and index are all set before Generate runs.
    button->itemindex = static_cast<std::int32_t>(buttonList.size());
    button->Generate();
    buttonList.emplace_back(button);
}

void RectMapperHandler::WaitForGameReady(std::function<void()> action) {
    StartCoroutine(ReadyRoutine(std::move(action)));
}

// Waits until there are as many buttons as the last load had rectangles and specialCondition
// holds: with four rectangles and three buttons made, the action has to wait.
engine::IEnumerator RectMapperHandler::ReadyRoutine(std::function<void()> action) {
    // A routine of the handler: it ends with the handler.
    co_await engine::WaitUntil(
        [this] { return contianerCount == static_cast<std::int32_t>(buttonList.size()) && specialCondition; });
    QuorSafetyAction::SafeInvoke(action);
}

void RectMapperHandler::ActiveButton(bool active) {
    for (const auto& button : buttonList)
        if (button) button->gameObject()->SetActive(active);
}

std::vector<engine::RectTransform*> RectMapperHandler::GetButtonList() const {
    std::vector<engine::RectTransform*> rects;
    for (const auto& button : buttonList)
        if (button) rects.push_back(button->rectTransform.get());
    return rects;
}

// isSpeaking goes off before the check, since CheckComplete refuses to finish while it is set. An
// answer with a target clip jumps there and returns before the check.
void RectMapperHandler::OnSpeakFinish() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->NormalMusicVolume();
    isSpeaking = false;
    if (ActivityTargetIndex != -1) {
        ShowRepeat(false);
        // Copied because ActivityTargetIndex is set back to -1 below, before the delayed jump
        // runs.
        const std::int32_t target = ActivityTargetIndex;
        Delay(kJumpDelaySeconds, [this, target] {
            if (lessonActivity) lessonActivity->GotoVideoIndex(target, false);
        });
        ActivityTargetIndex = -1;
        return;
    }
    OnChecking.Invoke();
    // A completion made by the check has put both counts at 0, so the button stays away; after 1
    // of 2 correct taps it comes back.
    if (correctCount != TapRequire) ShowRepeat(true);
}

void RectMapperHandler::CheckComplete() {
    // Counts of 0 and 0 match too, so without the second test a question with no correct tap would
    // complete.
    if (correctCount != TapRequire || correctCount <= 0 || isSpeaking) return;
    // Counts and flag are set back before the listeners run, so that one of them can load the next
    // question and have its correct words counted.
    TapRequire = 0;
    correctCount = 0;
    isReady = false;
    clearGameContent(false);
    OnEventCompleted.Invoke();
}

// Does nothing when repeats are off or the button is not active in the scene. The button cannot be
// pressed while it moves: it turns interactable only at the end of a showing move and stays off
// after a hiding one.
void RectMapperHandler::ShowRepeat(bool show) {
    if (!is_repeat_able || !repeat_Button || !repeat_RectTransform || !repeat_Button->gameObject()->activeInHierarchy())
        return;
    repeat_Button->interactable(false);
    engine::Ref<engine::Button> button = repeat_Button;
    QuorTweenEctensions::TweenRectTrans(repeat_RectTransform.get(), Quor::Rtype::AnchoredPosition,
                                        EasingType::EaseInOutCubic, repeat_RectTransform->anchoredPosition(),
                                        show ? show_repeat_position : hide_repeat_position, kRepeatMoveSeconds, 0.0f,
                                        [button, show] {
                                            if (button && show) button->interactable(true);
                                        });
}

void RectMapperHandler::InitRepeatButton(std::function<void()> callback) {
    if (!repeat_Button) return;
    // The new callback replaces the earlier one; otherwise one press would run both.
    repeat_Button->onClick().RemoveAllListeners();
    repeat_Button->onClick().AddListener([callback] { QuorSafetyAction::SafeInvoke(callback); });
}

// The index counts the effects that brought a finger, in the order they were made, not the
// buttons; one out of range is ignored.
void RectMapperHandler::FingerEndbled(std::int32_t index, bool enabled) {
    if (index < 0 || index >= static_cast<std::int32_t>(fingerList.size())) return;
    if (const auto& finger = fingerList[static_cast<std::size_t>(index)]) finger->gameObject()->SetActive(enabled);
}

void RectMapperHandler::CreateImageInRect(engine::Transform* parent, EffectKey effect) {
    const engine::ObjectTemplate& effectTemplate = Effect2DManager::Instance()->GetEffect2D(effect);
    engine::GameObject* created = effectTemplate ? engine::Object::Instantiate(effectTemplate, parent) : nullptr;
    if (!created) return;
    // Kept even when no finger is found in it, so that clearBtn can destroy it.
    innerItemList.emplace_back(created);
    engine::Transform* finger = created->transform()->Find("Finger");
    auto* picture = finger ? finger->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!picture) return;
    fingerList.emplace_back(picture);
    picture->gameObject()->SetActive(false);
    auto* canvas = picture->gameObject()->GetComponent<engine::Canvas>();
    if (!canvas) canvas = picture->gameObject()->AddComponent<engine::Canvas>();
    canvas->overrideSorting(true);
    canvas->sortingOrder(kFingerOrder);
}

void RectMapperHandler::ResetRect() {
    TapRequire = 0;
    correctCount = 0;
    isReady = false;
    isQuestionEnd = false;
    clearGameContent(true);
}

void RectMapperHandler::clearGameContent(bool isClearButton) {
    _audioDict.clear();
    _imageDict.clear();
    if (isClearButton) clearBtn();
    ShowRepeat(false);
    isReady = false;
}

void RectMapperHandler::clearBtn() {
    for (const auto& button : buttonList)
        if (button) engine::Object::Destroy(button->gameObject());
    for (const auto& item : innerItemList)
        if (item) engine::Object::Destroy(item.get());
    buttonList.clear();
    innerItemList.clear();
    // The finger pictures are children of the items destroyed above and need no Destroy of their
    // own.
    fingerList.clear();
}

void RectMapperHandler::Delay(float delay, std::function<void()> action) {
    // A negative delay counts as 0.
    StartCoroutine(DelayRoutine(std::max(delay, 0.0f), std::move(action)));
}

engine::IEnumerator RectMapperHandler::DelayRoutine(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds(delay);
    QuorSafetyAction::SafeInvoke(action);
}

// Grows the button by 100 in width and height, then shrinks it back, 0.4 seconds each way: 200 x
// 150 goes to 300 x 250 and returns. The button may be destroyed in between, hence the Ref.
void RectMapperHandler::BouncingButton(std::int32_t buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<std::int32_t>(buttonList.size())) return;
    const auto& button = buttonList[static_cast<std::size_t>(buttonIndex)];
    if (!button || !button->rectTransform) return;
    engine::Ref<engine::RectTransform> rect = button->rectTransform;
    const engine::Vector2 size = rect->sizeDelta();
    const engine::Vector2 grown = size + engine::Vector2{kBounceGrowth, kBounceGrowth};
    QuorTweenEctensions::TweenRectTrans(rect.get(), Quor::Rtype::SizeDelta, EasingType::EaseOutBounce, size, grown,
                                        kBounceSeconds, 0.0f, [rect, size, grown] {
                                            if (rect)
                                                QuorTweenEctensions::TweenRectTrans(
                                                    rect.get(), Quor::Rtype::SizeDelta, EasingType::EaseOutBounce,
                                                    grown, size, kBounceSeconds, 0.0f, nullptr);
                                        });
}

void RectMapperHandler::MoveBtn(std::int32_t index, TransalteDirection direction) {
    if (index < 0 || index >= static_cast<std::int32_t>(buttonList.size())) return;
    if (const auto& button = buttonList[static_cast<std::size_t>(index)])
        HideBtn(button->rectTransform.get(), direction);
}

void RectMapperHandler::HideBtn(engine::RectTransform* rect, TransalteDirection direction) {
    if (!rect) return;
    const engine::Vector2 unit = UnitOf(direction);
    // The slide's target comes from the button's own size: 200 x 100 gives {-200, 0} for Left and
    // {0, 100} for Up.
    const engine::Vector2 size = rect->rect().size();
    MoveDirection(rect, {unit.x * size.x, unit.y * size.y});
}

void RectMapperHandler::MoveDirection(engine::RectTransform* rect, engine::Vector2 target) {
    if (!rect) return;
    engine::Ref<engine::RectTransform> moved(rect);
    const engine::Vector2 from = rect->anchoredPosition();
    // Taken once, so that both slides use the same easing even if animationType changes in
    // between.
    const EasingType easing = animationType;
    QuorTweenEctensions::TweenRectTrans(
        rect, Quor::Rtype::AnchoredPosition, easing, from, target, kSlideSeconds, 0.0f, [moved, target, easing] {
            // Back by minus the target: where the slide began.
            if (moved)
                QuorTweenEctensions::TweenRectTrans(moved.get(), Quor::Rtype::AnchoredPosition, easing, target,
                                                    engine::Vector2{}, kSlideSeconds, kSlidePauseSeconds, nullptr);
        });
}
