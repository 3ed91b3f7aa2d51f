/*
 * Keeps two texts for one letter run, the raw letters and the text shown at rest, and moves the
 * label between them and a highlight. Setup stores both and starts a size fit that finishes at the
 * end of the frame. A score replaces the resting text alone, so a bounce that ends later falls
 * back to the newest colour. Setup has to come before colouring, because the markup is built from
 * the raw letters.
 */
#include "dictionaryscreens/speechlab/DicSpkPhonicItem.h"
#include "dictionaryscreens/speechlab/DicSpkPhonic.h"

#include "seams/dictionary/DicColorPattern.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Strings.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace DicSpeaking {

namespace {

constexpr float kWholeWordLetterWidth = 15.0f;
constexpr engine::Vector2 kBounceLift{0.0f, 20.0f};
constexpr float kBounceScale = 1.25f;
constexpr float kBounceUp = 0.3f;
constexpr float kBounceHold = 0.5f;
constexpr float kBounceDown = 0.15f;

engine::RectTransform* ItemRectOf(engine::Component* component) {
    return component ? component->GetComponent<engine::RectTransform>() : nullptr;
}

// Coloured text is lower-cased while plain setup text keeps its case, so "Sh" at rest becomes "sh"
// once it is scored or highlighted.
std::string Coloured(const std::string& colour, const std::string& letters) {
    return "<color=" + colour + ">" + engine::ToLowerInvariant(letters) + "</color>";
}

// Tweens a text's lift and scale from one pose to another.
engine::IEnumerator Pose(engine::RectTransform* rect, engine::Vector2 fromLift, engine::Vector2 toLift,
                         float liftSeconds, float fromScale, float toScale, float scaleSeconds) {
    // The longer duration decides the end, and the shorter tween stays clamped at its target
    // meanwhile.
    const float total = std::max(liftSeconds, scaleSeconds);
    for (float t = 0.0f;; t += engine::Time::deltaTime()) {
        const float lift = std::min(t / liftSeconds, 1.0f);
        const float grow = std::min(t / scaleSeconds, 1.0f);
        rect->anchoredPosition(fromLift + (toLift - fromLift) * lift);
        const float s = fromScale + (toScale - fromScale) * grow;
        rect->localScale({s, s, 1.0f});
        // Tested after the pose is written, so the last pass lands exactly on the target instead
        // of one frame short.
        if (t >= total) break;
        co_await engine::NextFrame{};
    }
}

} // namespace

void DicSpkPhonicItem::Awake() {
    // Taken before a text fit changes the rect, since ResetSpace restores this size.
    if (engine::RectTransform* rect = ItemRectOf(this)) orginVector = rect->sizeDelta();
}

void DicSpkPhonicItem::Start() {
    if (showVideoBtn) showVideoBtn->onClick().AddListener([this] { ShowVideoPopup(); });
}

const std::string& DicSpkPhonicItem::Shown() const {
    static const std::string none;
    return txtMain ? txtMain->text() : none;
}

void DicSpkPhonicItem::SetText(const std::string& value) {
    if (txtMain) txtMain->text(value);
}

void DicSpkPhonicItem::SetupDataItem(const std::string& text, int slot) {
    phonic = text;
    phonic_color = text;
    slotPhonice = slot;
    SetText(text);
    StartCoroutine(FitSize(true));
}

void DicSpkPhonicItem::SetupDataItem(const std::string& text) {
    phonic = text;
    phonic_color = text;
    // No group, so ShowVideoPopup ignores a tap on this letter.
    slotPhonice = -1;
    SetText(text);
    if (engine::RectTransform* rect = ItemRectOf(this)) rect->sizeDelta({kWholeWordLetterWidth, rect->sizeDelta().y});
    StartCoroutine(FitSize(false));
}

