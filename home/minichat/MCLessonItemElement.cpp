/*
 * Draws a lesson tile and passes its taps to the mini-chat panel, if there is one.
 */
#include "home/minichat/MCLessonItemElement.h"

#include "home/minichat/MiniChatPanel.h"

#include "learning/entry/LessonTile.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace newLearningPath {

void MCLessonItemElement::Setup(const LessonInfo& lesson) { ShowLessonTile(text.get(), img.get(), lesson); }

void MCLessonItemElement::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            // The pointer leads to the tile's own copy, so its content changes when the tile is
            // given another lesson.
            if (MiniChatPanel* panel = MiniChatPanel::Instance()) panel->SelectLesson(&_data);
        });
}

} // namespace newLearningPath
