/*
 * Stores incoming links: Awake claims the shared slot, subscribes to links that arrive while the
 * app runs, and feeds the launch link through the same onDeepLinkActivated.
 */
#include "backend/notifications/ProcessDeepLinkMngr.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"

namespace {

engine::Ref<ProcessDeepLinkMngr>& SharedDeepLinkMngr() {
    static engine::Ref<ProcessDeepLinkMngr> instance;
    return instance;
}

} // namespace

ProcessDeepLinkMngr* ProcessDeepLinkMngr::Instance() { return SharedDeepLinkMngr().get(); }

void ProcessDeepLinkMngr::Awake() {
    // A later instance leaves before subscribing, so it never receives a link event.
    if (SharedDeepLinkMngr()) return;
    SharedDeepLinkMngr() = this;
    const std::string launchLink = engine::Application::absoluteURL();
    engine::Debug::Log("[ProcessDeepLinkMngr] process dl UIL :" + launchLink);
    engine::Application::deepLinkActivated.Add(this, [this](const std::string& url) { onDeepLinkActivated(url); });
    if (!launchLink.empty()) onDeepLinkActivated(launchLink);
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
    deeplinkURL = url;
    engine::Debug::Log("[ProcessDeepLinkMngr] " + url);
    const auto first = url.find('?');
    if (first == std::string::npos) return;
    const auto second = url.find('?', first + 1);
    // For "a?b?c" the marks are at 1 and 3, so one character from index 2 is taken: "b". Without a
    // second mark the rest of the link is taken.
    deeplinkCMD = url.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
