/*
 * Builds the whole book library scene in code and describes it to the game as a module. Build
 * creates the canvas and a switched-off controller, then adds the shelf page, the panels, the
 * reader and the activity, each of which leaves its references in the controller, and switches the
 * controller on at the very end. The order of creation is also the order of layers: what is made
 * later under the same parent lies over what was made before. BuildReader does the densest wiring,
 * joining the book, its page buttons, the narration and the read-aloud check.
 */
#include "stories/books/BookScene.h"
#include "stories/books/AutoFlip.h"
#include "stories/books/Book.h"
#include "stories/books/BookActivity.h"
#include "stories/books/BookController.h"
#include "stories/books/BookLoader.h"
#include "stories/books/BookPanels.h"
#include "stories/books/BookTemplates.h"
#include "stories/books/OnBookUIController.h"
#include "stories/books/OpenBookPanel.h"
#include "stories/books/ReadAloudController.h"
#include "stories/books/TTSController.h"

#include "learning/ActivitySceneParts.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <utility>

namespace BookScene {
namespace {

using namespace ESL;
using BookTemplates::Picture;

// The size that all positions here are measured in. Offsets count from the centre, so the screen
// runs from -640 to 640 across and from -360 to 360 up.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The shelf page: the top shelf of tagged books above the category shelves.
// Below the back button of the top left corner.
constexpr QuorUI::RectLayout kTopShelf = QuorUI::At({0.0f, 155.0f}, {1200.0f, 190.0f});
// Stretched over the whole shelf, with the pivot on the left edge: if the area is made wider for
// more covers, it grows to the right and the first cover stays in place.
constexpr QuorUI::RectLayout kTopShelfCovers{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.0f, 0.5f}, .size = {0.0f, 0.0f}};
constexpr QuorUI::RectLayout kShelves = QuorUI::At({0.0f, -120.0f}, {1200.0f, 480.0f});
constexpr QuorUI::RectLayout kSearchLabel = QuorUI::At({0.0f, 325.0f}, {64.0f, 64.0f});
// The reader: two pages side by side, the texts below them, the corners at the outer edges.
constexpr QuorUI::RectLayout kBook = QuorUI::At({0.0f, 20.0f}, {1100.0f, 560.0f});
// Both pages use the 0.5 line as their inner edge, so they meet in the middle of the book whatever
// size kBook has.
constexpr QuorUI::RectLayout kPageL{.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.5f, 1.0f}};
constexpr QuorUI::RectLayout kPageR{.anchorMin = {0.5f, 0.0f}, .anchorMax = {1.0f, 1.0f}};
// Given as shares of the page, so picture and text scale with it. The picture begins at 25% of the
// height and the text ends at 22%, which keeps a strip of 3% between them.
constexpr QuorUI::RectLayout kPicture{.anchorMin = {0.05f, 0.25f}, .anchorMax = {0.95f, 0.95f}, .size = {0.0f, 0.0f}};
constexpr QuorUI::RectLayout kPageText{.anchorMin = {0.05f, 0.03f}, .anchorMax = {0.95f, 0.22f}};
// Anchor and pivot name the same corner, so the square of 120 units lies wholly inside the book,
// against its outer edge.
constexpr QuorUI::RectLayout kRightCorner{
    .anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {1.0f, 0.0f}, .size = {120.0f, 120.0f}};
constexpr QuorUI::RectLayout kLeftCorner{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f}, .pivot = {0.0f, 0.0f}, .size = {120.0f, 120.0f}};
// The reader's button bar along the bottom edge.
constexpr QuorUI::RectLayout kButtonBar = QuorUI::At({0.0f, -310.0f}, {1100.0f, 90.0f});
// Fits the bar's 90 units with 5 to spare above and below. The bar itself runs from -355 to -265,
// just under the book, whose bottom edge is at 20 - 280 = -260.
constexpr engine::Vector2 kBarButton{80.0f, 80.0f};
constexpr engine::Vector2 kPrevAt{-480.0f, 0.0f};
constexpr engine::Vector2 kNextAt{480.0f, 0.0f};
constexpr engine::Vector2 kSpeakerAt{-90.0f, 0.0f};
constexpr engine::Vector2 kReadAloudAt{90.0f, 0.0f};
// Brings the template's 200 units down to 200 * 0.45 = 90, close to the 80 of the other bar
// buttons.
constexpr float kReadAloudScale = 0.45f;
constexpr float kBlinkSeconds = 0.6f;
constexpr engine::Vector2 kSkip{120.0f, 80.0f};
// Works out to x = 640 - 240 = 400 and y = 360 - 80 = 280. That keeps it left of the corner, where
// the category handle and the reader's star display sit.
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kSkip.x, kLayout.y / 2.0f - kSkip.y};

