#pragma once

namespace engine {
class GameObject;
}

// The object-input manager with its pattern editor, as a scene carries them:
// the open button, the editor panel with its buttons, message and list, the
// add/edit form, and the row template of the list.
namespace ObjectInputTemplate {

inline constexpr const char* kTemplate = "ObjectInput/Editor";
inline constexpr const char* kCellTemplate = "ObjectInput/Cell";

engine::GameObject* Build();
void Register();

} // namespace ObjectInputTemplate
