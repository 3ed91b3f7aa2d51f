#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// A row of the speaking game's word result: the word, its phonic and the score, all tinted in
// the score's colour, the score counting up to its value when the view asks.
class SpLNewResultItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> word;
    engine::Ref<engine::Text> phonic;
    engine::Ref<engine::Image> scoreImage;
    engine::Ref<engine::Image> wordImage;
    engine::Ref<engine::Image> phonicImage;
    float targetNumber = 0.0f;

    // A heading: the word only.
    void Setup(const std::string& text);
    void Setup(const std::string& text, const std::string& phonicText, float value);
    // After a frame, counts the score from 0 to its value in 1 s, then tells the speaking game
    // (`DicVovodeGame::OnUpdatePercentFinish`) that this row has finished.
    engine::IEnumerator UpdateScorePercent();
};