// The badges of "best seller", "suggested" and "new".
constexpr std::array<engine::Color, 3> kTagColours = {engine::Color{0.91f, 0.30f, 0.24f, 1.0f},
                                                      engine::Color{0.20f, 0.60f, 0.86f, 1.0f},
                                                      engine::Color{0.18f, 0.80f, 0.44f, 1.0f}};
// Fully transparent, yet an image in this colour still receives touches; that is what the page
// corners and the blocking panel rely on.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kBarrier{0.0f, 0.0f, 0.0f, 0.55f};
constexpr const char* kMusic[] = {"Sounds/BGM/bgm_play", "Sounds/BGM/bgm_speech"};

engine::Button* BarButton(const char* name, engine::Transform* parent, engine::Vector2 at,
                          std::shared_ptr<engine::Sprite> picture) {
    engine::Button* button = QuorUI::MakeButton(name, parent, kBarButton, at);
    button->image()->sprite(std::move(picture));
    return button;
}

// Returns the picture, not the paper it lies on, and hands the text back through the reference.
// What the caller puts under the returned image is therefore confined to the picture area and
// leaves the text free.
engine::Image* PageSide(const char* name, engine::Transform* book, const QuorUI::RectLayout& side,
                        engine::Ref<engine::Text>& text) {
    engine::Image* paper = QuorUI::MakeImage(name, book, side);
    paper->sprite(Picture("Paper"));
    engine::Image* picture = QuorUI::MakeImage("Picture", paper->transform(), kPicture);
    text = engine::Ref<engine::Text>(QuorUI::MakeText("Text", paper->transform(), kPageText));
    text->raycastTarget(false);
    return picture;
}

// The speak button's pictures: the microphone over the button, its bar, waiting sign and countdown.
void LookOfReadAloud(SttButton& button) {
    button.GetComponent<engine::Image>()->sprite(Picture("ReadAloud"));
    button._micImage->sprite(Picture("ReadAloud"));
    button._progressBar->sprite(Picture("Progress"));
    button._waitingImage->sprite(Picture("Loading"));
    button.counterImg->sprite(Picture("Counter"));
}

void Corner(const char* name, engine::Transform* book, const QuorUI::RectLayout& layout, Book& reader, bool right) {
    engine::Image* hotSpot = QuorUI::MakeImage(name, book, layout);
    // Made invisible by colour and not by switching it off, since a switched-off object would get
    // no touches.
    hotSpot->color(kClear);
    auto* corner = hotSpot->gameObject()->AddComponent<PageCorner>();
    corner->book = engine::Ref<Book>(&reader);
    corner->right = right;
}

