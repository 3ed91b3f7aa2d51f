/*
 * Builds the bar from clones of one template; a round number is the index into barList.
 */
#include "games/quiz/multiple_choice/Progress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Quiz {

void Progress::CloneProgressBar(std::size_t questions) {
    // A filled list makes a second call do nothing.
    if (!barList.empty() || !barClone) return;
    for (std::size_t i = 0; i < questions; ++i) {
        engine::GameObject* segment = engine::Object::Instantiate(barClone, transform());
        currentObj = segment;
        barList.emplace_back(segment);
    }
}

void Progress::ShowProgress() {
    for (const auto& segment : barList)
        if (segment) segment->SetActive(true);
}

engine::Image* Progress::Segment(std::int32_t round) const {
    // The sign is tested first, since a negative round cast to size_t would become a huge index.
    if (round < 0 || static_cast<std::size_t>(round) >= barList.size() || !barList[static_cast<std::size_t>(round)])
        return nullptr;
    return barList[static_cast<std::size_t>(round)]->GetComponent<engine::Image>();
}

} // namespace Quiz
