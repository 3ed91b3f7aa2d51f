/*
 * Requests the marketing page for the current language when the panel starts and turns the reply,
 * a JSON array of addresses, into the strip's data. The loading cover is raised before the request
 * and lowered by the reply, while the filling step is bound to the panel's lifetime.
 */
#include "home/islands/MKTPanel.h"

#include "home/islands/MKTLayoutControl.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <memory>
#include <string>
#include <vector>

void MKTPanel::Start() {
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    if (!net) {
        engine::Debug::LogError("MKTPanel: no REST client");
        return;
    }
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    // The loading cover goes whether or not the panel is still there.
    auto show = engine::BindTo(this, [this](const std::string& text) {
        if (!layoutControl) return;
        // A reply that does not parse is logged and leaves the strip as it was.
        auto urls = engine::JsonUtility::FromJson<std::vector<std::string>>(text);
        if (!urls) {
            engine::Debug::LogError("Marketing pictures are not a list of addresses: " + text);
            return;
        }
        auto infos = std::make_shared<std::vector<MKTInfo>>();
        // Order is kept, so the strip follows the server's list.
        for (std::string& url : *urls) infos->push_back(MKTInfo{std::move(url)});
        layoutControl->Initialize(infos);
    });
    net->GetMarketingPage(LocalDataPlayer::Localization(), [show](std::string text) {
        if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
        show(text);
    });
}

void MKTPanel::Show() {
    if (layoutControl) layoutControl->Initialize();
}
