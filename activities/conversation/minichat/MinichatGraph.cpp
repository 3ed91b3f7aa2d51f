// The walk through a script's graph: filing the reachable nodes, finding
// them by name, choosing the next one and looking ahead along it.
#include "activities/conversation/minichat/MinichatManager.h"

#include "foundation/utility/TextColor.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <unordered_map>

using CharacterAnimation::State;
using MinichatContentData::Node;
using MinichatContentData::NodeType;

namespace {

// How many nodes a look-ahead examines at most.
constexpr int kLookAheadNodes = 9;

// Whether the player has a step for nodes of the kind (Answer nodes are only chosen).
bool HasStep(NodeType type) {
    switch (type) {
    case NodeType::Answer: return false;
    case NodeType::Question:
    case NodeType::Animation:
    case NodeType::ImageNode:
    case NodeType::VideoNode:
    case NodeType::QuestionPopup:
    case NodeType::ImagePopup:
    case NodeType::InteractNode:
    case NodeType::ItemNode:
    case NodeType::CorrectCardNode:
    case NodeType::SoundNode: return true;
    }
    return false;
}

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

void MinichatManager::IndexScript() {
    const std::vector<Node>& nodes = currentMinichatGameSetting.node_list;
    scriptIndex_.clear();
    scriptIndex_.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) scriptIndex_.try_emplace(nodes[i].node_name, i);
}

const Node* MinichatManager::FindInScript(const std::string& name) const {
    const std::vector<Node>& nodes = currentMinichatGameSetting.node_list;
    const auto found = scriptIndex_.find(name);
    return found == scriptIndex_.end() || found->second >= nodes.size() ? nullptr : &nodes[found->second];
}

void MinichatManager::InitNodeList(const Node& start) {
    // Files one node (a copy, an Answer's words cleaned); false when it is not filed now.
    const auto file = [this](const Node& source) {
        NodeTable* table = TableOf(source.type);
        if (!table) {
            engine::Debug::LogWarning("InitNodeList : " + engine::EnumName(source.type) + " : no table");
            return false;
        }
        if (table->contains(source.node_name)) return false;
        Node& node = table->insert_or_assign(source.node_name, source).first->second;
        if (node.type == NodeType::Answer) {
            node.delay.clear();
            for (std::string& answer : node.word) {
                std::ranges::replace(answer, '-', ' ');
                answer = engine::Trim(answer);
            }
        } else if (table == &AnimationNode) {
            node.question_replayable = true;
        }
        if (node.goto_node.empty()) engine::Debug::Log("InitNodeList : Success!!");
        return true;
    };
    // The names still to follow, the next one last: the nodes are filed depth first, each
    // before the nodes of its names in their order. The names belong to the script's
    // nodes (or the start), which the filing leaves in place.
    std::vector<const std::string*> names;
    const auto follow = [&names](const Node& node) {
        for (auto name = node.goto_node.rbegin(); name != node.goto_node.rend(); ++name) names.push_back(&*name);
    };
    if (file(start)) follow(start);
    while (!names.empty()) {
        const std::string& name = *names.back();
        names.pop_back();
        if (SearchNodeByName(name, false)) continue;
        const Node* next = FindInScript(name);
        if (!next) engine::Debug::LogWarning(name + " : Node not found");
        else if (file(*next)) follow(*next);
    }
}

const Node* MinichatManager::NextOf(const Node& node) const {
    for (const std::string& name : node.goto_node)
        if (!name.empty())
            if (const Node* found = SearchNodeByName(name, true)) return found;
    return nullptr;
}

const Node* MinichatManager::EndlessFrom(const Node& start) const {
    // The chat's moves: from a question to the node after each of its answers (the child
    // chooses by answering) and to its own next node (a wrong answer); from any other node
    // to its next node. A move to no node ends the script, and so does a node of a kind
    // that has no step (the game is left there). The nodes are numbered as they are met.
    std::unordered_map<const Node*, std::size_t> number;
    std::vector<const Node*> met;
    std::vector<std::vector<std::size_t>> from; // the nodes that move to each node
    std::vector<std::size_t> ending;
    const auto meet = [&](const Node* node) {
        const auto [entry, added] = number.try_emplace(node, met.size());
        if (added) {
            met.push_back(node);
            from.emplace_back();
        }
        return entry->second;
    };
    meet(&start);
    for (std::size_t at = 0; at < met.size(); ++at) {
        const Node& node = *met[at];
        std::vector<const Node*> moves;
        if (!HasStep(node.type)) moves.push_back(nullptr);
        else {
            if (node.type == NodeType::Question || node.type == NodeType::QuestionPopup)
                for (const std::string& name : node.goto_node)
                    if (const auto answer = AnswerNode.find(name); answer != AnswerNode.end())
                        moves.push_back(NextOf(answer->second));
            moves.push_back(NextOf(node));
        }
        for (const Node* move : moves) {
            if (!move) {
                ending.push_back(at);
                continue;
            }
            const std::size_t to = meet(move);
            from[to].push_back(at);
        }
    }
    // Back from the ends along the moves: the nodes left unmarked never reach one.
    std::vector<bool> ends(met.size(), false);
    for (const std::size_t at : ending) ends[at] = true;
    while (!ending.empty()) {
        const std::size_t at = ending.back();
        ending.pop_back();
        for (const std::size_t before : from[at])
            if (!ends[before]) {
                ends[before] = true;
                ending.push_back(before);
            }
    }
    const auto endless = std::ranges::find(ends, false);
    return endless == ends.end() ? nullptr : met[static_cast<std::size_t>(endless - ends.begin())];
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
    if (const Node* found = NextOf(node)) {
        nextNode = *found;
        return;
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
