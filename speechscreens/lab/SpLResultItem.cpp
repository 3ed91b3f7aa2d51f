/*
 * Fills one row of the result popup as a heading, a scored word or a scored word with a picture;
 * for scored rows Setup arms a count that FixedUpdate carries from 0 to the score.
 */
#include "speechscreens/lab/SpLResultItem.h"
#include "speechscreens/lab/WordPicture.h"

#include "seams/dictionary/DicColorPattern.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace SpeechLabAddOn {

void SpLResultItem::Setup(const std::string& word) {
    if (wordText) wordText->text(word);
}

void SpLResultItem::Setup(const std::string& word, float score) {
    engine::Debug::Log(engine::Format("[SpLResultItem]  {0} - {1}", word, score));
    if (slider) slider->value(0.0f);
    if (scoreText) scoreText->text("0%");
    // Fully transparent, so a row without a picture shows no blank square.
    if (img) img->color({1.0f, 1.0f, 1.0f, 0.0f});
    const engine::Color colour = ColorExtensions::HexToColor(DicColorPattern::SetColorText(static_cast<int>(score)));
    if (wordText) {
        wordText->color(colour);
        wordText->text(word);
    }
    if (scoreText) scoreText->color(colour);
    scoreTarget = score;
    count = 0.0f;
    isTween = true;
}

void SpLResultItem::Setup(const std::string& word, float score, const DicPhonicsData& data) {
    // Must come first, because it resets the image that the load then fills.
    Setup(word, score);
    if (data.img_uri.empty() || !img) return;
    WordPicture::Load(img.get(), data, nullptr);
}

void SpLResultItem::FixedUpdate() {
    if (!isTween) return;
    count += engine::Time::fixedDeltaTime() * static_cast<float>(animSpeed);
    // Ends exactly on the target even when the last step overshoots it. A score of 0 ends on the
    // first step.
    if (count >= scoreTarget) {
        isTween = false;
        ShowScore(scoreTarget);
        return;
    }
    ShowScore(count);
}

void SpLResultItem::ShowScore(float value) {
    // The slider takes a fraction and the text whole percents: 85.7 gives 0.857 and "85%".
    if (slider) slider->value(value / 100.0f);
    if (scoreText) scoreText->text(std::to_string(static_cast<int>(value)) + "%");
}

} // namespace SpeechLabAddOn
