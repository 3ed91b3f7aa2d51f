/*
 * Sets up a card as one of two kinds and reports taps, or a dragged tile coming near, to the game.
 * SetupMatchCard makes a memory-pair card: HandleClick passes its taps to the board's
 * AddStackList, and the board calls back to open, close and speak it. SetupConnectNodeCard makes a
 * tile whose Update measures the distance to a dragged tile once the board has armed it. The
 * board, its loader and its manager must be set before Start, which subscribes to their events and
 * reads the game mode.
 */
#include "activities/cards/match/CardDisplay.h"
#include "activities/cards/match/CardBoardManager.h"
#include "activities/cards/match/CardLoader.h"
#include "activities/cards/match/ConnectNodeDragDrop.h"
#include "activities/cards/match/MatchManager.h"

#include "speech/tts/TtsManager.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kFlipFlag = "OnFlip";
constexpr const char* kSelectFlag = "OnSelect";
constexpr const char* kPopUpState = "PopUpText";
// A card lies a little askew: a whole number of degrees in [-5, 5).
constexpr int kTiltDegrees = 5;
constexpr float kScaleTime = 0.1f;
constexpr float kOpenScale = 0.5f;
// The connecting range of a dragged tile, in world units.
constexpr float kRangeNear = 1.25f;
constexpr float kRangeFar = 3.0f;
// Inner margins of a tile's jigsaw piece: the knob side is the wide one.
constexpr int kKnobMargin = 45;
constexpr int kFlatMargin = 15;
constexpr int kEdgeMargin = 12;
constexpr float kTrailAngle = 90.0f;

} // namespace

// Looked up or added on first use and then kept, so a picture without the component works too.
// Returns null when there is no cardImg.
SpriteAnimate* CardDisplay::ImageSpriteAnimate() {
    if (!imageSpriteAnimate_ && cardImg) {
        engine::GameObject* picture = cardImg->gameObject();
        imageSpriteAnimate_ = picture->GetComponent<SpriteAnimate>();
        if (!imageSpriteAnimate_) imageSpriteAnimate_ = picture->AddComponent<SpriteAnimate>();
    }
    return imageSpriteAnimate_.get();
}

void CardDisplay::Start() {
    // A handler already set by SetupConnectNodeCard is kept.
    if (!cnDragDrop) cnDragDrop = GetComponent<ConnectNodeDragDrop>();
    rect = GetComponent<engine::RectTransform>();
    board->OnHandleClick.Add(this, [this] { SetIsTap(); });
    board->cardLoader->OnTapCard.Add(this, [this](const std::string& name) { SetFingerMatchCard(name); });
    if (board->matchManager->GameModeType() == GameModeType::MatchCard && bgImg) bgImg->enabled(false);
}

void CardDisplay::SetupMatchCard(const Match::CardData& mcCard, DataTypeImageAndSound cardDataType) {
    SetSpriteItemMC(mcCard);
    cardType = cardDataType;
    if (cardImg) cardImg->enabled(true);
    RandomRotationZ();
    if (bgShadowImg) bgShadowImg->enabled(false);
    if (flipAni) flipAni->enabled(true);
    matchKey = mcCard.match_key;
    // Zero scale hides the picture until FilpOpen grows it.
    if (cardObj) cardObj->localScale({0.0f, 0.0f, 1.0f});
    if (buttonComponent) {
        buttonComponent->onClick().AddListener(this, [this] { HandleClick(); });
    }
}

void CardDisplay::SetSpriteItemMC(const Match::CardData& mcCard) {
    if (mcCard.img_uri.empty()) return;
    // The sheet data is copied because the picture may arrive after the caller's mcCard has gone.
    const MCSpriteSheetData sheet = mcCard.sprite_sheet_data;
    const bool animated = mcCard.is_sprite_sheet;
    DownloadFuntion::Instance()->LoadSprite(
        mcCard.img_uri, engine::BindTo(this, [this, sheet, animated](std::shared_ptr<engine::Sprite> sprite) {
            // A picture that arrives after the card is gone (the binding drops it), or arrives empty, is dropped.
            if (!sprite) return;
            if (!animated) return SetupSprite(sprite);
            isSpriteSheet = true;
            auto frames = SpriteSlice::Slice(*sprite, sheet.column, sheet.row, 0, 0, 0);
            if (frames.empty()) return;
            // The first frame is shown before the list is moved into the animation, so the card
            // has a picture even while nothing plays.
            SetupSprite(frames.front());
            // The frames take no touches of their own: a tap on the picture is the card's.
            ImageSpriteAnimate()->Setup(std::move(frames), sheet.frame_ms, sheet.loop_count, false, false);
        }));
}

