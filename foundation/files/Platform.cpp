/*
 * Sorts the engine's current platform into groups by comparing it with fixed values. Editor and
 * player values are distinct, so a run in the editor counts as neither mobile, web nor desktop.
 */
#include "foundation/files/Platform.h"

#include "engine/app/Application.h"

namespace Quor {
namespace {

using engine::RuntimePlatform;

bool Is(RuntimePlatform a, RuntimePlatform b) {
    const RuntimePlatform current = engine::Application::platform();
    return current == a || current == b;
}

} // namespace

bool Platform::isMobile() { return Is(RuntimePlatform::IPhonePlayer, RuntimePlatform::Android); }
bool Platform::isWeb() { return engine::Application::platform() == RuntimePlatform::WebGLPlayer; }
bool Platform::isDesktop() { return Is(RuntimePlatform::WindowsPlayer, RuntimePlatform::OSXPlayer); }
bool Platform::isEditor() { return Is(RuntimePlatform::WindowsEditor, RuntimePlatform::OSXEditor); }

} // namespace Quor
