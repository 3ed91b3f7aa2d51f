#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
class FeedbackPlayer;
class GameObject;
class Image;
class ParticleSystem;
} // namespace engine

namespace FlashCardGame {

// One of the four picture cards: its picture and the word it stands for at this deal, its right
// and wrong marks, the dimming layer, the finger hint, and the feedback sequences the game plays
// on it (flip, bounce, not right, highlight).
class ItemScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::GameObject> correctImage;
    engine::Ref<engine::GameObject> inCorrectImage;
    engine::Ref<engine::GameObject> alphaPanel;
    engine::Ref<engine::GameObject> fingerObj;
    engine::Ref<engine::Animator> cardAnim;
    engine::Ref<engine::ParticleSystem> cardCorrectParticle;
    std::string wordCorrect;
    engine::Ref<engine::FeedbackPlayer> cardFlipFeedback;
    engine::Ref<engine::FeedbackPlayer> cardBounceFeedback;
    engine::Ref<engine::FeedbackPlayer> cardNotCorrectFeedback;
    engine::Ref<engine::FeedbackPlayer> cardHightlightFeedback;

    void ShowHideFinger(bool isShow);
    // Plays a feedback sequence of the card, when the scene gave it one.
    static void Play(const engine::Ref<engine::FeedbackPlayer>& feedback);
};

} // namespace FlashCardGame
