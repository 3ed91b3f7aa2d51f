/*
 * Sets up the welcome scene for tests on top of the onboarding fixture and gives them ways to open
 * it, wait for a page and read what is shown. OpenWelcome has to succeed before the helpers that
 * look up the manager are used. Pages are identified by object name, and their horizontal position
 * tells how far a slide has come.
 */
#pragma once
#include "account/welcome/PageBehaviour.h"
#include "account/welcome/WelcomeManager.h"
#include "account/welcome/WelcomeScene.h"
#include "backend/scenes/LoadingPanel.h"
#include "tests/account/onboarding/OnboardingFixture.h"

#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace welcome_testing {

using namespace onboarding_testing;

// The welcome scene of a running app on the onboarding scenes' loopback
// server, with the waiting overlay and the server's version record.
class WelcomeFixture : public OnboardingFixture {
protected:
    WelcomeFixture() {
        // Must be registered before OpenWelcome loads the scene by this name.
        engine::SceneManager::RegisterScene("Welcome", &newUI::Welcome::BuildWelcomeScene);
        engine::GameObject* panel = engine::GameObject::Create("LoadingPanel");
        // The spinner is already a child when the LoadingPanel component is added.
        engine::GameObject::Create("Spinner")->transform()->SetParent(panel->transform());
        panel->AddComponent<LoadingPanel>();
        Answer("GET", "/api/server_status", Reply(200, R"({"status":true})"));
        // "p7" is the server's current policy; the flow tests compare an account's policy with it.
        Answer("GET", "/api/server", Reply(200, R"({"version":["1"],"policy":"p7"})"));
    }

    void OpenWelcome() {
        engine::SceneManager::LoadScene("Welcome");
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<newUI::Welcome::WelcomeManager>(true); }));
        Step(2);
    }

    static newUI::Welcome::WelcomeManager& Welcome() {
        // The result is dereferenced unchecked, so the scene must be open.
        return *engine::Object::FindObjectOfType<newUI::Welcome::WelcomeManager>(true);
    }
    // The names of the welcome pages on screen.
    static std::vector<std::string> WelcomePages() {
        std::vector<std::string> shown;
        for (auto* page : engine::Object::FindObjectsOfType<newUI::Welcome::PageBehaviour>(false))
            shown.push_back(page->gameObject()->name());
        return shown;
    }
    bool AwaitWelcomePage(const std::string& name) {
        // Needs exactly one page: while a slide still shows two, the lists differ and the wait
        // goes on.
        return Await([&] { return WelcomePages() == std::vector<std::string>{name}; }, 600);
    }
    // Lets the slides that run come to rest.
    void Settle() { Step(40); }
    // Zero is the resting place, negative lies to the left and positive to the right.
    static float X(const engine::Component* page) {
        return static_cast<engine::RectTransform*>(page->transform())->anchoredPosition().x;
    }
    static bool OverlayShown() {
        LoadingPanel* panel = LoadingPanel::Instance();
        // Without a panel, or without its target, the overlay counts as not shown.
        return panel && panel->target && panel->target->activeSelf();
    }
    static engine::Ref<engine::Button> ButtonOf(const engine::Component* page, const std::string& name) {
        // Neither the child nor its button is checked, so the name must exist under the page.
        return engine::Ref<engine::Button>(page->transform()->Find(name)->GetComponent<engine::Button>());
    }
};

} // namespace welcome_testing
