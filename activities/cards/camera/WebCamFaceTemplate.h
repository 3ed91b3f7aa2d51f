#pragma once

namespace engine {
class GameObject;
}

// The face camera's object template, as the live class scene carries it: the
// background of the full view, the camera view with its cover frame and the
// ten face anchors, the mouth effect, and the nine screen places.
namespace WebCamFaceTemplate {

inline constexpr const char* kTemplate = "LiveClass/WebCamFace";

engine::GameObject* Build();
void Register();

} // namespace WebCamFaceTemplate
