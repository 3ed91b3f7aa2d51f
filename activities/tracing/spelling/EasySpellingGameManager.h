#pragma once
#include "activities/tracing/spelling/ChoiceData.h"

#include "learning/Deck.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class RecogniseData;
class SpriteAnimate;

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace MixAndMatch {

class EasySpellingGameUIController;
class EasySpellingWordHolderController;

// Runs the easy spelling game over one deck: each word shows its picture and
// its letters with one to three left out; the child drops the right letter
// cards on the empty slots, the word is celebrated and the next one follows.
class EasySpellingGameManager : public Singleton<EasySpellingGameManager> {
public:
    enum class State : std::int32_t {
        none = 0,
        loading = 1,
        waiting_input = 2,
        calculate_answser = 3,
        result = 4,
        gameover = 5,
        ready = 6
    };
    ENGINE_NESTED_ENUM_NAMES(State, {State::none, "none"}, {State::loading, "loading"},
                             {State::waiting_input, "waiting_input"}, {State::calculate_answser, "calculate_answser"},
                             {State::result, "result"}, {State::gameover, "gameover"}, {State::ready, "ready"})
    using Clip = std::shared_ptr<engine::AudioClip>;
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    static constexpr const char* CorrectPanelAnimateShow = "isShow";
    // The deck the activity chose, handed over before GetData.
    static inline ::Deck Deck;

    ::Deck deck;
    std::int32_t currenrCardIndex = 0;
    State state = State::none;
    std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::array<ChoiceData, 4> choices;
    std::vector<std::string> characters;
    std::int32_t startIncorrectIndex = 0;
    engine::OrderedMap<std::string, bool> currentMissingChar;
    std::vector<SpriteRef> testSpr;
    bool isDrag = false;
    // Set in the scene.
    Clip correctSound;
    Clip worngSound;
    engine::Ref<EasySpellingGameUIController> UIController;
    engine::Ref<engine::GameObject> topPanel;
    engine::Ref<engine::Animator> correctAnimator;
    engine::Ref<engine::Image> correctImage;
    engine::Ref<engine::Text> correctText;
    engine::Ref<engine::Image> frontcard;
    engine::Ref<engine::Image> backcard;
    SpriteRef default_frontcard;
    SpriteRef default_backcard;
    engine::Ref<engine::GameObject> cardCon;
    std::vector<Clip> soundDefault;
    // The frames of a sprite-sheet card's celebration picture, while one is shown.
    engine::Ref<SpriteAnimate> imageSpriteAnimate;
    // The deck is over (but for the runner's video mode, which starts the lesson's activity itself).
    engine::Event<> OnGameover;

    // What is wrong with a deck for this game, or empty when it can be played.
    static std::string Fault(const ::Deck& deck);

    void GetData();
    // Plays the first deck of the list, without the top panel, background or sounds of GetData.
    void SetDeck(const std::vector<::Deck>& decks);
    void StartGame();
    bool DropOn(std::int32_t index, const std::string& letter, EasySpellingWordHolderController* slot,
                SpriteRef cardSprite);
    void ObjectInput(const RecogniseData& data);
    void NextWord();
    void Gameover();
    const ::Deck& GetDeck() const { return deck; }
    std::string GetState() const { return engine::EnumName(state); }
    void ChangeState(State value) { state = value; }
    std::int32_t GetCurrentIndex() const { return currenrCardIndex; }
    // The word's clip or celebration ended: in result the next word comes, once per word.
    void AskNextWord();

protected:
    void Start() override;

private:
    // The deck to play, prepared and checked; false when it cannot be played (the dialog is up).
    bool TakeDeck(const ::Deck& played);
    std::function<void()> IntroduceAfterLoading();
    void LoadPictures(std::size_t card, std::function<void()> done);
    void Introduce();
    void PlayMusic();
    void GameReady();
    void SetChoices();
    void FillIncorrectChoice();
    void ShowWord();
    void OnCorrect(const std::string& letter);
    void CheckWinCondition();
    engine::IEnumerator CorrectEffect(bool bySpeech);
    void ShowCelebrationPicture(const WordCard& card);
    WordCard& Card() { return deck.cards[static_cast<std::size_t>(currenrCardIndex)]; }

    bool nextAsked = false;
};

} // namespace MixAndMatch
