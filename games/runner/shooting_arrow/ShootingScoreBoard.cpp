/*
 * Fills the score board and counts it down. The controller's Setup copies the prefab for each word
 * and files the copy's counter under the word's text, and Collect uses that text to find the
 * counter whose number drops by one.
 */
#include "games/runner/shooting_arrow/ShootingScoreBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ShootingArrow {

void ShootingScoreCounter::Setup(const ShootingWord& data, std::shared_ptr<engine::Sprite> picture) {
    collectCount = data.collect_count;
    if (m_Image && picture) m_Image->sprite(std::move(picture));
    if (m_Text) m_Text->text(std::to_string(collectCount));
}

void ShootingScoreCounter::DecreaseCollectNumber() {
    if (collectCount == 0) return;
    --collectCount;
    if (m_Text) m_Text->text(std::to_string(collectCount));
}

void ShootingArrowScoreCounterController::Setup(const std::vector<ShootingWord>& words, const Picture& picture) {
    for (const ShootingWord& word : words) {
        engine::GameObject* copy = engine::Object::Instantiate(scorePrefab, transform());
        copy->SetActive(true);
        auto* counter = copy->GetComponent<ShootingScoreCounter>();
        if (!counter) continue;
        // A null picture makes the counter keep the prefab's own image.
        counter->Setup(word, word.image_uri.empty() ? nullptr : picture(word.image_uri));
        scores[word.word] = counter;
    }
}

void ShootingArrowScoreCounterController::Collect(const std::string& name) {
    // Looks the name up with find, so an unknown word is ignored and adds no empty entry.
    const auto found = scores.find(name);
    if (found != scores.end() && found->second) found->second->DecreaseCollectNumber();
}

} // namespace ShootingArrow
