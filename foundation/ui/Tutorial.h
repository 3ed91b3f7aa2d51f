#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

// Names the tutorial steps in which its object is lifted above the shade.
class TutorialTag : public engine::MonoBehaviour {
public:
    std::vector<int32_t> stepIndexs;
};

// One step of a tutorial: its object is shown while the step is current, and
// the objects tagged for it are lifted above the shade and pointed at.
class TutorialStep : public engine::MonoBehaviour {
public:
    static constexpr int32_t kLiftedSortingOrder = 500;
    static constexpr int32_t kFingerSortingOrder = 501;
    // The built-in template of the finger pointer.
    static constexpr const char* kFingerPath = "Effect2D/FingerPoint";

    std::vector<engine::Ref<engine::GameObject>> lists;  // collected by the tutorial's set-up
    bool isFinger = true;
    // An extra marker copied to each lifted object, moved by offetPointer along
    // its own axes. The scene's builder sets the template.
    engine::ObjectTemplate pointer;
    engine::Vector3 offetPointer{};

    void Show();
    void Hide();

private:
    void Lift(engine::GameObject* target);
};

// A step-by-step overlay: a shade with steps, a next button and a close button.
class Tutorial : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> nextStepBtn;
    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<TutorialStep>> steps;  // a slot may be empty
    int32_t count = 0;
    bool isInit = false;
    bool isTaptoEnd = false;
    // Runs once when the tutorial closes, then is cleared.
    std::function<void()> OnCloseTutorial;
    // Runs after each step change with the step and the number of steps.
    std::function<void(int32_t, int32_t)> OnTutorialStep;

    // Plays "Select" and starts at the first step; also runs before the first frame.
    void Show();
    // Starts (or restarts) at pageIndex; with isTaptoEnd the next tap ends it all.
    void Show(int32_t pageIndex, bool isTaptoEnd);
    void OnNextStep();
    void Close();
    // Wires the buttons and collects the tagged objects of the active scene, once.
    void Init();

protected:
    void Start() override { Show(); }

private:
    TutorialStep* StepAt(int32_t index) const;
    int32_t StepCount() const { return static_cast<int32_t>(steps.size()); }
    void ReportStep();
};
