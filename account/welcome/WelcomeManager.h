#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <functional>

namespace engine {
class Text;
}

namespace newUI::Welcome {

class PageBehaviour;
class ChildNamePage;
class SelectGuide;

// The welcome scene's pages, in the order they slide: a move to a higher
// value brings the new page in from the right.
enum class Page : int32_t {
    LandingPage = 0,
    LoginPage = 1,
    RegisterPage = 2,
    ChildNamePage = 3,
    ChildOldPage = 4,
    SelectGuide = 5,
    HelpChildPage = 6
};
ENGINE_ENUM_NAMES(Page, {Page::LandingPage, "LandingPage"}, {Page::LoginPage, "LoginPage"},
                  {Page::RegisterPage, "RegisterPage"}, {Page::ChildNamePage, "ChildNamePage"},
                  {Page::ChildOldPage, "ChildOldPage"}, {Page::SelectGuide, "SelectGuide"},
                  {Page::HelpChildPage, "HelpChildPage"})

// The welcome scene's owner: routes a visitor from the stored sign-in state
// (CheckFlow), slides the pages and creates the first child profile.
class WelcomeManager : public Singleton<WelcomeManager> {
public:
    // Slides the current page out and `page` in; a value outside the
    // enumeration raises std::out_of_range naming "page".
    void SwitchPage(Page page);
    // Nothing without a current page; -1 hides it at once, any other value
    // slides it out the way a move to that page goes.
    void HidePage(int nextIndex);
    // No parent token: the landing page. A parent token alone: the child-name
    // page for an account without children, else the child picker. Both
    // tokens: the home scene.
    void CheckFlow();
    // Creates the first child from the child-name and guide pages and makes
    // it the active child; `callback` runs once its token is stored.
    void CreateFirstChild(std::function<void()> callback);

    // Set in the scene.
    engine::Ref<PageBehaviour> landingPage, loginPage, registerPage, childOldPage, helpChildPage;
    engine::Ref<ChildNamePage> childNamePage;
    engine::Ref<SelectGuide> selectGuide;
    engine::Ref<engine::Text> versionText;

    engine::Ref<PageBehaviour> targetPage;
    int32_t targetIndex = -1;

protected:
    void Start() override;

private:
    PageBehaviour* PageOf(Page page) const;
    void OpenChildPicker();
};

} // namespace newUI::Welcome
