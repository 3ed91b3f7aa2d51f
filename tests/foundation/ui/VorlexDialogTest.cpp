/*
 * Drives VorlexDialog through its static calls and checks what a player sees, hears and gets back.
 * A typical test opens a box with Show, steps the engine frame by frame and taps a button; the tap
 * plays a sound and starts a pop-out, at whose end the callback runs, the box hides and the time
 * scale comes back. View() reaches the widgets, the captured log gives the sounds, and the
 * counters behind f and g tell which callback ran. Step counts matter: 14 steps after a tap still
 * lie inside the 0.3 s animation, 17 lie beyond it.
 */
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogDisplay.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/DialogTexts.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Type = VorlexDialog::Type;
using ButtonType = VorlexDialog::ButtonType;
using Txt = VorlexDialog::Txt;
using VorlexService::DialogHandleUI;
using VorlexService::DialogTexts;

// A sound manager without a table of sounds logs every key asked for, which
// is how these tests hear the dialog.
class VorlexDialogTest : public testing_support::EngineFixture {
protected:
    // The engine fixture and the members below are built before this body runs, so the log is
    // already capturing when the sound manager and the dialog are created.
    VorlexDialogTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        // dialogObj is filled before the Step below, so the component has its template by its
        // first frame.
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        // The angle brackets mark text that went through the translator: "<OK>" was looked up, a
        // plain "OK" was not. The lambda captures nothing, so it can stay in the static hook after
        // the test has ended.
        DialogTexts::translator = [](const std::string& key) { return "<" + key + ">"; };
        Step();
    }

    static DialogHandleUI* View() { return VorlexDialog::Dialog(); }
    static std::string Label(engine::Ref<engine::Button> button) {
        return button->GetComponentInChildren<engine::Text>(true)->text();
    }
    static engine::CanvasGroup* Group() { return View()->GetComponent<engine::CanvasGroup>(); }
    // Reads x alone, as the popup is expected to scale evenly: 0 is fully popped out, 1 fully
    // popped in.
    static float PopupScale() { return View()->rect_popup->localScale().x; }
    // Gives the keys from everything logged since the last log.Clear(), so a test that wants only
    // the tap's sound has to clear the log after Show.
    std::vector<std::string> Sounds() const { return testing_support::SoundKeys(log); }
    // Taps a button and steps until just after the 0.3 s pop-out has ended.
    void TapAndPopOut(engine::Ref<engine::Button> button) {
        button->onClick().Invoke();
        Step(17);
    }

    testing_support::LogCapture log;
    // Counters rather than flags, so that a callback that runs twice is noticed too.
    int positive = 0;
    int negative = 0;
    // Both callbacks capture the fixture, so they are valid only as long as the running test.
    std::function<void()> f = [this] { ++positive; };
    std::function<void()> g = [this] { ++negative; };
};

// Each Show after the first comes while the previous box is still open, so the rows also check
// that nothing is left over from the row before, such as a bar height of 70 under NoneTitle.
TEST_F(VorlexDialogTest, EachTypeSetsItsTitleTitleBarHeightAndSound) {
    struct Case {
        Type type;
        std::string title;
        float barHeight;
        std::string sound;
    };
    const Case cases[] = {
        {Type::System, "<System>", 70, "SoundNarmal"},
        {Type::Success, "<Success>", 70, "SoundSuccess"},
        {Type::Fail, "<Fail!!>", 70, "SoundFail"},
        {Type::NoneTitle, "", 30, "SoundNarmal"},
    };
    for (const Case& c : cases) {
        // Drops the previous row's key, so that exactly one sound, the one of this Show, is left
        // to compare.
        log.Clear();
        VorlexDialog::Show(c.type, "message", ButtonType::SubmitOnly, f, g);
        SCOPED_TRACE(c.sound);
        EXPECT_EQ(View()->hearderText->text(), c.title);
        // The height belongs to the title bar, which is the parent of the title text and not the
        // text itself.
        auto* bar = static_cast<engine::RectTransform*>(View()->hearderText->transform()->parent());
        EXPECT_EQ(bar->sizeDelta().y, c.barHeight);
        EXPECT_EQ(View()->contentText->text(), "message");
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
    }
}

