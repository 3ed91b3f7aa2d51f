/*
 * Rewrites a text with the time left until a class starts, once in Setup and again on each Update,
 * until the start has passed.
 */
#include "liveclass/control/TextDisplay.h"

#include "backend/localization/StringExtension.h"

#include "engine/core/Object.h"
#include "engine/text/Clock.h"
#include "engine/text/Format.h"

namespace LiveClass {

void TextDisplay::Setup(const std::string& time) {
    auto parsed = engine::DateTime::TryParse(time);
    startTime = parsed ? *parsed : engine::DateTime();
    if (!m_text) m_text = GetComponent<engine::Text>();
    Refresh();
}

void TextDisplay::Update() { Refresh(); }

void TextDisplay::Refresh() {
    const engine::DateTime now = engine::Clock::Now();
    // At the exact start 00:00 is still written. The return keeps a negative span out of the text.
    if (now > startTime) {
        engine::Object::Destroy(this);
        return;
    }
    const engine::TimeSpan left = startTime - now;
    if (m_text)
        m_text->text(engine::Format("{0} {1:00}:{2:00}", StringExtension::Translate("localize_calss_will_start_in"),
                                    left.Minutes(), left.Seconds()));
}

} // namespace LiveClass
