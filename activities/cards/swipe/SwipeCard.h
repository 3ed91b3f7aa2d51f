#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One turn of the swipe game: a card shown with a picture that does or does
// not show its word, and the feedback of the drawn truth.
struct SwipeCard {
    std::string text;
    std::shared_ptr<engine::Sprite> img_Spr;
    bool isCorrect = false; // the question is true
    std::string article;
    std::string tts_word;
    std::string voice_name;
    std::string sound_uri;
    std::string answer_tts;
    std::string answer_voice_name;
    std::string answer_uri;
    bool isHasWrongImage = false; // one of the card's wrong pictures was drawn
};
