#pragma once
#include "account/panels/PanelLayout.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/RequestFixture.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/support/LogCapture.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace panels_testing {

// The REST client on a loopback server with a signed-in parent, the texts of
// a local English table, a dialog box, a sound manager and a canvas for the
// panels. Tests register their routes, then call AnswerTheRest.
class PanelsFixture : public backend_testing::RequestFixture {
protected:
    explicit PanelsFixture(const std::string& textRows) {
        engine::Screen::SetResolution(1280, 720);
        LocalTexts(textRows, server.BaseUrl() + "/content/");
        Net();
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        canvas = static_cast<engine::RectTransform*>(QuorUI::MakeCanvas("Canvas", {1280, 720}, 0)->transform());
    }

    // The message of the dialog box while it is up; empty otherwise.
    static std::string ShownDialog() {
        VorlexService::DialogHandleUI* view = VorlexDialog::Dialog();
        if (!view || !view->contentText || !view->gameObject()->activeInHierarchy()) return "";
        auto* group = view->GetComponent<engine::CanvasGroup>();
        return group && group->alpha() == 0.0f ? "" : view->contentText->text();
    }
    // Taps the dialog's OK or Cancel and lets the box close.
    void AnswerDialog(bool ok) {
        VorlexService::DialogHandleUI* view = VorlexDialog::Dialog();
        ASSERT_TRUE(view);
        (ok ? view->positiveBtn : view->negativeBtn)->onClick().Invoke();
        ASSERT_TRUE(Await([&] { return ShownDialog().empty(); }, 300));
    }
    std::vector<std::string> Sounds() const { return testing_support::SoundKeys(log); }
    // The requests the server received for that method and path, in order.
    std::vector<testing_support::RecordedRequest> Received(const std::string& method, const std::string& path) const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.method == method && request.path == path) found.push_back(request);
        return found;
    }
    // Lets a panel's slide finish.
    void Slide() { Step(120); }

    testing_support::LogCapture log;
    engine::RectTransform* canvas = nullptr;
};

} // namespace panels_testing