// Drawn, the box is its light panel with the message in dark writing inside the message's
// rectangle, and the button in its colour.
TEST_F(VorlexDialogTest, DrawnTheBoxShowsItsPanelColourAndDarkWritingInItsMessageRectangle) {
    VorlexDialog::Show(Type::System, "Please check the connection", ButtonType::SubmitOnly, f, g);
    // Waits out the pop-in; until the scale reaches 1 the corners and pixels would be those of a
    // smaller box.
    Step(30);
    engine::FrameRenderer renderer;
    const engine::FrameBuffer& frame = renderer.Render();
    // Returns the world corners with their middle. Corner 0 is the bottom left and corner 2 the
    // top right, so the mean of these two is the centre.
    auto centre = [](const engine::Component* c) {
        std::vector<engine::Vector3> corners;
        static_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return std::pair{corners,
                         engine::Vector3{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0}};
    };
    const auto [popup, popupCentre] = centre(View()->rect_popup.get());
    // Samples two pixels above the lower edge, half way across, where the bare panel shows and
    // neither writing nor a button covers it.
    const engine::Color32 panel = frame.GetPixel(static_cast<int>(popupCentre.x), static_cast<int>(popup[0].y) + 2);
    EXPECT_EQ(panel, engine::Color32(250, 245, 230, 255));
    const auto [content, contentCentre] = centre(View()->contentText.get());
    // Counts the pixels whose red is below 100. The panel's red is 250, so bare background adds
    // nothing, and asking for more than 200 keeps a few stray pixels from passing as a message.
    int dark = 0;
    for (int y = static_cast<int>(content[0].y); y < static_cast<int>(content[2].y); ++y)
        for (int x = static_cast<int>(content[0].x); x < static_cast<int>(content[2].x); ++x)
            dark += frame.GetPixel(x, y).r < 100;
    EXPECT_GT(dark, 200);
    const auto [button, buttonCentre] = centre(View()->positiveBtn.get());
    // Again just above the lower edge, so that the label in the middle of the button is not what
    // gets sampled.
    EXPECT_EQ(frame.GetPixel(static_cast<int>(buttonCentre.x), static_cast<int>(button[0].y) + 2),
              engine::Color32(250, 140, 31, 255));
}

// Follows one box from Show to the end of its pop-out. Show stops time and makes the group visible
// and tappable at once, before any step; only the popup's scale is animated.
TEST_F(VorlexDialogTest, OneButtonTapPopsOutThenRunsThePositiveCallbackOnceAndRestoresTime) {
    VorlexDialog::Show(Type::System, "text", ButtonType::SubmitOnly, f, g);
    EXPECT_FALSE(View()->negativeBtn->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Group()->alpha(), 1.0f);
    EXPECT_TRUE(Group()->blocksRaycasts());
    Step(17);
    EXPECT_EQ(PopupScale(), 1.0f) << "the pop-in runs on unscaled time";

    log.Clear();
    View()->positiveBtn->onClick().Invoke();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Ok"});
    // 14 steps end shortly before the 0.3 s are over and the 3 that follow pass them, which pins
    // the callback, the hiding and the return of time to the end of the animation.
    Step(14);
    EXPECT_EQ(positive, 0) << "the callback waits for the end of the pop-out";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Step(3);
    EXPECT_EQ(positive, 1);
    EXPECT_EQ(negative, 0);
    EXPECT_EQ(PopupScale(), 0.0f);
    EXPECT_EQ(Group()->alpha(), 0.0f);
    EXPECT_FALSE(Group()->blocksRaycasts());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Invoking onClick directly gets past the raycast block of the hidden box, so a callback that
    // had been kept would raise positive to 2.
    TapAndPopOut(View()->positiveBtn);
    EXPECT_EQ(positive, 1) << "the callback is cleared once it ran";
}

