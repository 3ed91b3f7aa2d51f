#pragma once
#include "seams/dictionary/DicLibraryData.h"

#include "foundation/utility/EasingType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class SpriteAnimate;

namespace DicLibrary {

class DicManager;

// A word card of the dictionary: a card of the word list, and the large card
// of the word page. Shows the label, picture, background colour and stars,
// plays the word and animates stars it earns.
class DictionaryCardDisplay : public engine::MonoBehaviour {
public:
    static constexpr float kPopScale = 1.85f;
    static constexpr float kRestScale = 2.0f;
    static constexpr float kPopSecondDelay = 0.05f;
    static constexpr float kStarFromScale = 3.0f;

    // Set in the scene.
    engine::Ref<engine::Text> word_Txt;
    engine::Ref<engine::Image> spriteImg;
    engine::Ref<engine::Image> bgColorImg;
    std::array<engine::Ref<engine::Image>, 3> starSlot;
    std::array<engine::Ref<engine::Image>, 3> starAni;
    engine::Ref<engine::Button> buttonSet;
    EasingType easing = EasingType::EaseOutBack;
    float speedTime = 0.2f; // seconds of one star animation
    engine::Ref<DicManager> dicManager;
    // The earned, empty and rising star pictures where no browser gives them.
    std::array<std::shared_ptr<engine::Sprite>, 3> starPictures;

    // Binds a list card to a word (or a speaking-game button).
    void SetupToWord(const Dic_WordCard& dataDetail, const std::string& tagGroup);
    // The click of a list card: opens the word page.
    void ShowDetail();
    // This (the large) card becomes a copy of display and plays the word;
    // callback gets the picture's frame animation, or none.
    void SetupToShowCardPopup(DictionaryCardDisplay& display, std::function<void(SpriteAnimate*)> callback);
    virtual void PlaySound();
    void PlayTTS();
    void SetColor(const std::string& hex);
    void SetStar(int starShow, std::function<void()> callbackSuccess);
    void SetStarSlotActiveImage(int count);
    void SetStarAniActiveImage(int count);
    void SetDisableStarImage(int count);
    void ResetPopup() { SetDisableStarImage(3); }
    // Animates addStar more stars one after another, then runs callback.
    void PlayAniStar(int addStar, std::function<void()> callback);
    void PlayAniImagePopup(engine::RectTransform* rect, std::function<void()> action);
    void MoveToSpeaking();
    void OnTextToSpeechFinish() { isSpeaking = false; }

    const Dic_WordCard& Info() const { return info; }
    const std::string& Word_id() const { return info._id; }
    const std::string& Word_EN() const { return info.word; }
    const std::string& Word_Local() const { return info.ch; }
    const std::string& TagGroupName() const { return tagGroupName; }
    int StarHas() const { return star; }
    bool IsImgLoaded() const { return isImgLoaded; }
    bool IsSpeaking() const { return isSpeaking; }
    const Dic_Img_Animation& DicImgAni() const { return dicImgAni; }
    const std::shared_ptr<engine::Sprite>& Picture() const { return picture_; }

protected:
    // The earned (0), empty (1) or rising (2) star picture.
    std::shared_ptr<engine::Sprite> StarPicture(int kind) const;
    void ShowPicture(std::shared_ptr<engine::Sprite> sprite);
    void Bind(std::function<void()> click);
    // Cuts the sheet into its frames and animates the picture with them; none when it does not cut.
    SpriteAnimate* Animate(const engine::Sprite& sheet, const TapSpriteSheet& frames);

private:
    void AnimateNextStar(std::shared_ptr<int> addStar, std::function<void()> callback);

protected:
    Dic_WordCard info;
    std::string tagGroupName;
    int star = 0;
    std::string hexColor = "FFFFFF";
    std::string voice_name;
    bool isSpeaking = false;
    bool isImgLoaded = false;
    Dic_Img_Animation dicImgAni;
    std::shared_ptr<engine::Sprite> picture_;
    std::uint64_t binding_ = 0; // answers for an earlier word of a reused cell land nowhere
};

} // namespace DicLibrary