void CardDisplay::SetupConnectNodeCard(const Match::CardData& cnCard, DataTypeImageAndSound cardDataType,
                                       bool isRight) {
    cardType = cardDataType;
    RandomRotationZ();
    isRightCard = isRight;
    if (flipAni) flipAni->enabled(false);
    if (bgImg) {
        if (auto* layout = bgImg->GetComponent<engine::VerticalLayoutGroup>()) {
            layout->enabled(true);
            // The wide margin faces the other side: a right tile gets 45 on its left and 15 on its
            // right, a left tile the reverse.
            layout->padding(engine::RectOffset{isRight ? kKnobMargin : kFlatMargin, isRight ? kFlatMargin : kKnobMargin,
                                               kEdgeMargin, kEdgeMargin});
        }
    }
    auto* handler = gameObject()->AddComponent<ConnectNodeDragDrop>();
    handler->cardBoardManager = board;
    handler->matchManager = board->matchManager;
    cnDragDrop = handler;
    handler->cardFx = cardFx;
    if (cardFx)
        cardFx->transform()->localEulerAngles(isRight ? engine::Vector3{0.0f, kTrailAngle, kTrailAngle}
                                                      : engine::Vector3{0.0f, -kTrailAngle, -kTrailAngle});
    if (cardCanvas) cardCanvas->overrideSorting(true);
    handler->cardFxStarRight = cardFxStarRight;
    handler->cardFxStarLeft = cardFxStarLeft;
    handler->childCard = cardObj;
    matchKey = cnCard.match_key;
}

// Tilts the inner cardObj and leaves the card's own rect alone. The board's LerpRot later reads
// this tilt when it turns a connected partner.
void CardDisplay::RandomRotationZ() {
    if (cardObj)
        cardObj->localEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(-kTiltDegrees, kTiltDegrees))});
}

void CardDisplay::SetBackCard(std::shared_ptr<engine::Sprite> sprite) {
    // Without a sprite the first background of the template is used, if there is one.
    if (!sprite && !bgImgCardSpr.empty()) sprite = bgImgCardSpr.front();
    if (cardBack) cardBack->sprite(sprite);
    if (flipAni && flipAniList.size() > 1) flipAni->runtimeAnimatorController(flipAniList[1]);
}

void CardDisplay::SetFrontCard(std::shared_ptr<engine::Sprite> sprite) {
    // An empty sprite keeps the current front, whereas SetupSprite and the background setters pass
    // an empty one on.
    if (sprite && cardFront) cardFront->sprite(std::move(sprite));
}

void CardDisplay::SetupSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (cardImg) cardImg->sprite(std::move(sprite));
}

void CardDisplay::SetBGSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (bgImg) bgImg->sprite(std::move(sprite));
}

void CardDisplay::SetBGShadowSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (bgShadowImg) bgShadowImg->sprite(std::move(sprite));
}

std::shared_ptr<engine::Sprite> CardDisplay::GetSprite() const { return cardImg ? cardImg->sprite() : nullptr; }

void CardDisplay::SetupSound(std::shared_ptr<engine::AudioClip> clip) {
    cardClip = std::move(clip);
    isHasSound = true;
}

// Stores the text for later speech. If a clip is set as well, Speak prefers the clip.
void CardDisplay::SetupTTSSound(const std::string& wordclip, const std::string& voice) {
    ttsText = wordclip;
    voiceName = voice;
    isHasSound = true;
}

void CardDisplay::FilpOpen(bool showEffect) {
    if (showEffect && cardFlipFx) cardFlipFx->Play();
    StartCoroutine(CheckEndFlipAnim());
}

engine::IEnumerator CardDisplay::CheckEndFlipAnim() {
    if (flipAni) flipAni->SetBool(kFlipFlag, true);
    // The picture grows once the flip animation runs.
    co_await engine::WaitUntil([this] {
        // A missing or inactive animator ends the wait at once, so the picture still grows when no
        // flip can run.
        if (!flipAni || !flipAni->isActiveAndEnabled()) return true;
        const engine::AnimatorStateInfo state = flipAni->GetCurrentAnimatorStateInfo(0);
        return state.length >= state.normalizedTime;
    });
    ScaleingUpImageCard(0.0f, kOpenScale);
}

void CardDisplay::FilpBack() {
    if (flipAni) flipAni->SetBool(kFlipFlag, false);
}

void CardDisplay::ScaleingUpImageCard(float before, float after) {
    if (cardObj)
        QuorTweenEctensions::TweenRectTrans(cardObj.get(), Quor::Rtype::Scale, EasingType::Linear, {before, before},
                                            {after, after}, kScaleTime, kScaleTime, nullptr);
}

