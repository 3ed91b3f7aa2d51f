/*
 * Shows a translated caption, starts its animation and plays a sound, then swings the caption
 * between two colours until a delayed call sets speed_temp to zero. Update does the colouring each
 * frame from that shared speed.
 */
#include "games/quiz/quiz_to_goal/TextPopUp.h"
#include "games/quiz/quiz_to_goal/Delayed.h"

#include "backend/localization/StringExtension.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Text.h"

void TextPopUp::Correct() { Flash(StringExtension::Translate("qtg_correct"), "Correct"); }

void TextPopUp::TryAgain() { Flash(StringExtension::Translate("qtg_try_again"), "InCorrect"); }

void TextPopUp::Flash(const std::string& text, const char* sound) {
    speed_temp = speed;
    SetText(text);
    PopUp();
    SoundManager::Current().PlaySound(std::string(sound));
    StartCoroutine(QuizToGoal::Delayed(kFlashSeconds, [this] { SetSpeed(); }));
}

void TextPopUp::SetText(const std::string& word) {
    if (m_text) m_text->text(word);
}

void TextPopUp::PopUp() {
    if (text_anim) text_anim->Play("Show");
}

void TextPopUp::Update() {
    if (!m_text) return;
    // At speed_temp 1, time 2.25 gives a blend of 0.25. At speed_temp 0 the blend is 0, so the
    // caption rests on color_1.
    const float blend = engine::Mathf::PingPong(engine::Time::time() * speed_temp, 1.0f);
    m_text->color(engine::Color::Lerp(color_1, color_2, blend));
}
