#pragma once
#include "seams/school/StudentAssignment.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <vector>

namespace WEXA {

// The school edition's home ("WexaHome"): a row of cards with every assignment of the signed-in
// student that is not archived; a card starts its practice in the speaking game's scene.
class WexaHome : public engine::MonoBehaviour {
public:
    static constexpr const char* kCardPrefix = "Assignment ";

    // Builds the scene: a canvas with the row of cards and this component, and the school
    // edition's overlay unless it is there.
    static void BuildScene(engine::Scene scene);

    // Set in the scene: the cards' parent.
    engine::Ref<engine::Transform> row;

    // The cards' assignments, in the row's order.
    const std::vector<AssignmentData>& Assignments() const { return assignments_; }
    // Starts the practice of an assignment for the signed-in student; one without a phonic
    // group is only logged.
    void LoadAssignment(const AssignmentData& data);

protected:
    void Start() override;

private:
    void Setup(const std::string& json);
    void AddAssignment(const AssignmentData& data);

    std::vector<AssignmentData> assignments_;
};

} // namespace WEXA