// The board closes a card with 0.8 and 0, which ends at the zero scale SetupMatchCard began with,
// ready for the next opening.
void CardDisplay::ScaleingDownImageCard(float before, float after) {
    if (cardObj)
        QuorTweenEctensions::TweenRectTrans(cardObj.get(), Quor::Rtype::Scale, EasingType::Linear, {before, before},
                                            {after, after}, kScaleTime, 0.0f, nullptr);
}

void CardDisplay::ShowEffectSelectCard() {
    if (selectEffectAni) selectEffectAni->SetBool(kSelectFlag, true);
}

void CardDisplay::HideSelectCard() {
    if (selectEffectAni) selectEffectAni->SetBool(kSelectFlag, false);
}

// Switches the whole animator off, where HideSelectCard just clears its flag. The board uses it on
// a matched pair.
void CardDisplay::CancelAniCard() {
    if (selectEffectAni) selectEffectAni->enabled(false);
}

void CardDisplay::PlaySpriteSheet() { ImageSpriteAnimate()->PlayAnimate(); }

void CardDisplay::ShowPopUp() {
    MatchManager* manager = board->matchManager.get();
    if (manager->text_popup) manager->text_popup->text(ttsText);
    // Time 0 plays the state from its beginning, so the popup, which the cards share through the
    // manager, starts afresh for each word.
    if (manager->popup_text) manager->popup_text->Play(kPopUpState, 0, 0.0f);
}

void CardDisplay::Speak() {
    if (cardClip) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(cardClip);
    } else if (!ttsText.empty()) {
        TtsManager::Instance()->Speak(ttsText, voiceName, nullptr);
    }
}

void CardDisplay::PlaySound(bool isEnd) {
    if (!isHasSound) return;
    // The popup needs a text, so a card with just a clip is heard without one.
    if (isEnd && !ttsText.empty()) ShowPopUp();
    Speak();
}

void CardDisplay::PlayPopUpTextCorrect() { PlaySound(true); }

// Until the first two cards are judged, a card takes taps just while its finger shows; after that
// isTap lets it through. Solved cards and taps before the start show has ended are refused.
void CardDisplay::HandleClick() {
    const bool hinted = fingerMatchCard && fingerMatchCard->activeSelf();
    if (!(hinted || isTap) || isCorrectMC || !board->matchManager->IsWaitStartGame) return;
    CardLoader* loader = board->cardLoader.get();
    // Raised before OnTapCard, whose listeners read it. The first tap makes it 1 and moves the
    // fingers to the other cards; the second makes it 2 and SetFingerMatchCard returns early.
    ++loader->openCardCount;
    if (fingerMatchCard) fingerMatchCard->SetActive(false);
    loader->OnTapCard.Invoke(gameObject()->name());
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(std::string("Click_Bubble_Quest"));
    board->AddStackList(this);
}

void CardDisplay::SetFingerMatchCard(const std::string& name) {
    if (board->cardLoader->openCardCount > 1 || !fingerMatchCard) return;
    // The tapped card loses its finger and cards with another name gain one, which points to the
    // second tap.
    fingerMatchCard->SetActive(gameObject()->name() != name);
}

// Called on the cards when the board begins to judge a second card, which ends the guided opening.
void CardDisplay::SetIsTap() {
    isTap = true;
    if (fingerMatchCard) fingerMatchCard->SetActive(false);
}

// The near limit counts and the far one does not: 1.25 and 2.9 are in range, 1.0 and 3.0 are not.
bool CardDisplay::InConnectRange(float distance) { return distance >= kRangeNear && distance < kRangeFar; }

// Measures from the dragged tile's inner card to this card's own rect. Without a target or a rect,
// inArea keeps its last value.
void CardDisplay::CalDistance() {
    if (!targetObj || !targetObj->CardObj() || !rect) return;
    const float d = engine::Vector3::Distance(targetObj->CardObj()->position(), rect->position());
    inArea = InConnectRange(d);
    // Update repeats this call on each frame in range until the handler is marked correct or the
    // drag ends.
    if (inArea && cnDragDrop) cnDragDrop->CorrectMatchCard(targetObj.get(), this);
}

void CardDisplay::Update() {
    // Only a partner armed by AddCardDrag measures, and only during a drag. ResultCardCorrect ends
    // it by marking the handler correct, CancelAllList by clearing isCheckDistance.
    if (isCheckDistance && cnDragDrop && !cnDragDrop->isCorrect && board->isDrag) CalDistance();
}