// The reader panel: the book, its corners, its button bar, narration and read-aloud check.
OpenBookPanel* BuildReader(engine::Transform* root, BookController& controller) {
    engine::RectTransform* panelRect = QuorUI::MakeRect("OpenBookPanel", root, QuorUI::Fill());
    auto* panel = panelRect->gameObject()->AddComponent<OpenBookPanel>();
    panel->noImageSprite = Picture("NoImage");

    engine::RectTransform* bookRect = QuorUI::MakeRect("Book", panelRect, kBook);
    auto* book = bookRect->gameObject()->AddComponent<Book>();
    // The loader shares the book's object, so the holder objects that it creates for its downloads
    // become children of the book.
    book->bookLoader = engine::Ref<BookLoader>(bookRect->gameObject()->AddComponent<BookLoader>());
    book->bc = engine::Ref<BookController>(&controller);
    book->background = Picture("Background");
    book->blankPage = Picture("Blank");
    book->pageL = engine::Ref<engine::Image>(PageSide("PageL", bookRect, kPageL, book->bookTextL));
    book->page = engine::Ref<engine::Image>(PageSide("Page", bookRect, kPageR, book->bookText));
    // Fills the picture of the right page and starts hidden, so the current picture shows until
    // this one is switched on.
    book->nextPage = engine::Ref<engine::Image>(QuorUI::MakeImage("NextPage", book->page->transform(), QuorUI::Fill()));
    book->nextPage->gameObject()->SetActive(false);
    book->StickerPanel =
        engine::Ref<engine::Transform>(QuorUI::MakeRect("StickerPanel", book->page->transform(), QuorUI::Fill()));
    // Created after both pages, so that the corners lie over them and are the first to be touched.
    Corner("RightCorner", bookRect, kRightCorner, *book, true);
    Corner("LeftCorner", bookRect, kLeftCorner, *book, false);
    auto* autoFlip = bookRect->gameObject()->AddComponent<AutoFlip>();
    autoFlip->ControledBook = engine::Ref<Book>(book);
    panel->book = engine::Ref<Book>(book);
    panel->autoFlip = engine::Ref<AutoFlip>(autoFlip);

    engine::RectTransform* bar = QuorUI::MakeRect("BookButtons", panelRect, kButtonBar);
    auto* barUi = bar->gameObject()->AddComponent<OnBookUIController>();
    engine::Button* prev = BarButton("PrevButton", bar, kPrevAt, Picture("Prev"));
    engine::Button* next = BarButton("NextButton", bar, kNextAt, Picture("Next"));
    prev->onClick().AddListener(autoFlip, [autoFlip] { autoFlip->FlipLeftPage(); });
    next->onClick().AddListener(autoFlip, [autoFlip] { autoFlip->FlipRightPage(); });
    auto* blink = next->gameObject()->AddComponent<engine::Animator>();
    // Uses the bar controller's own kBlink as the parameter name, because that controller is the
    // one that receives this animator.
    blink->runtimeAnimatorController(
        BookTemplates::TwoStates("NextBlink", OnBookUIController::kBlink, true, "Idle", "Blink", kBlinkSeconds));
    barUi->nextAnimation = engine::Ref<engine::Animator>(blink);
    book->prevBtn = engine::Ref<engine::Button>(prev);
    book->nextBtn = engine::Ref<engine::Button>(next);

    engine::Button* speakerButton = BarButton("SpeakerButton", bar, kSpeakerAt, Picture("SpeakerIdle"));
    auto* tts = speakerButton->gameObject()->AddComponent<TTSController>();
    tts->ttSCanvasGroup =
        engine::Ref<engine::CanvasGroup>(speakerButton->gameObject()->AddComponent<engine::CanvasGroup>());
    tts->speakerButton = engine::Ref<engine::Button>(speakerButton);
    tts->speakerImage = engine::Ref<engine::Image>(speakerButton->image());
    // The order matters, as the controller gets no names with the pictures. The second one is the
    // idle picture that the button was built with.
    tts->statusSprites = {Picture("Speaker"), Picture("SpeakerIdle")};
    tts->speaker = engine::Ref<engine::AudioSource>(speakerButton->gameObject()->AddComponent<engine::AudioSource>());
    tts->book = engine::Ref<Book>(book);
    tts->bc = engine::Ref<BookController>(&controller);
    panel->ttsController = engine::Ref<TTSController>(tts);

    // The speak button's template is 200 units wide: its holder draws it at the bar's size.
    engine::RectTransform* readAloudHolder = QuorUI::MakeRect("ReadAloud", bar, QuorUI::At(kReadAloudAt, kBarButton));
    // The holder is scaled and not the button, so the button's own scale stays at the value that
    // its template gave it.
    readAloudHolder->localScale({kReadAloudScale, kReadAloudScale, 1.0f});
    SttButton* readAloud = SpeakButtonTemplates::MakeSttButton("ReadAloudButton", readAloudHolder, {});
    LookOfReadAloud(*readAloud);
    auto* check = readAloud->gameObject()->AddComponent<ReadAloudController>();
    check->sttButton = engine::Ref<SttButton>(readAloud);
    check->sTTCanvasGroup =
        engine::Ref<engine::CanvasGroup>(readAloud->gameObject()->AddComponent<engine::CanvasGroup>());
    check->ttSController = engine::Ref<TTSController>(tts);
    check->bookScript = engine::Ref<Book>(book);
    check->bc = engine::Ref<BookController>(&controller);
    // Narration and read-aloud check refer to each other, so this half of the link has to wait
    // until the check exists.
    tts->sTTController = engine::Ref<ReadAloudController>(check);
    // Made after the book and the bar, so that while it is on it covers both and takes their
    // touches without being seen. It starts off, or the reader could not be used.
    engine::Image* blocking = QuorUI::MakeImage("BlockingPanel", panelRect, QuorUI::Fill());
    blocking->color(kClear);
    blocking->gameObject()->SetActive(false);
    check->blockingPanel = engine::Ref<engine::GameObject>(blocking->gameObject());

    // The bar controller gets all four buttons as plain transforms, in this order. For read-aloud
    // it is the button itself and not its scaled holder.
    for (engine::Transform* button :
         {prev->transform(), next->transform(), speakerButton->transform(), readAloud->transform()})
        barUi->buttons.emplace_back(button);
    controller.openBookPanel = engine::Ref<OpenBookPanel>(panel);
    controller.onBookUIController = engine::Ref<OnBookUIController>(barUi);
    controller.TTSController = engine::Ref<TTSController>(tts);
    // Only the bar is switched off here; the reader panel around it stays as it was created.
    bar->gameObject()->SetActive(false);
    return panel;
}

} // namespace

