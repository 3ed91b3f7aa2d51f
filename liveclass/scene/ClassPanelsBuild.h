#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace LiveClass {
class LiveClassRoom;
}

// The classroom's chat, its expanded chat, the star display and the end-of-class panels.
namespace LiveClassPanelsBuild {

void BuildPanels(engine::Transform* panel, LiveClass::LiveClassRoom& room);
// The chat row and the star splash.
void RegisterTemplates();

} // namespace LiveClassPanelsBuild
