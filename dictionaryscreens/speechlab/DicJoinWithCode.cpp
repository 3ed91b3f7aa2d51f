/*
 * Takes a typed code from the input field to a running word list. The join button sends the code
 * to the server, and the reply comes back to Joined, which parses it, closes the popup and hands
 * words and code to the live game. A failed request, a reply that does not parse and an empty list
 * all end in the same fail dialog.
 */
#include "dictionaryscreens/speechlab/DicJoinWithCode.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"

#include "backend/net/VorlexNetworkManager.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace DicSpeaking {

void DicJoinWithCode::Start() {
    if (joinBtn) joinBtn->onClick().AddListener([this] { JoinBtn(); });
    if (closeBtn) closeBtn->onClick().AddListener([this] { HidePanel(); });
}

void DicJoinWithCode::ShowPanel() { gameObject()->SetActive(true); }

void DicJoinWithCode::HidePanel() { gameObject()->SetActive(false); }

void DicJoinWithCode::JoinBtn() {
    const std::string code = codeInput ? codeInput->text() : std::string();
    if (code.empty()) return;
    VorlexNetworkManager::Instance()->GetSpeechLabDataByCode(
        code, engine::BindTo(this, [this, code](const std::string& text) { Joined(code, text); }),
        [](const std::string&) { Invalid(); });
}

void DicJoinWithCode::Joined(const std::string& code, const std::string& text) {
    auto words = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(text);
    // Only a parse failure is logged; a parsed but empty list reaches the dialog without a log
    // entry.
    if (!words) engine::Debug::LogError("DicJoinWithCode: " + words.error());
    if (!words || words->empty()) {
        Invalid();
        return;
    }
    HidePanel();
    if (DicVovodeGame* game = DicVovodeGame::Live()) game->InitVovodeByCode(std::move(*words), code);
}

void DicJoinWithCode::Invalid() {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::Fail, kInvalid, VorlexDialog::ButtonType::SubmitOnly, {}, {});
}

} // namespace DicSpeaking
