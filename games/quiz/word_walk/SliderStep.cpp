/*
 * Lays out a row of nodes that mirrors a slider. SetStep sets the slider's upper end, Value moves
 * it, and the change listener added in Start leads to Process, which rebuilds the nodes if their
 * number is off, then places and pictures them.
 */
#include "games/quiz/word_walk/SliderStep.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace WordWalk {

void SliderStep::Start() {
    if (!slider) return;
    slider->onValueChanged().AddListener(this, [this](float) { Process(); });
    slider->value(0.0f);
    Process();
}

void SliderStep::SetStep(std::int32_t n) {
    if (n <= 0 || !slider) return;
    slider->maxValue(static_cast<float>(n));
    slider->value(0.0f);
    // Called directly so the row is laid out even if the slider already stood at 0 and reports no
    // change.
    Process();
}

void SliderStep::Value(std::int32_t n) {
    if (slider) slider->value(static_cast<float>(n));
}

void SliderStep::SendUserIndex(const std::vector<std::int32_t>& counts) {
    std::string line;
    for (std::int32_t count : counts) line += std::to_string(count) + ",";
    engine::Debug::Log(line);
    // Stops at the shorter list, so surplus counts are ignored and surplus nodes keep their
    // number.
    for (std::size_t i = 0; i < counts.size() && i < nodes.size(); ++i)
        if (nodes[i]) nodes[i]->SetAmountPrepleInNode(counts[i]);
}

void SliderStep::Process() {
    if (!slider || !parentNode || !pf) return;
    const auto count = static_cast<std::size_t>(slider->maxValue()) + 1;
    if (nodes.size() != count) {
        for (auto& node : nodes)
            if (node) engine::Object::DestroyImmediate(node->gameObject());
        nodes.clear();
        for (std::size_t i = 0; i < count; ++i)
            nodes.emplace_back(engine::Object::Instantiate(pf, parentNode.get(), false)->GetComponent<Node>());
    }
    const float rowWidth = parentNode->rect().width;
    const float c = static_cast<float>(count);
    for (std::size_t d = 0; d < nodes.size(); ++d) {
        Node* node = nodes[d].get();
        if (!node || !node->rectTransform) continue;
        engine::RectTransform& rect = *node->rectTransform;
        const float w = rect.rect().width;
        // The gap left between nodes once their widths and both margins are taken off. With a row
        // of 500, five nodes of 20 and a margin of 10 it is (500 - 100 - 20) / 4 = 95, giving x =
        // 10, 125, 240, 355, 470. A single node has no gap, which avoids dividing by zero.
        const float step = count > 1 ? (rowWidth - w * c - 2.0f * offset.x) / (c - 1.0f) : 0.0f;
        const float x = step * static_cast<float>(d) + w * static_cast<float>(d) + offset.x;
        rect.anchorMin({0.0f, 1.0f});
        rect.anchorMax({0.0f, 1.0f});
        rect.anchoredPosition({x, rect.anchoredPosition().y});
        // Node 0 is the start, so a value of 2 marks nodes 0, 1 and 2 as reached.
        node->SetSprite(slider->value() < static_cast<float>(d) ? spriteStage[1] : spriteStage[0]);
    }
}

} // namespace WordWalk
