#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace SpeechLabAddOn {

// A result row: a word (or heading), optionally its picture, and a score bar
// and percentage that count up to the score in the score's colour.
class SpLResultItem : public engine::MonoBehaviour {
public:
    int animSpeed = 80; // score points a second of the count-up
    engine::Ref<engine::Text> wordText;
    engine::Ref<engine::Image> img; // may be absent
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Slider> slider;
    bool isTween = false;
    float scoreTarget = 0.0f;
    float count = 0.0f;

    // A heading: the text only.
    void Setup(const std::string& word);
    // A row counting up to score.
    void Setup(const std::string& word, float score);
    // A word row that also shows the word's picture.
    void Setup(const std::string& word, float score, const DicPhonicsData& data);

protected:
    void FixedUpdate() override;

private:
    void ShowScore(float value);
};

} // namespace SpeechLabAddOn