void Build(engine::Scene) {
    // Without an event system in the scene no button, toggle or input field would react.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("BookCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    QuorUI::MakeImage("Background", root, QuorUI::Fill())->sprite(Picture("Background"));

    engine::GameObject* controllerObject = engine::GameObject::Create("BookController");
    // Kept off while the scene is built, so that the controller does not start up with half of its
    // references empty.
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<BookController>();
    controller->tagColor = kTagColours;
    for (const char* music : kMusic)
        if (auto clip = engine::Resources::Load<engine::AudioClip>(music)) controller->musicClips.push_back(clip);

    engine::RectTransform* shelfPage = QuorUI::MakeRect("BookShelfPanel", root, QuorUI::Fill());
    controller->BookShelfPanel = engine::Ref<engine::GameObject>(shelfPage->gameObject());
    engine::Image* top = QuorUI::MakeImage("TopBookShelf", shelfPage, kTopShelf);
    top->sprite(Picture("Shelf"));
    controller->topBookShelfContent =
        engine::Ref<engine::Transform>(QuorUI::MakeRect("TopBookShelfContent", top->transform(), kTopShelfCovers));
    controller->bookShelfContent =
        engine::Ref<engine::Transform>(QuorUI::MakeRect("BookShelfContent", shelfPage, kShelves));

    engine::Button* searchLabel = QuorUI::MakeButton("SearchingLabel", shelfPage, kSearchLabel);
    searchLabel->image()->sprite(Picture("Search"));
    controller->SearchingLabel = engine::Ref<engine::Button>(searchLabel);
    // The category page goes on the shelf page, after the shelves it has to cover. The search
    // panel goes on the root and so covers the shelf page as a whole.
    BookPanels::BuildCategories(shelfPage, *controller);
    BookPanels::BuildSearch(root, *controller);

    // Its place in the order decides what it dims: the shelf page and the search panel lie below
    // it, the reader and the dialogs above.
    engine::Image* barrier = QuorUI::MakeImage("BarrierBtn", root, QuorUI::Fill());
    barrier->color(kBarrier);
    barrier->gameObject()->SetActive(false);
    controller->barrierBtn = engine::Ref<engine::GameObject>(barrier->gameObject());
    OpenBookPanel* reader = BuildReader(root, *controller);
    // Placed on the reader's transform and not on the root, so the star display shows and hides
    // together with the reader.
    BookPanels::BuildStars(reader->transform(), *controller);
    BookPanels::BuildResults(root, *controller);

    // Added after all the panels, so that the button stays within reach while one of them is open.
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    auto* activity = ActivitySceneParts::AddActivity<BookActivity>(root->gameObject());
    activity->controller = engine::Ref<BookController>(controller);
    // Activity and controller point at each other, and both links have to be set before the
    // controller is switched on.
    controller->activity = engine::Ref<BookActivity>(activity);
    // The controller comes alive only now, so anything it needs at its start has to be set above
    // this line.
    controllerObject->SetActive(true);
}

GameModule Module() {
    return {.name = "ESLBook",
            .scene = engine::EnumName(SceneName::ESLBook),
            .build = &Build,
            .gameTypes = {BookController::kGameType}};
}

} // namespace BookScene
