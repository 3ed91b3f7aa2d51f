/*
 * Filters a list by prefix as the user types. Setup must run first, since Search walks the
 * elements it collected; Start ties the search field's change event to Search, which asks Shows
 * about the text of an entry's first child.
 */
#include "games/quiz/competitive/SearchScript.h"

#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace QuizGameCompetitive2 {
namespace {

// The entry template's name: the scan ends there.
constexpr const char* kTemplateName = "Quiz";

} // namespace

void SearchScript::Start() {
    if (searchBar) searchBar->onValueChanged().AddListener(this, [this](const std::string&) { Search(); });
}

void SearchScript::Setup(std::int32_t quizCount) {
    count = quizCount;
    elements.clear();
    if (!contents) return;
    // Child 0 is skipped as the template. With quizCount 5 and four children, the second bound
    // stops the loop after children 1 to 3.
    for (std::int32_t i = 1; i <= quizCount && i < contents->childCount(); ++i)
        elements.emplace_back(contents->GetChild(i)->gameObject());
}

std::optional<bool> SearchScript::Shows(const std::string& text, const std::string& query) {
    const std::int32_t length = engine::Utf16Length(query);
    if (engine::Utf16Length(text) < length) return std::nullopt;
    // Equal lengths are compared, so "Ma" matches "math"; an empty query matches every name and
    // brings all entries back.
    return engine::ToLowerInvariant(engine::Utf16Substring(text, 0, length)) == engine::ToLowerInvariant(query);
}

void SearchScript::Search() {
    const std::string query = searchBar ? searchBar->text() : std::string();
    for (const engine::Ref<engine::GameObject>& element : elements) {
        if (!element) continue;
        const engine::Text* label = element->transform()->childCount() > 0
                                        ? element->transform()->GetChild(0)->GetComponent<engine::Text>()
                                        : nullptr;
        const std::optional<bool> shown = Shows(label ? label->text() : std::string(), query);
        if (!shown) continue;
        if (element->name() == kTemplateName) break;
        element->SetActive(*shown);
    }
}

} // namespace QuizGameCompetitive2
