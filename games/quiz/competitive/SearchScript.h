#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputField;
class Transform;
} // namespace engine

namespace QuizGameCompetitive2 {

// The competition list's search: every change of the search field's text shows the entries
// whose name begins with the query, compared without regard to case.
class SearchScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> contents; // the list; its first child is the entry template
    std::vector<engine::Ref<engine::GameObject>> elements;
    engine::Ref<engine::InputField> searchBar;
    std::int32_t count = 0;

    // The entries are the list's children 1 to quizCount.
    void Setup(std::int32_t quizCount);
    void Search();

    // Whether an entry named `text` is shown for `query`; none when it keeps its visibility
    // (a name shorter than the query).
    static std::optional<bool> Shows(const std::string& text, const std::string& query);

protected:
    void Start() override;
};

} // namespace QuizGameCompetitive2
