#pragma once
#include "engine/core/ObjectTemplate.h"

#include <memory>
#include <string>

class CellGroupAnimateController;
class HandleHeader;
class NewHomePagePanel;
class NewHomepageManager;
class ProcessRocket;
class TopicLayoutController;

namespace engine {
struct AnimatorController;
class Transform;
} // namespace engine

// Object trees of the home page's header, rocket, topic list, cell-group
// animation, newer home panel and its controller, for the home scene's
// builder. Each is made under `parent`; like every scene object it wakes when
// the scene is done building (or when an inactive parent becomes active), so
// callers may still set its fields.
namespace NewHomeBuilders {

// The show and hide clips of a page button or cell, half a second each: any
// show key (and a cell's own "SHOW") plays "Show", which reports "ShowAnimateEnd" on its last frames,
// any hide key "Hide", which reports "HideAnimateEnd"; "PlaySmoke" halfway
// through the hide. A page starts in "Hidden".
std::shared_ptr<const engine::AnimatorController> GroupAnimationController();

// The controller with a 0.1 s ordered fade; smoke puffs are copies of `smoke`.
CellGroupAnimateController* BuildCellGroupAnimation(engine::Transform* parent, engine::ObjectTemplate smoke = {});
// Title, progress bar, the button to the end of the list, the topic
// navigation button and the topic quiz with its gauge, lock and unlock text.
HandleHeader* BuildHeader(engine::Transform* parent);
// The next-group button with its rocket.
engine::ObjectTemplate PageButtonTemplate();
// The shortcut tile of a director cell (a NewCellItem).
engine::ObjectTemplate ShortcutTileTemplate();
ProcessRocket* BuildProcessRocket(engine::Transform* parent);
// A vertical scroll view of topics whose elements make their rows from the two templates.
TopicLayoutController* BuildTopicList(engine::Transform* parent, engine::ObjectTemplate titleRow,
                                      engine::ObjectTemplate groupRow);
// The newer home panel with its built-in shortcut cells (a JSON array of cells).
NewHomePagePanel* BuildNewHomePagePanel(engine::Transform* parent, std::string builtInCells);
// The controller with its jewel text, side-menu button and account panels.
NewHomepageManager* BuildNewHomepageManager(engine::Transform* parent);

} // namespace NewHomeBuilders
