// The walk through a script's graph: filing the reachable nodes, finding
// them by name, choosing the next one and looking ahead along it.
#include "activities/conversation/minichat/MinichatManager.h"

#include "foundation/utility/TextColor.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

#include <algorithm>

using CharacterAnimation::State;
using MinichatContentData::Node;
using MinichatContentData::NodeType;

namespace {

// How many nodes a look-ahead examines at most.
constexpr int kLookAheadNodes = 9;

} // namespace

MinichatManager::NodeTable* MinichatManager::TableOf(NodeType type) {
    switch (type) {
    case NodeType::Question:
    case NodeType::QuestionPopup: return &QuestionNode;
    case NodeType::Answer: return &AnswerNode;
    case NodeType::Animation:
    case NodeType::ImageNode: return &AnimationNode;
    case NodeType::VideoNode: return &VideoNode;
    case NodeType::ImagePopup: return &ImageNode;
    case NodeType::InteractNode: return &InteractNode;
    case NodeType::ItemNode: return &ItemNode;
    case NodeType::CorrectCardNode: return &CorrectCard;
    case NodeType::SoundNode: return &SoundNode;
    }
    // Kinds above the known ones are filed with the animations; below them there is no table.
    return static_cast<std::int32_t>(type) > static_cast<std::int32_t>(NodeType::SoundNode) ? &AnimationNode : nullptr;
}

const Node* MinichatManager::FindInScript(const std::string& name) const {
    const std::vector<Node>& nodes = currentMinichatGameSetting.node_list;
    const auto found = std::ranges::find(nodes, name, &Node::node_name);
    return found == nodes.end() ? nullptr : &*found;
}

void MinichatManager::InitNodeList(const Node& source) {
    NodeTable* table = TableOf(source.type);
    if (!table) {
        engine::Debug::LogWarning("InitNodeList : " + engine::EnumName(source.type) + " : no table");
        return;
    }
    if (table->contains(source.node_name)) return;
    Node node = source;
    if (node.type == NodeType::Answer) {
        node.delay.clear();
        for (std::string& answer : node.word) {
            std::ranges::replace(answer, '-', ' ');
            answer = engine::Trim(answer);
        }
    } else if (table == &AnimationNode) {
        node.question_replayable = true;
    }
    table->insert_or_assign(node.node_name, node);

    for (const std::string& name : node.goto_node) {
        if (SearchNodeByName(name, false)) continue;
        if (const Node* next = FindInScript(name)) InitNodeList(*next);
        else engine::Debug::LogWarning(name + " : Node not found");
    }
    if (node.goto_node.empty()) engine::Debug::Log("InitNodeList : Success!!");
}

const Node* MinichatManager::SearchNodeByName(const std::string& name, bool skipAnswer) const {
    for (const NodeTable* table : {&AnswerNode, &AnimationNode, &QuestionNode, &VideoNode, &ImageNode, &InteractNode,
                                   &ItemNode, &CorrectCard, &SoundNode}) {
        if (skipAnswer && table == &AnswerNode) continue;
        if (const auto found = table->find(name); found != table->end()) return &found->second;
    }
    return nullptr;
}

void MinichatManager::PrepareNextNode(const Node& node) {
    const std::int32_t scripts = static_cast<std::int32_t>(minichatData.minichats.size());
    if (currentGameIndex >= scripts) return;
    const bool hasNames = std::ranges::any_of(node.goto_node, [](const std::string& name) { return !name.empty(); });
    if (!hasNames) {
        engine::Debug::Log("Node Ending");
        nextNode.reset();
        if (currentGameIndex == scripts - 1) isGameFinish = true;
        return;
    }
    nextNode.reset();
    for (const std::string& name : node.goto_node) {
        if (name.empty()) continue;
        if (const Node* found = SearchNodeByName(name, true)) {
            nextNode = *found;
            return;
        }
    }
    engine::Debug::LogWarning("PrepareNextNode : " + TextColor::AlertColorLog("No next node found") + " : " +
                              engine::JsonUtility::ToJson(node));
}

float MinichatManager::getDelay(const Node* node) {
    if (!node) return -1.0f;
    return MinichatContentData::ReadSeconds(node->delay).value_or(0.0f);
}

bool MinichatManager::CheckNodeHasWord(const Node& node) {
    const bool speaks =
        node.type == NodeType::Question || node.type == NodeType::Animation || node.type == NodeType::ImageNode;
    return speaks && !IsNullOrEmptyStringArray(&node.word);
}

bool MinichatManager::IsNullOrEmptyStringArray(const std::vector<std::string>* array) {
    return !array || std::ranges::all_of(*array, [](const std::string& entry) { return entry.empty(); });
}

bool MinichatManager::Look(const Node& from, const std::function<std::optional<bool>(const Node&)>& rule) const {
    const Node* node = &from;
    for (int examined = 0; examined < kLookAheadNodes; ++examined) {
        node = node->goto_node.empty() ? nullptr : SearchNodeByName(node->goto_node.front(), false);
        if (!node || getDelay(node) != 0.0f) return false;
        if (const std::optional<bool> answer = rule(*node)) return *answer;
    }
    return false;
}

bool MinichatManager::isContinueTalk(const Node& node) const {
    return Look(node, [](const Node& next) -> std::optional<bool> {
        if (next.type == NodeType::ImagePopup) return std::nullopt;
        if (next.type != NodeType::Animation) return false;
        if (next.start_animation == State::None && (!IsNullOrEmptyStringArray(&next.word) || !next.audio_uri.empty()))
            return true;
        if (next.end_animation != State::None) return false;
        return std::nullopt;
    });
}

bool MinichatManager::isContinueVideo(const Node& node) const {
    return Look(node, [](const Node& next) -> std::optional<bool> {
        if (next.type == NodeType::ImagePopup) return std::nullopt;
        if (next.type != NodeType::VideoNode) return false;
        if (!next.video_uri.empty()) return true;
        if (next.end_animation != State::None) return false;
        return std::nullopt;
    });
}
