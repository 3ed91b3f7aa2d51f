/*
 * Drives two developer overlays: a label with the app version and server letter, and a faint
 * watermark for servers other than production. DevTools::Start hands OnDebug to the version
 * record, which decides whether the object shows, and fills the label. WaterMark::Start builds its
 * text in code. Both learn the server from ServerKind.
 */
#include "backend/startup/DevTools.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/graphics/Font.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace {

using ServerAddress = VorlexNetworkManager::ServerAddress;

// The REST client's server kind; the stored choice before the client exists.
ServerAddress ServerKind() {
    if (VorlexNetworkManager* network = VorlexNetworkManager::Instance()) return network->serverAddress;
    return static_cast<ServerAddress>(LocalDataPlayer::Server());
}

// The first letter of the server kind's name.
const char* ServerLetter(ServerAddress kind) {
    switch (kind) {
    case ServerAddress::Development: return "D";
    case ServerAddress::Production: return "P";
    case ServerAddress::AWS: return "A";
    case ServerAddress::Local: return "L";
    case ServerAddress::Internal: return "I";
    }
    // Reached for a value outside the cases, which the cast of a stored number in ServerKind can
    // produce; the label then carries no letter.
    return "";
}

} // namespace

void DevTools::Start() {
    VorlexVersions::Instance()->DebugMode(engine::BindTo(this, [this](bool isDebug) { OnDebug(isDebug); }));
    TextVersion();
}

void DevTools::Update() {
    if (!engine::Application::isEditor() || !engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    // Zero becomes 1 and any other scale becomes 0; the earlier scale is not remembered, so a
    // pause at 2 resumes at 1.
    engine::Time::timeScale(engine::Time::timeScale() == 0.0f ? 1.0f : 0.0f);
}

void DevTools::TextVersion() {
    auto* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    label->text(engine::Format("V.{0} {1}", engine::Application::version(), ServerLetter(ServerKind())));
}

// Switches the whole object, not just the label.
void DevTools::OnDebug(bool isDebug) { gameObject()->SetActive(isDebug); }

void WaterMark::Start() {
    if (ServerKind() == ServerAddress::Production) return;
    auto* label = QuorUI::MakeWith<engine::Text>("WaterMask", transform(), {1000.0f, 100.0f});
    auto* rect = static_cast<engine::RectTransform*>(label->transform());
    // Anchors and pivot at zero pin the box's lower-left corner to the parent's. With the offset
    // of 75 the 1000 wide box spans 75 to 1075 from the left edge.
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({0.0f, 0.0f});
    rect->pivot({0.0f, 0.0f});
    rect->anchoredPosition({75.0f, 0.0f});
    rect->localScale({1.0f, 1.0f, 1.0f});
    label->font(engine::Font::GetDefault());
    label->text("Developing " + engine::Application::version());
    label->resizeTextForBestFit(true);
    label->resizeTextMaxSize(50);
    label->color({1.0f, 0.0f, 0.0f, 0.1f});
    label->alignment(engine::TextAnchor::LowerLeft);
    // The mark lies over other content, so it must not take the taps meant for what is beneath it.
    label->raycastTarget(false);
}