engine::IEnumerator DicSpkPhonicItem::FitSize(bool group) {
    // By the end of the frame the sibling letters set up in the same frame are in the row too, so
    // the width sum below can count them.
    co_await engine::WaitForEndOfFrame{};
    if (!gameObject()->activeInHierarchy() || !txtMain) co_return;
    engine::RectTransform* rect = ItemRectOf(this);
    const engine::Vector2 size{txtMain->preferredWidth(), txtMain->preferredHeight()};
    rect->sizeDelta(size);
    if (!group) co_return;
    // The group's letter row takes the width of its letters, and the group that of its row.
    auto* row = dynamic_cast<engine::RectTransform*>(transform()->parent());
    if (!row) co_return;
    float width = 0.0f;
    // Each letter of a group repeats this sum. An early one may still read old sibling widths, and
    // the last one to fit leaves the right total: letters of 20, 30 and 25 give a row of 75.
    for (int i = 0; i < row->childCount(); ++i)
        if (auto* child = dynamic_cast<engine::RectTransform*>(row->GetChild(i))) width += child->sizeDelta().x;
    row->sizeDelta({width, size.y});
    if (auto* group = dynamic_cast<engine::RectTransform*>(row->parent())) group->sizeDelta(row->sizeDelta());
}

void DicSpkPhonicItem::ChangeTxtColor(int percent, const std::function<void(bool)>& hasUnderLine) {
    colorCode = DicColorPattern::SetColorTextWithUnderLine(percent, hasUnderLine);
    phonic_color = Coloured(colorCode, phonic);
    SetText(phonic_color);
}

void DicSpkPhonicItem::ChangeColorTxtToUsedAlphabet() {
    SetText(Coloured(kHighlight, phonic));
    // An inactive item cannot run the bounce that would end the highlight, so the resting text
    // goes straight back.
    if (!gameObject()->activeInHierarchy() || !txtMain) {
        SetText(phonic_color);
        return;
    }
    StartCoroutine(WordAnimation());
}

void DicSpkPhonicItem::ChangeColorTxtToOriginal() { SetText(phonic_color); }

engine::IEnumerator DicSpkPhonicItem::WordAnimation() {
    engine::RectTransform* rect = ItemRectOf(txtMain.get());
    if (rect) {
        co_await StartCoroutine(Pose(rect, {}, kBounceLift, kBounceUp, 1.0f, kBounceScale, kBounceUp));
        // The hold is counted from the start of the bounce: 0.3 s up leaves 0.2 s of rest here.
        co_await engine::WaitForSeconds(kBounceHold - kBounceUp);
        // The letter drops back in 0.15 s but keeps shrinking until 0.3 s, so the whole bounce
        // lasts about 0.8 s.
        co_await StartCoroutine(Pose(rect, kBounceLift, {}, kBounceDown, kBounceScale, 1.0f, kBounceUp));
    }
    SetText(phonic_color);
}

void DicSpkPhonicItem::ShowVideoPopup() {
    if (slotPhonice == -1) return;
    if (auto* panel = gameObject()->GetComponentInParent<DicSpkPhonic>(true)) panel->SetShowVideoOrSound(slotPhonice);
}

void DicSpkPhonicItem::SetActiveObj(bool active) { gameObject()->SetActive(active); }

void DicSpkPhonicItem::EndWord() { StartCoroutine(MoveOverSeconds(scale, 0.5f)); }

void DicSpkPhonicItem::ResetSpace() {
    if (engine::RectTransform* rect = ItemRectOf(this)) rect->sizeDelta(orginVector);
}

engine::IEnumerator DicSpkPhonicItem::MoveOverSeconds(engine::Vector2 target, float seconds) {
    engine::RectTransform* rect = ItemRectOf(this);
    if (!rect) co_return;
    const engine::Vector2 from = rect->sizeDelta();
    for (float t = 0.0f; t < seconds; t += engine::Time::deltaTime()) {
        // Always computed from the starting size, so uneven frame times do not add up to an error.
        rect->sizeDelta(from + (target - from) * (t / seconds));
        co_await engine::NextFrame{};
    }
    // The loop stops before the fraction is sure to reach 1, so the exact size is set here.
    rect->sizeDelta(target);
}

} // namespace DicSpeaking
