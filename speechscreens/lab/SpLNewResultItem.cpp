/*
 * Fills one result row and animates its score: Setup stores the target and shows a zero, and
 * UpdateScorePercent, run as a coroutine afterwards, counts up to that target and reports the end
 * to the game.
 */
#include "speechscreens/lab/SpLNewResultItem.h"
#include "speechscreens/lab/DicVovodeGameSeam.h"

#include "seams/dictionary/DicColorPattern.h"

#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/Tween.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/Format.h"

namespace {

constexpr float kCountSeconds = 1.0f;

} // namespace

void SpLNewResultItem::Setup(const std::string& text) {
    if (word) word->text(text);
}

void SpLNewResultItem::Setup(const std::string& text, const std::string& phonicText, float value) {
    engine::Debug::Log(engine::Format("[SpLResultItem]  {0} - {1}", text, value));
    if (word) word->text(text);
    if (phonic) phonic->text(phonicText);
    if (score) score->text("0%");
    targetNumber = value;
    // The fraction is dropped before the colour is chosen, so 79.9 is coloured as 79.
    const engine::Color colour = ColorExtensions::HexToColor(DicColorPattern::SetColorText(static_cast<int>(value)));
    for (const engine::Ref<engine::Image>& image : {scoreImage, wordImage, phonicImage})
        if (image) image->color(colour);
}

engine::IEnumerator SpLNewResultItem::UpdateScorePercent() {
    co_await engine::NextFrame{};
    // The tween runs a progress from 0 to 1 and scales it by targetNumber: a target of 85 shows 42
    // at half time. The target is read at each step, so Setup has to come first.
    Quor::Tween::Float(engine::BindTo(this,
                                      [this](float progress) {
                                          if (score)
                                              score->text(std::to_string(static_cast<int>(targetNumber * progress)));
                                      }),
                       0.0f, 1.0f, kCountSeconds, 0.0f, EasingType::Linear, [] {
                           // Not bound to the row, so the game is told of the end even when the
                           // row has gone by then.
                           if (DicVovodeGame* game = DicVovodeGame::Instance()) game->OnUpdatePercentFinish.Invoke();
                       });
}
