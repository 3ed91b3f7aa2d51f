/*
 * Wires the two speak buttons to the word returned by Word(), which is read from the input field
 * at each call and not stored. The star button gets its word in Start and again as each recording
 * starts, while the older button gets it as speaking starts. Results come back through the success
 * and finished handlers.
 */
#include "devtools/TTSTestSpeak.h"

#include "speechscreens/buttons/SttButton.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/InputField.h"

namespace {

// A word of the content that the speech service hears.
constexpr const char* kDefaultWord = "apple";

} // namespace

std::string TTSTestSpeak::Word() const {
    return input && !input->text().empty() ? input->text() : std::string(kDefaultWord);
}

void TTSTestSpeak::Start() {
    if (starButton) {
        starButton->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{Word()});
        // The word typed since is the one the next recording is assessed against.
        starButton->OnStartRecord = engine::BindTo(this, [this] {
            if (starButton) starButton->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{Word()});
        });
        starButton->OnVerificationSuccess = engine::BindTo(this, [this](SttButtonEvent::VerificationResponse) {
            // The handler runs long after Start, so the button is tested again before its score is
            // read.
            if (!starButton) return;
            engine::Debug::Log("[TTSTest] " + std::to_string(starButton->resultStar) + " stars for " + Word());
            starButton->PlayStarAnimation(nullptr);
        });
    }
    if (wordButton) {
        wordButton->OnSpeakStart.Add(this, [this] {
            if (wordButton) wordButton->SetReferenceTexts({Word()});
        });
        // This handler captures nothing of the component, so it is added without an owner.
        wordButton->OnSpeakFinished.Add([](std::string word) { engine::Debug::Log("[TTSTest] heard " + word); });
    }
}
