/*
 * Fills two snapping wheels with labels and turns their snapped steps back into a date. Start
 * finds the wheels, then Init creates the labels, sets the step counts and snap targets, and
 * registers the highlight listeners. The label lists and the wheel steps run in opposite
 * directions, so Highlight, SnapDateNow and GetDate each reverse the index and must stay in
 * agreement. Init appends to the lists, so a second run would add a second set of labels.
 */
#include "foundation/ui/DatePicker.h"

#include "engine/core/Object.h"
#include "engine/text/Clock.h"
#include "engine/ui/Text.h"
#include "foundation/ui/DialogTexts.h"
#include "foundation/utility/ColorExtensions.h"

#include <string>

namespace Quor {

namespace {
constexpr const char* kIdleColor = "3EC8C0";

void Highlight(const std::vector<engine::Ref<engine::Text>>& texts, const Core::Component::ScrollRectSnap& wheel,
               int32_t& last) {
    // The old label is reset before the new one is coloured, so a wheel that settles on the same
    // label again still ends with it black.
    if (last != -1 && static_cast<size_t>(last) < texts.size() && texts[static_cast<size_t>(last)])
        texts[static_cast<size_t>(last)]->color(ColorExtensions::HexToColor(kIdleColor));
    // With 12 steps, index 9 gives list position 2, the March label.
    const int32_t position = wheel.m_Steps - 1 - wheel.m_index;
    if (position < 0 || static_cast<size_t>(position) >= texts.size()) return;
    if (engine::Text* label = texts[static_cast<size_t>(position)].get()) label->color(engine::Color(0, 0, 0, 1));
    last = position;
}
} // namespace

void DatePicker::Start() {
    monthSnapScript = monthObj->GetComponent<Core::Component::ScrollRectSnap>();
    yearSnapScript = yearObj->GetComponent<Core::Component::ScrollRectSnap>();
    Init();
}

// The placed label serves just to find the parent, so Init can hide it once the copies exist.
engine::Text* DatePicker::AddLabel(const engine::ObjectTemplate& original, engine::Transform* placed,
                                   const std::string& text, const std::string& name) {
    engine::GameObject* copy = engine::Object::Instantiate(original, placed->parent(), false);
    copy->name(name);
    auto* label = copy->GetComponentInChildren<engine::Text>();
    label->color(ColorExtensions::HexToColor(kIdleColor));
    label->text(text);
    return label;
}

void DatePicker::Init() {
    const int32_t thisYear = engine::Clock::Now().Year();
    for (int32_t i = 0; i < YEARCOUNT; ++i) {
        // With 51 years and an offset of -1, the first label is 50 years back and the last is the
        // current year.
        const std::string year = std::to_string(thisYear + i - YEAROFFSET - YEARCOUNT);
        yearTexts.emplace_back(AddLabel(tempYearTemplate, tempYear.get(), year, year));
    }
    tempYear->gameObject()->SetActive(false);
    for (int32_t m = 1; m <= MONTHCOUNT; ++m) {
        // The year and day just complete a valid date; the format uses the month's name alone.
        const std::string month = VorlexService::DialogTexts::Translate(engine::DateTime(2000, m, 1).ToString("MMMM"));
        monthTexts.emplace_back(AddLabel(tempMontTemplate, tempMont.get(), month, std::to_string(m)));
    }
    tempMont->gameObject()->SetActive(false);
    SnapDateNow();
    RegisterEvent();
}

void DatePicker::SnapDateNow() {
    monthSnapScript->m_Steps = MONTHCOUNT;
    monthSnapScript->Setup();
    // In March this asks for index 12 - 3 = 9, which GetDate turns back into month 3.
    monthSnapScript->SnapIndex(MONTHCOUNT - engine::Clock::Now().Month(), -1.0f, nullptr);
    yearSnapScript->m_Steps = YEARCOUNT;
    yearSnapScript->Setup();
    yearSnapScript->SnapIndex(2, -1.0f, nullptr);
}

void DatePicker::RegisterEvent() {
    monthSnapScript->OnSnapped.AddListener(this, [this] {
        if (monthSnapScript) Highlight(monthTexts, *monthSnapScript, lastIndexMonth);
    });
    yearSnapScript->OnSnapped.AddListener(this, [this] {
        if (yearSnapScript) Highlight(yearTexts, *yearSnapScript, lastIndexYear);
    });
}

engine::DateTime DatePicker::GetDate() const {
    // Index 2 gives this year - 2 - 1 + 1, two years back, which is also the label at list
    // position 51 - 1 - 2 = 48.
    const int32_t year = engine::Clock::Now().Year() - yearSnapScript->m_index - 1 - YEAROFFSET;
    return engine::DateTime(year, MONTHCOUNT - monthSnapScript->m_index, 1);
}

} // namespace Quor
