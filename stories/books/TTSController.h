#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class Sprite;
} // namespace engine

namespace ESL {

class Book;
class BookController;
class ReadAloudController;

// The page narration: it plays the current page's clip by itself when the
// page arrives, and again from the speaker button; while it plays, the
// read-aloud button waits and the music is ducked.
class TTSController : public engine::MonoBehaviour {
public:
    bool isEnable = true;
    engine::Ref<engine::CanvasGroup> ttSCanvasGroup;
    engine::Ref<engine::Button> speakerButton;
    engine::Ref<engine::Image> speakerImage;
    std::array<std::shared_ptr<engine::Sprite>, 2> statusSprites{}; // [0] playing, [1] idle
    engine::Ref<engine::AudioSource> speaker;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::vector<bool> soundPlayed;
    engine::Ref<Book> book;
    engine::Ref<BookController> bc;
    engine::Ref<ReadAloudController> sTTController;

    // A new book of `count` pages: no clip yet and nothing played.
    void ResetPages(int count);
    void SpeakFunction(bool isPlayAuto);
    void SetStatusSpeak(bool active);
    void SetBtnSpeak(bool enabled);
    void OnSpeakFinish();
    bool IsSpeaking() const { return speaking_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::IEnumerator Wait(float time, std::function<void()> callback);

    engine::Coroutine coYieldSpeaker;
    bool speaking_ = false;
};

} // namespace ESL
