#pragma once
#include "activities/cards/match/MatchData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
} // namespace engine
class CardBoardManager;
class ConnectNodeDragDrop;
class SpriteAnimate;

enum class DataTypeImageAndSound { image = 0, sound = 1, image_sound = 2 };
ENGINE_ENUM_NAMES(DataTypeImageAndSound, {DataTypeImageAndSound::image, "image"},
                  {DataTypeImageAndSound::sound, "sound"}, {DataTypeImageAndSound::image_sound, "image_sound"})

// One card of the match scene: a memory-pair card that flips open when tapped
// and speaks its word, or a connect-node tile that is dragged onto its partner
// and, as the partner, watches how close the dragged tile comes.
class CardDisplay : public engine::MonoBehaviour {
public:
    // Set on the template.
    std::vector<std::shared_ptr<engine::Sprite>> bgImgCardSpr;
    std::vector<std::shared_ptr<const engine::AnimatorController>> flipAniList;
    engine::Ref<engine::Image> bgImg, bgShadowImg, cardImg, cardBack, cardFront;
    engine::Ref<engine::Button> buttonComponent;
    engine::Ref<engine::Animator> flipAni, selectEffectAni;
    engine::Ref<engine::RectTransform> cardObj;
    engine::Ref<engine::GameObject> fingerObject, fingerMatchCard;
    engine::Ref<engine::ParticleSystem> cardFlipFx, cardFx, cardFxStarRight, cardFxStarLeft;
    engine::Ref<engine::Canvas> cardCanvas;
    engine::Ref<CardBoardManager> board; // given by the scene or the loader: the board, its loader and its game

    std::string ttsText, voiceName;
    std::shared_ptr<engine::AudioClip> cardClip;
    DataTypeImageAndSound cardType = DataTypeImageAndSound::image;
    engine::Ref<ConnectNodeDragDrop> cnDragDrop;
    bool isRightCard = false;
    int32_t matchKey = 0;
    engine::Ref<CardDisplay> targetObj;
    bool isCorrectMC = false;
    bool isSpriteSheet = false;
    bool isHasSound = false;
    engine::Ref<engine::RectTransform> rect;
    bool isCheckDistance = false;
    bool isTap = false;
    bool inArea = false;

    engine::RectTransform* CardObj() const { return cardObj.get(); }
    SpriteAnimate* ImageSpriteAnimate();

    void SetupMatchCard(const Match::CardData& mcCard, DataTypeImageAndSound cardDataType);
    void SetSpriteItemMC(const Match::CardData& mcCard);
    void SetupConnectNodeCard(const Match::CardData& cnCard, DataTypeImageAndSound cardDataType, bool isRight);
    void RandomRotationZ();
    void SetBackCard(std::shared_ptr<engine::Sprite> sprite);
    void SetFrontCard(std::shared_ptr<engine::Sprite> sprite);
    void SetupSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetBGSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetBGShadowSprite(std::shared_ptr<engine::Sprite> sprite);
    std::shared_ptr<engine::Sprite> GetSprite() const;
    void SetupSound(std::shared_ptr<engine::AudioClip> clip);
    void SetupTTSSound(const std::string& wordclip, const std::string& voice);

    // Flips open (the picture grows to half size once the flip has begun).
    void FilpOpen(bool showEffect);
    void FilpBack();
    void ScaleingUpImageCard(float before, float after);
    void ScaleingDownImageCard(float before, float after);
    void ShowEffectSelectCard();
    void HideSelectCard();
    void CancelAniCard();
    void PlaySpriteSheet();

    // The card's clip, else its text spoken; with isEnd the word's popup shows too.
    void PlaySound(bool isEnd);
    void PlayPopUpTextCorrect();

    void HandleClick();
    void SetFingerMatchCard(const std::string& name);
    void SetIsTap();
    // The distance check of an armed partner: in range from 1.25 to under 3 world units.
    void CalDistance();
    static bool InConnectRange(float distance);

protected:
    void Start() override;
    void Update() override;

private:
    engine::IEnumerator CheckEndFlipAnim();
    void ShowPopUp();
    void Speak();

    engine::Ref<SpriteAnimate> imageSpriteAnimate_;
};
