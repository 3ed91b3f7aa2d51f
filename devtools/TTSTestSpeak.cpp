#include "devtools/TTSTestSpeak.h"

#include "speechscreens/buttons/SttButton.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/Debug.h"
#include "engine/ui/InputField.h"

namespace {

// A word of the content that the speech service hears.
constexpr const char* kDefaultWord = "apple";

} // namespace

std::string TTSTestSpeak::Word() const {
    return input && !input->text().empty() ? input->text() : std::string(kDefaultWord);
}

void TTSTestSpeak::Start() {
    engine::Ref<TTSTestSpeak> self(this);
    if (starButton) {
        starButton->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{Word()});
        // The word typed since is the one the next recording is assessed against.
        starButton->OnStartRecord = [self] {
            if (self && self->starButton)
                self->starButton->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{self->Word()});
        };
        starButton->OnVerificationSuccess = [self](SttButtonEvent::VerificationResponse) {
            if (!self || !self->starButton) return;
            engine::Debug::Log("[TTSTest] " + std::to_string(self->starButton->resultStar) + " stars for " +
                               self->Word());
            self->starButton->PlayStarAnimation(nullptr);
        };
    }
    if (wordButton) {
        wordButton->OnSpeakStart.Add([self] {
            if (self && self->wordButton) self->wordButton->SetReferenceTexts({self->Word()});
        });
        wordButton->OnSpeakFinished.Add([](std::string word) { engine::Debug::Log("[TTSTest] heard " + word); });
    }
}
