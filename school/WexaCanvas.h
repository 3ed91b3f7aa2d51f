#pragma once
#include "seams/school/StudentAssignment.h"

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace WEXA {

class SummaryForAssignmentPanel;
class SummaryPanel;

// The school edition's overlay, kept across scene changes once made (later copies destroy
// themselves): the line naming the practising student and the class summary after a
// practice, which every scene load hides.
class WexaCanvas : public engine::MonoBehaviour {
public:
    static constexpr int kSortingOrder = 40; // over the games and their coin screens

    // The overlay, or null while none was made.
    static WexaCanvas* Instance() { return instance.get(); }
    // Makes the overlay with its status line and summary, unless there is one.
    static void Create();

    // Set in the scene.
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Button> rankConfirmButton;
    engine::Ref<SummaryPanel> summaryPanel;
    engine::Ref<SummaryForAssignmentPanel> summaryAssignment;

    // Shows the selected student's name and school.
    void ShowStatus();
    void HideRanking();
    // Asks for the assignment's class report and opens the summary of the attempt with it.
    void ShowSummaryFormResult(const StudentAssignment& assignment);
    // The student's last attempt at the assignment against its class report; the ranking too
    // for a teacher. What an earlier attempt could not send goes first.
    void ShowSummaryFormAssignment(const AssignmentData& data, const std::string& student_id);
    // Destroys the overlay (the school sign-out).
    void Dispose();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<WexaCanvas> instance;
};

} // namespace WEXA
