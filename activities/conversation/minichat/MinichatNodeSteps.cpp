// The steps the dispatched nodes run. For now each kind does the least that
// walks the graph: it chooses the next node and goes on after its wait; a
// question goes on as if its first answer had been given.
#include "activities/conversation/minichat/MinichatManager.h"

using MinichatContentData::Node;
using MinichatContentData::NodeType;

void MinichatManager::RunNodeStep(const Node& node, float goOnAfter) {
    const Node* chosen = &node;
    if (node.type == NodeType::Question || node.type == NodeType::QuestionPopup) {
        for (const std::string& name : node.goto_node) {
            if (const auto answer = AnswerNode.find(name); answer != AnswerNode.end()) {
                chosen = &answer->second;
                break;
            }
        }
    }
    PrepareNextNode(*chosen);
    engine::Ref<MinichatManager> self(this);
    Delay(goOnAfter, [self] {
        if (self) self->NextNode(false);
    });
}
