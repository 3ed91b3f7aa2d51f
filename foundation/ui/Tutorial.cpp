/*
 * Walks the player through a list of steps, each lifting its target objects above the rest of the
 * screen. Init wires the buttons and hands every tagged object to its steps; Show opens a step,
 * OnNextStep moves on, and Close hides everything. The member count is the index of the current
 * step and is reported through OnTutorialStep.
 */
#include "foundation/ui/Tutorial.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

void PlayNamedSound(const std::string& key) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(key);
}

// Gives the object its own canvas drawn at the sorting order, above the shade.
void SortAbove(engine::GameObject* object, int32_t order) {
    auto* canvas = QuorFunction::GetComponentExtensions<engine::Canvas>(object, true);
    // The sorting order takes effect on a nested canvas only while it overrides its parent's
    // sorting.
    canvas->overrideSorting(true);
    canvas->sortingOrder(order);
}

} // namespace

void TutorialStep::Show() {
    gameObject()->SetActive(true);
    for (const auto& target : lists)
        if (target) Lift(target.get());
}

void TutorialStep::Lift(engine::GameObject* target) {
    SortAbove(target, kLiftedSortingOrder);
    const engine::Vector3 at = target->transform()->position();
    if (isFinger) {
        if (engine::ObjectTemplate finger = engine::Resources::Load<engine::ObjectTemplate>(kFingerPath)) {
            // The copy becomes a child of the step, so it disappears when the step is deactivated.
            engine::GameObject* copy = engine::Object::Instantiate(finger, transform());
            copy->transform()->position(at);
            SortAbove(copy, kFingerSortingOrder);
        }
    }
    if (pointer) {
        engine::GameObject* marker = engine::Object::Instantiate(pointer, transform());
        // The template may itself be inactive, and its copy would then start out hidden.
        marker->SetActive(true);
        marker->transform()->position(at);
        marker->transform()->Translate(offetPointer);
    }
}

void TutorialStep::Hide() {
    // The canvas is removed at once rather than at the end of the frame, because the next step may
    // lift the same target within the same call and must not pick up a canvas about to vanish.
    for (const auto& target : lists)
        if (target)
            if (auto* canvas = target->GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(canvas);
    gameObject()->SetActive(false);
}

void Tutorial::Init() {
    // A second run would add the button listeners again, so one click would advance two steps, and
    // would list each tagged object twice.
    if (isInit) return;
    isInit = true;
    if (nextStepBtn) nextStepBtn->onClick().AddListener([this] { OnNextStep(); });
    if (closeBtn) closeBtn->onClick().AddListener([this] { Close(); });
    for (TutorialTag* tag : QuorFunction::FindObjectsOfTypeAll<TutorialTag>(true)) {
        // One tag can serve several steps: indexes 0 and 2 put its object in the lists of both.
        for (int32_t index : tag->stepIndexs) {
            if (index < 0 || index >= StepCount()) {
                engine::Debug::LogError("array out of range");
                continue;
            }
            if (TutorialStep* step = StepAt(index)) step->lists.emplace_back(tag->gameObject());
        }
    }
}

TutorialStep* Tutorial::StepAt(int32_t index) const {
    if (index < 0 || index >= StepCount()) return nullptr;
    return steps[static_cast<size_t>(index)].get();
}

void Tutorial::ReportStep() { QuorSafetyAction::SafeInvoke(OnTutorialStep, count, StepCount()); }

void Tutorial::Show() {
    PlayNamedSound("Select");
    Show(0, false);
}

void Tutorial::Show(int32_t pageIndex, bool tapToEnd) {
    // Init has to run before the step is shown, since it fills the lists that the step lifts.
    Init();
    gameObject()->SetActive(true);
    isTaptoEnd = tapToEnd;
    count = pageIndex;
    if (TutorialStep* step = StepAt(count)) step->Show();
    ReportStep();
}

void Tutorial::OnNextStep() {
    PlayNamedSound("Click");
    if (isTaptoEnd) {
        Close();
        return;
    }
    // Empty slots are passed over.
    for (;;) {
        // With steps A, empty, B and count 0, A is hidden, count passes 1 and stops at 2, B is
        // shown, and (2, 3) is reported.
        if (TutorialStep* current = StepAt(count)) current->Hide();
        ++count;
        if (count >= StepCount()) {
            Close();
            break;
        }
        if (TutorialStep* next = StepAt(count)) {
            next->Show();
            break;
        }
    }
    // After the last of three steps this reports (3, 3), and only once Close has run its callback.
    // The tap-to-end path above returns without a report.
    ReportStep();
}

void Tutorial::Close() {
    Init();
    gameObject()->SetActive(false);
    for (const auto& step : steps)
        if (step) step->Hide();
    if (OnCloseTutorial) {
        // The callback is taken out and cleared before it runs, so it fires once, and it may close
        // the tutorial again or store a new callback without losing it.
        auto onClose = std::move(OnCloseTutorial);
        OnCloseTutorial = nullptr;
        onClose();
    }
}
