/*
 * Sends the GET requests of the stream-class routes through the shared VorlexNetworkManager. Both
 * calls build their address from JOIN_API, authorise as the parent and pass the answer's text to
 * the caller unread. Without a network manager nothing is sent and the callback is not called.
 */
#include "liveclass/net/LiveStreamNetwork.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/OwnerBound.h"

std::string LiveStreamNetwork::JOIN_API() {
    auto* network = VorlexNetworkManager::Instance();
    return (network ? network->Address() : std::string()) + "aws_ivs_live_class";
}

std::string LiveStreamNetwork::PARENTTOKEN() { return LocalDataPlayer::ParentToken(); }

void LiveStreamNetwork::GetWeekSchedule(TextCallback callback) {
    if (auto* network = VorlexNetworkManager::Instance())
        network->SendWebRequest(
            VorlexNetworkManager::QueryRequest("GET", JOIN_API() + WEEK_SCHEDULE, VorlexNetworkManager::Auth::Parent),
            std::move(callback), VorlexNetworkManager::TextCallback());
}

void LiveStreamNetwork::GetJoinClass(const std::string& class_id, TextCallback callback) {
    auto* network = VorlexNetworkManager::Instance();
    if (!network) return;
    // EscapeURL keeps an id holding a slash or a space within its one path segment. On failure the
    // caller's callback is not used: the dialog shows instead, and its button hides the loading
    // panel, which would otherwise stay up over the screen.
    network->SendWebRequest(
        VorlexNetworkManager::QueryRequest("GET", JOIN_API() + JOIN_CLASS + engine::WebRequest::EscapeURL(class_id),
                                           VorlexNetworkManager::Auth::Parent),
        std::move(callback), engine::BindTo(this, [](std::string) {
            VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
            VorlexDialog::Show(
                VorlexDialog::Type::Fail, StringExtension::Translate("Live_Streaming_Key"),
                VorlexDialog::ButtonType::SubmitOnly,
                [] {
                    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
                },
                nullptr);
        }));
}