// A dialog opened by an object that is destroyed while the dialog waits (its scene went): the tap
// closes the dialog as ever, the owner's callbacks do not run, and their captures are freed.
TEST_F(VorlexDialogTest, ATapAfterItsOwnerIsGoneClosesTheBoxWithoutCallingTheOwner) {
    engine::GameObject* owner = engine::GameObject::Create("Asking");
    // The pointer is moved into the first callback, which leaves that callback as the only owner
    // of the int; watched expires once the last copy of the callback has gone.
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    bool ran = false;
    VorlexDialog::Show(Type::Fail, "text", ButtonType::OKCancel,
                       engine::BindTo(owner, [&ran, held = std::move(held)] { ran = true; }),
                       engine::BindTo(owner, [&ran] { ran = true; }));
    Step(17);
    engine::Object::Destroy(owner);
    Step();
    // Checked before the tap: the captures must go with the owner and not wait until somebody
    // closes the box.
    EXPECT_TRUE(watched.expired());
    TapAndPopOut(View()->positiveBtn);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Group()->alpha(), 0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// A box with one button has no separate negative answer, so f runs and g is ignored. OnNegative is
// called directly here and no step follows, so the callback runs at once, without a pop-out to
// wait for.
TEST_F(VorlexDialogTest, WithOneButtonTheNegativePathRunsThePositiveCallback) {
    VorlexDialog::Show(Type::System, "text", ButtonType::SubmitOnly, f, g);
    VorlexDialog::OnNegative("");
    EXPECT_EQ(positive, 1);
    EXPECT_EQ(negative, 0);
}

TEST_F(VorlexDialogTest, TwoButtonsNegativeTapPlaysCancelAndRunsTheNegativeCallback) {
    VorlexDialog::Show(Type::Fail, "text", ButtonType::OKCancel, f, g);
    EXPECT_TRUE(View()->negativeBtn->gameObject()->activeSelf());
    // Leaves out the sound that Show itself played for Type::Fail.
    log.Clear();
    TapAndPopOut(View()->negativeBtn);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Cancel"});
    EXPECT_EQ(negative, 1);
    EXPECT_EQ(positive, 0);
}

// On screen the title, the message and the buttons lie one under another and the two buttons side
// by side, so a real tap on each button runs its own callback; a single button sits in the middle.
TEST_F(VorlexDialogTest, TappedOnTheScreenEachButtonRunsItsOwnCallback) {
    // Here the tap goes through the mouse instead of onClick, so an event system is needed to find
    // the button under the pointer.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    struct Box {
        float left, bottom, right, top;
        engine::Vector2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    };
    auto box = [](const engine::Component* c) {
        std::vector<engine::Vector3> corners;
        static_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // Moving, pressing and releasing each get a step of their own, so press and release fall into
    // different frames and make a click. The last 30 steps also cover the whole pop-out, after
    // which the callback has run.
    auto tap = [this](engine::Vector2 point) {
        engine::Input::SetMousePosition({point.x, point.y, 0});
        Step();
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        Step(30);
    };

    VorlexDialog::Show(Type::Fail, "text", ButtonType::OKCancel, f, g);
    Step(30);
    const Box title = box(View()->hearderText->transform()->parent());
    const Box message = box(View()->contentText.get());
    const Box ok = box(View()->positiveBtn.get());
    const Box cancel = box(View()->negativeBtn.get());
    // World y grows upwards, so "under one another" means that the bottom of the upper part is no
    // lower than the top of the next one.
    EXPECT_GE(title.bottom, message.top);
    EXPECT_GE(message.bottom, std::max(ok.top, cancel.top));
    EXPECT_LE(ok.right, cancel.left);
    tap(cancel.centre());
    EXPECT_EQ(negative, 1);
    EXPECT_EQ(positive, 0);

    // The tap on cancel closed the box, so it is opened again in the same form, and the rectangle
    // of the OK button measured above still holds. That negative stays at 1 shows that OK leaves g
    // alone.
    VorlexDialog::Show(Type::Fail, "text", ButtonType::OKCancel, f, g);
    Step(30);
    tap(ok.centre());
    EXPECT_EQ(positive, 1);
    EXPECT_EQ(negative, 1);

    VorlexDialog::Show(Type::System, "text", ButtonType::SubmitOnly, f, g);
    Step(30);
    // Compared with the centre of the popup instead of a fixed position, with half a unit allowed
    // for rounding.
    EXPECT_NEAR(box(View()->positiveBtn.get()).centre().x, box(View()->rect_popup.get()).centre().x, 0.5f);
}

// The second Show finds time already stopped by the first. If it saved the time scale again it
// would store 0 and the game would stay frozen after the tap. With 0.5 in force the scale has to
// go 0.5, 0, 0 and back to 0.5; with 0 in force a paused game stays paused.
TEST_F(VorlexDialogTest, DismissalRestoresTheTimeScaleInForceWhenTheBoxWasShown) {
    for (float before : {0.0f, 0.5f, 1.0f}) {
        engine::Time::timeScale(before);
        VorlexDialog::Show(Type::System, "first", ButtonType::SubmitOnly, f, g);
        VorlexDialog::Show(Type::System, "second", ButtonType::SubmitOnly, f, g);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        TapAndPopOut(View()->positiveBtn);
        EXPECT_EQ(engine::Time::timeScale(), before);
    }
}

// The popup starts at scale 0 before the first step. After 8 steps a linear curve would be near
// 0.5, so the lower bound of 0.8 demands easing, while the upper bound of 0.95 shows that the
// animation is still under way.
TEST_F(VorlexDialogTest, PopInIsEasedOnUnscaledTimeWhileScaledTimeStandsStill) {
    VorlexDialog::Show(Type::System, "text", ButtonType::SubmitOnly, f, g);
    EXPECT_EQ(PopupScale(), 0.0f);
    const float scaledTime = engine::Time::time();
    Step(8);  // about half of the 0.3 s: an eased-out curve is well past half way
    EXPECT_GT(PopupScale(), 0.8f);
    EXPECT_LT(PopupScale(), 0.95f);
    Step(9);
    EXPECT_EQ(PopupScale(), 1.0f);
    EXPECT_EQ(engine::Time::time(), scaledTime);
}

// The second tap comes 10 steps after the first. Another 10 steps make 20 since the first tap,
// enough to end its pop-out, yet nothing has run; 7 more make 17 since the second, and the
// callback runs once. The sound is played for both taps.
TEST_F(VorlexDialogTest, ASecondTapRestartsThePopOutAndTheCallbackRunsOnceAtItsEnd) {
    VorlexDialog::Show(Type::System, "text", ButtonType::SubmitOnly, f, g);
    Step(17);
    log.Clear();
    View()->positiveBtn->onClick().Invoke();
    Step(10);
    View()->positiveBtn->onClick().Invoke();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Ok", "Ok"}));
    Step(10);
    EXPECT_EQ(positive, 0) << "the first pop-out was replaced";
    Step(7);
    EXPECT_EQ(positive, 1);
}

// Txt values go through the translator, while strings are shown as they are. Leaving out the
// second label or passing std::nullopt keeps the negative one. No Show is needed, because the
// labels belong to the view, which exists while hidden.
TEST_F(VorlexDialogTest, ButtonLabels) {
    VorlexDialog::SetButtonLabel(Txt::Confirm, Txt::Cancel);
    EXPECT_EQ(Label(View()->positiveBtn), "<Confirm>");
    EXPECT_EQ(Label(View()->negativeBtn), "<Cancel>");
    VorlexDialog::SetButtonLabel(Txt::OK);
    EXPECT_EQ(Label(View()->positiveBtn), "<OK>");
    EXPECT_EQ(Label(View()->negativeBtn), "<Cancel>") << "one label keeps the negative one";
    VorlexDialog::SetButtonLabel("Yes", std::nullopt);
    EXPECT_EQ(Label(View()->positiveBtn), "Yes") << "texts are taken as given";
    EXPECT_EQ(Label(View()->negativeBtn), "<Cancel>");
    VorlexDialog::SetButtonLabel("Yes", std::string("No"));
    EXPECT_EQ(Label(View()->negativeBtn), "No");
}

// The first box's callbacks are dropped without being run when the second Show takes over.
TEST_F(VorlexDialogTest, ANewShowReplacesTheCallbacksAndAnUnknownTypeShowsNothing) {
    VorlexDialog::Show(Type::System, "first", ButtonType::OKCancel, f, g);
    int third = 0;
    VorlexDialog::Show(Type::System, "second", ButtonType::SubmitOnly, [&] { ++third; }, g);
    TapAndPopOut(View()->positiveBtn);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(positive, 0);

    // The value 7 names no type. The exception must leave the box hidden and time running, since a
    // half-opened box would freeze the game.
    EXPECT_THROW(VorlexDialog::Show(static_cast<Type>(7), "bad", ButtonType::SubmitOnly, f, g), std::out_of_range);
    EXPECT_EQ(Group()->alpha(), 0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Asking twice must give the same object. No scene is loaded here; the test looks instead at the
// scene the view lives in.
TEST_F(VorlexDialogTest, TheViewIsMadeOnceAndSurvivesSceneChanges) {
    DialogHandleUI* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(View(), view);
    EXPECT_EQ(view->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(Group()->alpha(), 0.0f) << "it wakes hidden";
}

// A part adds its preferred height less its minimum, but never less than nothing: "Grows" adds 50
// - 20 = 30, "Fits" would give 10 - 40 = -30 and adds 0, so the height goes from 300 to 330.
TEST_F(VorlexDialogTest, LayoutGrowsThePopupByWhatItsPartsNeedBeyondTheirMinimum) {
    DialogHandleUI* view = View();
    auto part = [&](const char* name, float min, float preferred) {
        auto* rect = static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>(name)->transform());
        rect->SetParent(view->rect_popup.get(), false);
        auto* element = rect->gameObject()->AddComponent<engine::LayoutElement>();
        element->minHeight(min);
        element->preferredHeight(preferred);
        return engine::Ref<engine::RectTransform>(rect);
    };
    // Replaces the template's own list, so that only these two parts count towards the height.
    view->targetChild = {part("Grows", 20, 50), part("Fits", 40, 10)};
    view->CalculateLayout();
    EXPECT_EQ(view->rect_popup->sizeDelta().y, 300.0f + 30.0f);
}

// The rows run one after another on the same display, so Setup has to undo the portrait width and
// scale when it turns to landscape. AutoRotation counts as landscape, and exactly one of the two
// styles is active each time.
TEST_F(VorlexDialogTest, DisplayStyleFollowsTheOrientation) {
    using engine::ScreenOrientation;
    struct Case {
        ScreenOrientation orientation;
        bool portrait;
        float width;
        float rowScale;
    };
    const Case cases[] = {
        {ScreenOrientation::Portrait, true, 600, 1.2f},
        {ScreenOrientation::PortraitUpsideDown, true, 600, 1.2f},
        {ScreenOrientation::LandscapeLeft, false, 505, 1.0f},
        {ScreenOrientation::LandscapeRight, false, 505, 1.0f},
        {ScreenOrientation::AutoRotation, false, 505, 1.0f},
    };
    auto* display = View()->GetComponent<VorlexService::DialogDisplay>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        display->Setup(c.orientation);
        EXPECT_EQ(display->stylePortrait->activeSelf(), c.portrait);
        EXPECT_EQ(display->styleLandscape->activeSelf(), !c.portrait);
        EXPECT_EQ(display->dialogTransform->sizeDelta().x, c.width);
        EXPECT_EQ(display->layerButton->localScale(), (engine::Vector3{c.rowScale, c.rowScale, c.rowScale}));
    }
}

} // namespace

namespace {

// The view follows the interface language from its first frame until it is destroyed: every
// change gives its title, message and both labels the new language's font again.
TEST_F(VorlexDialogTest, ALanguageChangeProcessesTheViewsTextsAgainUntilTheViewIsGone) {
    std::vector<std::function<void()>> listeners;
    int unsubscribed = 0;
    // Both hooks are in place before the view is asked for and stepped, so that it finds them in
    // its first frame. The test keeps the listener in order to play the language change itself.
    DialogTexts::listenLanguageChange = [&](std::function<void()> onChange) {
        listeners.push_back(std::move(onChange));
        return DialogTexts::Unsubscribe([&] { ++unsubscribed; });
    };
    std::vector<engine::Text*> processed;
    DialogTexts::processor = [&](engine::Text* text) { processed.push_back(text); };
    DialogHandleUI* view = View();
    Step();
    ASSERT_EQ(listeners.size(), 1u);
    // Forgets the texts processed while the view came up, leaving only those of the language
    // change.
    processed.clear();
    listeners.front()();
    // Compares whole lists, so the order counts as well: title, message, positive label, negative
    // label, each of them once.
    EXPECT_EQ(processed, (std::vector<engine::Text*>{view->hearderText.get(), view->contentText.get(),
                                                     view->positiveBtn->GetComponentInChildren<engine::Text>(true),
                                                     view->negativeBtn->GetComponentInChildren<engine::Text>(true)}));
    engine::Object::Destroy(view->gameObject());
    Step();
    EXPECT_EQ(unsubscribed, 1);
    // The hooks are static and refer to local variables of this test, so they are emptied before
    // it returns; a later view would otherwise call into variables that no longer exist.
    DialogTexts::listenLanguageChange = nullptr;
    DialogTexts::processor = nullptr;
}

} // namespace
