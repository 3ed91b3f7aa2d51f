/*
 * Builds the dictionary's screens in code: it makes the objects, places and dresses them, and
 * wires them together through the fields of a manager. Build makes the browser around one
 * DicManager, with a category page, a word list and a word page; BuildDictGame makes a scene with
 * a lone word page under a DictWordManager. Both word pages come from the BuildPage template, and
 * BuildCard furnishes their large card as well as the list's cells. Category buttons, tags and
 * cells are registered as named templates together with the function that builds them. A manager's
 * object stays inactive until its fields are filled.
 */
#include "dictionaryscreens/browser/DictionaryScene.h"
#include "dictionaryscreens/browser/DicCategoryDisplay.h"
#include "dictionaryscreens/browser/DicManager.h"
#include "dictionaryscreens/browser/DicPhonic.h"
#include "dictionaryscreens/browser/DicPhonicTemplate.h"
#include "dictionaryscreens/browser/DicSpellPanel.h"
#include "dictionaryscreens/browser/DicWord.h"
#include "dictionaryscreens/browser/DictPrefab.h"
#include "dictionaryscreens/browser/DictWordManager.h"
#include "dictionaryscreens/browser/PooledDataProviderMain.h"
#include "dictionary/TopicTool.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"
#include "learning/ActivityManager.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/text/EnumNames.h"

namespace DictionaryScene {
namespace {

using namespace DicLibrary;

// Sizes and positions below are in units of this 1280 by 720 layout. The names ending in At are
// positions relative to the parent, not to the canvas: kSpellButtonAt, for one, is measured from
// the spell panel.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kTopicAt{0.0f, 320.0f};
constexpr engine::Vector2 kBack{80.0f, 60.0f};
constexpr engine::Vector2 kBackAt{-580.0f, 250.0f};
constexpr engine::Vector2 kSearch{360.0f, 60.0f};
constexpr engine::Vector2 kSearchAt{420.0f, 250.0f};
constexpr engine::Vector2 kCategory{220.0f, 200.0f};
// The category grid gets no fixed column count, so this width decides it: five cells with four
// gaps take 5 * 220 + 4 * 20 = 1180 of the 1200, and a sixth would not fit.
constexpr engine::Vector2 kCategoryArea{1200.0f, 480.0f};
constexpr engine::Vector2 kCategoryAreaAt{0.0f, -60.0f};
constexpr engine::Vector2 kTag{140.0f, 50.0f};
constexpr engine::Vector2 kTagRow{1200.0f, 50.0f};
constexpr engine::Vector2 kTagRowAt{0.0f, 180.0f};
constexpr engine::Vector2 kCard{200.0f, 220.0f};
constexpr float kCardSpacing = 20.0f;
constexpr int kCardColumns = 5;
// Sized to the cards: five columns take 5 * 200 + 4 * 20 = 1080 of the width, and two rows take
// 220 + 20 + 220 = 460, the full height. A change to kCard or kCardSpacing therefore changes how
// many rows fit in the view.
constexpr engine::Vector2 kGrid{1200.0f, 460.0f};
constexpr engine::Vector2 kGridAt{0.0f, -90.0f};
constexpr engine::Vector2 kCardPicture{160.0f, 140.0f};
constexpr engine::Vector2 kCardPictureAt{0.0f, 20.0f};
constexpr engine::Vector2 kCardLabel{200.0f, 40.0f};
constexpr engine::Vector2 kCardLabelAt{0.0f, -70.0f};
constexpr engine::Vector2 kStar{36.0f, 36.0f};
constexpr float kStarsY = -100.0f;
// Distance between star centres; with stars 36 wide it leaves a gap of 4.
constexpr float kStarStep = 40.0f;
constexpr engine::Vector2 kLargeCardAt{-300.0f, 40.0f};
constexpr engine::Vector2 kWordText{400.0f, 80.0f};
constexpr engine::Vector2 kWordTextAt{250.0f, 150.0f};
constexpr engine::Vector2 kTranTextAt{250.0f, 70.0f};
constexpr engine::Vector2 kPageButton{90.0f, 90.0f};
constexpr engine::Vector2 kPlayAt{150.0f, -40.0f};
constexpr engine::Vector2 kPhonicAt{270.0f, -40.0f};
constexpr engine::Vector2 kCloseAt{580.0f, 300.0f};
constexpr engine::Vector2 kSpeakAt{400.0f, -200.0f};
constexpr engine::Vector2 kSpeakingCard{160.0f, 60.0f};
constexpr engine::Vector2 kSpeakingCardAt{-420.0f, 250.0f};
constexpr engine::Vector2 kSpellPanelAt{-300.0f, -290.0f};
constexpr engine::Vector2 kSpellButtonAt{100.0f, 0.0f};
constexpr engine::Vector2 kHelpText{300.0f, 50.0f};
constexpr engine::Vector2 kHelpTextAt{260.0f, 0.0f};
// The keys the templates are registered under. They have to differ from one another, as each
// stands for another builder.
constexpr const char* kCategoryTemplate = "Dictionary/CategoryButton";
constexpr const char* kTagTemplate = "Dictionary/TagButton";
constexpr const char* kCardTemplate = "Dictionary/WordCard";

std::shared_ptr<engine::Sprite> Picture(const char* name) { return engine::Resources::Load<engine::Sprite>(name); }

// An image or a button of the page drawn as the picture.
engine::Image* Drawn(engine::Image* image, const char* picture) {
    // The image is handed back so that a caller can make, dress and store it in one expression.
    image->sprite(Picture(picture));
    return image;
}

engine::Button* Drawn(engine::Button* button, const char* picture) {
    Drawn(button->image(), picture);
    return button;
}

// Built without a parent or a position, because the grid of the category page lays the buttons out
// in cells of the same kCategory size. Measured around their centres, the picture covers heights
// -50 to 90 and the label -90 to -50, so the two meet without overlapping.
engine::GameObject* BuildCategoryButton() {
    engine::Button* button =
        Drawn(QuorUI::MakeButton("Category", nullptr, QuorUI::At({}, kCategory)), "UI/Panels/Card");
    auto* display = button->gameObject()->AddComponent<DicCategoryDisplay>();
    display->button = button;
    display->picture = QuorUI::MakeImage("Picture", button->transform(), QuorUI::At(kCardPictureAt, kCardPicture));
    display->label = QuorUI::MakeText("Label", button->transform(), QuorUI::At(kCardLabelAt, kCardLabel));
    return button->gameObject();
}

engine::GameObject* BuildTagButton() {
    engine::Button* button = Drawn(QuorUI::MakeButton("Tag", nullptr, QuorUI::At({}, kTag)), "UI/Button");
    auto* tag = button->gameObject()->AddComponent<DicTagButton>();
    tag->button = button;
    // The cast is unchecked: it relies on MakeButton giving the button an Image as its target
    // graphic. BuildCard relies on the same.
    tag->background = static_cast<engine::Image*>(button->targetGraphic());
    tag->label = QuorUI::MakeText("Label", button->transform(), QuorUI::Fill());
    return button->gameObject();
}

// The card's label, picture, background and two rows of three stars.
void BuildCard(DictionaryCardDisplay& display, engine::Button* button) {
    // Used for the cells of the list and for the large card of both word pages, so a change of
    // layout here shows in all of them.
    engine::Transform* root = button->transform();
    display.buttonSet = button;
    display.bgColorImg = Drawn(static_cast<engine::Image*>(button->targetGraphic()), "UI/Panels/Card");
    display.spriteImg = QuorUI::MakeImage("Picture", root, QuorUI::At(kCardPictureAt, kCardPicture));
    display.word_Txt = QuorUI::MakeText("Label", root, QuorUI::At(kCardLabelAt, kCardLabel));
    for (std::size_t i = 0; i < 3; ++i) {
        // Centres the row on the card: i = 0, 1, 2 gives x = -40, 0, 40.
        const engine::Vector2 at{(static_cast<float>(i) - 1.0f) * kStarStep, kStarsY};
        display.starSlot[i] = QuorUI::MakeImage("Star" + std::to_string(i), root, QuorUI::At(at, kStar));
        display.starAni[i] = QuorUI::MakeImage("StarAni" + std::to_string(i), root, QuorUI::At(at, kStar));
        // The animated star has the same place and size as its slot and is made after it, so it
        // covers the slot once shown. It starts hidden, leaving the plain slot visible.
        display.starAni[i]->gameObject()->SetActive(false);
    }
}

// Puts the pool's cell and the card on one object and links them: the list hands an entry to the
// PoolViewController, which passes it to the display through SetupToWord. Without that link the
// cell would keep the entry but show nothing.
engine::GameObject* BuildWordCard() {
    engine::Button* button = QuorUI::MakeButton("WordCard", nullptr, QuorUI::At({}, kCard));
    auto* cell = button->gameObject()->AddComponent<PoolViewController>();
    auto* display = button->gameObject()->AddComponent<DictionaryCardDisplay>();
    BuildCard(*display, button);
    cell->display = display;
    // A template's builder takes no arguments, so the manager cannot be passed in as BuildWordPage
    // does; the card takes the current instance instead.
    display->dicManager = DicManager::Instance();
    return button->gameObject();
}

// Leaves its page active, while the word list and the word page end up inactive, so the categories
// are the page that is on when the scene has been built.
void BuildCategoryPage(DicManager& manager, engine::Transform* canvas) {
    engine::RectTransform* page = QuorUI::MakeRect("CategoryGroup", canvas, QuorUI::At(kCategoryAreaAt, kCategoryArea));
    auto* grid = page->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(kCategory);
    grid->spacing({kCardSpacing, kCardSpacing});
    manager.CategoryGroup = page->gameObject();
    manager.contentCategoryContener = page;
    manager.categoryTemplate = engine::ObjectTemplate::FindOrRegister(kCategoryTemplate, BuildCategoryButton);
}

// Expects pronunciation_center_icon to be loaded already, since the speaking card copies it here.
// The page is switched off as the last step, after its grid, speaking card and provider are in
// place.
void BuildWordsPage(DicManager& manager, engine::Transform* canvas) {
    engine::RectTransform* page = QuorUI::MakeRect("WordsGroup", canvas, QuorUI::Fill());
    manager.WordsGroup = page->gameObject();
    engine::RectTransform* tags = QuorUI::MakeRect("Tags", page, QuorUI::At(kTagRowAt, kTagRow));
    tags->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    manager.contentTagContener = tags;
    manager.tagTemplate = engine::ObjectTemplate::FindOrRegister(kTagTemplate, BuildTagButton);

    engine::RectTransform* view = QuorUI::MakeRect("WordGrid", page, QuorUI::At(kGridAt, kGrid));
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, QuorUI::Fill());
    scroll->viewport(viewport);
    // Anchored along the viewport's top edge with the pivot at top centre: it takes the viewport's
    // full width, and added height extends downwards, so the first row stays at the top.
    engine::RectTransform* content = QuorUI::MakeRect(
        "Content", viewport, {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize(kCard);
    grid->spacing({kCardSpacing, kCardSpacing});
    grid->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->constraintCount(kCardColumns);
    scroll->content(content);
    auto* list = view->gameObject()->AddComponent<DicCardGridController>();
    list->Template = engine::ObjectTemplate::FindOrRegister(kCardTemplate, BuildWordCard);
    // Three rows of five, 15 cells. Two rows fill the view at rest, but when scrolled by 100 the
    // view covers 100 to 560 and touches rows starting at 0, 240 and 480.
    list->ElementsPoolCapacity = kCardColumns * 3;
    list->SpaceElementsPoolCapacity = kCardColumns;
    // The list scrolls vertically, so an element's size is the card's height.
    list->ElementSize = kCard.y;
    // The card into the speaking game on the open category.
    engine::Button* speaking =
        Drawn(QuorUI::MakeButton("SpeakingCard", page, QuorUI::At(kSpeakingCardAt, kSpeakingCard)), "UI/Button");
    auto* card = speaking->gameObject()->AddComponent<DicCategoryDictDisplay>();
    card->button = speaking;
    card->picture = QuorUI::MakeImage("Picture", speaking->transform(), QuorUI::Fill());
    card->picture->sprite(manager.pronunciation_center_icon);
    card->label = QuorUI::MakeText("Label", speaking->transform(), QuorUI::Fill());
    // Hidden until the manager, which gets it as wordSpeaking below, has a use for it.
    speaking->gameObject()->SetActive(false);
    manager.wordSpeaking = card;
    // The provider stands between manager and grid: the manager passes it a category or a group,
    // and it turns that into the entries the grid shows.
    auto* provider = page->gameObject()->AddComponent<PooledDataProviderMain>();
    provider->list = list;
    manager.pooledDataProviderMain = provider;
    page->gameObject()->SetActive(false);
}

// The toggle between the help text and the spelling, under the large card.
DicSpellPanel* BuildSpellPanel(engine::Transform* page) {
    engine::RectTransform* root = QuorUI::MakeRect("SpellPanel", page, QuorUI::At(kSpellPanelAt, kPageButton));
    auto* panel = root->gameObject()->AddComponent<DicSpellPanel>();
    panel->helpBtn = Drawn(QuorUI::MakeButton("Help", root, QuorUI::At({}, kPageButton)), "UI/Icons/help");
    panel->spellBtn =
        Drawn(QuorUI::MakeButton("Spell", root, QuorUI::At(kSpellButtonAt, kPageButton)), "UI/Icons/grid");
    panel->helpTxt = QuorUI::MakeText("HelpText", root, QuorUI::At(kHelpTextAt, kHelpText));
    panel->helpTxt->text("Tap the letters, then say the word");
    // The spell button starts disabled and shrunk to nothing instead of inactive, so its object
    // stays alive while the help button is the one that can be seen and tapped. Code that brings
    // it in has to restore both the scale and interactable.
    panel->spellBtn->interactable(false);
    panel->spellBtn->transform()->localScale(engine::Vector3::zero());
    return panel;
}

// The word page with its large card of kind Card: picture, word, translation,
// play, phonics and close buttons, the speak button, the particles and the
// phonics panel, hidden below the canvas.
template <typename Page, typename Card>
Page* BuildPage(engine::Transform* canvas, Card*& card) {
    // Page has to derive from DicWord and Card from DictionaryCardDisplay, as the assignments
    // below require. The backdrop is made before the page's root, so it lies behind the page but
    // over whatever was put on the canvas earlier; with alpha 0 it does not darken what it covers.
    engine::Image* backdrop = QuorUI::MakeImage("BlockScreenDic", canvas, QuorUI::Fill());
    backdrop->color({0.0f, 0.0f, 0.0f, 0.0f});
    backdrop->gameObject()->SetActive(false);
    engine::RectTransform* root = QuorUI::MakeRect("DicWord", canvas, QuorUI::Fill());
    // The page is both moved to its hidden position and, at the end, deactivated, so showing it
    // takes undoing both.
    root->anchoredPosition(DicWord::kHiddenAt);
    auto* page = root->gameObject()->AddComponent<Page>();
    page->blockScreenDic = backdrop;
    engine::Button* large = QuorUI::MakeButton("LargeCard", root, QuorUI::At(kLargeCardAt, kCard));
    // Handed out through the reference parameter with its concrete type, so that the caller can
    // finish the wiring that differs between the two pages.
    card = large->gameObject()->AddComponent<Card>();
    BuildCard(*card, large);
    // Doubles the card to 400 by 440 with its picture, label and stars, which keeps BuildCard free
    // of a second layout.
    large->transform()->localScale({DictionaryCardDisplay::kRestScale, DictionaryCardDisplay::kRestScale, 1.0f});
    page->dictionaryCardDisplay = card;
    page->orginal = QuorUI::MakeText("Word", root, QuorUI::At(kWordTextAt, kWordText));
    page->tran = QuorUI::MakeText("Translation", root, QuorUI::At(kTranTextAt, kWordText));
    // The handlers below go through the base type, so one set of them serves both kinds of page.
    // They are registered with the page as their owner, because they hold a plain pointer to it.
    DicWord* word = page;
    page->playSoundBtn =
        Drawn(QuorUI::MakeButton("PlaySound", root, QuorUI::At(kPlayAt, kPageButton)), "UI/Icons/speaker");
    page->playSoundBtn->onClick().AddListener(word, [word] { word->PlaySound(); });
    page->btnOpenDicPhonic =
        Drawn(QuorUI::MakeButton("OpenPhonic", root, QuorUI::At(kPhonicAt, kPageButton)), "UI/Icons/book");
    page->btnOpenDicPhonic->onClick().AddListener(word, [word] { word->ShowDicPhonic(); });
    // Starts hidden with its click handler already attached, so showing the object is enough to
    // make it usable.
    page->btnOpenDicPhonic->gameObject()->SetActive(false);
    page->setCloseBtn = Drawn(QuorUI::MakeButton("Close", root, QuorUI::At(kCloseAt, kPageButton)), "UI/Icons/close");
    page->setCloseBtn->onClick().AddListener(word, [word] { word->CloseBtn(); });
    SttButton* speak = SpeakButtonTemplates::MakeSttButton("SpeakButton", root, kSpeakAt);
    page->SpeakButton = speak;
    page->dicSttBtn = static_cast<engine::RectTransform*>(speak->transform());
    page->particleSystem =
        QuorUI::MakeRect("Particles", root, QuorUI::Fill())->gameObject()->AddComponent<engine::ParticleSystem>();
    DicPhonic* phonic = BuildDicPhonic(root);
    // The phonics panel reports back to the page through these three callbacks: animate the
    // picture, tell whether phonics are playing, and stop the animation at the end of a word. What
    // the panel reads, its entrySource, is left to the caller because it depends on the manager.
    phonic->playAnimationSprite = engine::BindTo(word, [word] { word->PlayAnimationSprite(); });
    phonic->setPlayPhonic = engine::BindTo(word, [word](bool playing) { word->IsPlayPhonic(playing); });
    phonic->onEndWord = engine::BindTo(word, [word] { word->StopAnimationSprite(); });
    page->dicPhonic = phonic;
    page->spellPanel = BuildSpellPanel(root);
    root->gameObject()->SetActive(false);
    return page;
}

void BuildWordPage(DicManager& manager, engine::Transform* canvas) {
    DictionaryCardDisplay* card = nullptr;
    auto* page = BuildPage<DicWord>(canvas, card);
    page->dicManager = &manager;
    card->dicManager = &manager;
    // The source outlives this function and may be asked after the manager is gone, so it holds a
    // Ref and answers null in that case.
    engine::Ref<DicManager> browser(&manager);
    page->dicPhonic->entrySource = [browser]() -> const DicPhonicsData* {
        return browser ? browser->dataWordPlayerSelect() : nullptr;
    };
    manager.dicWord = page;
}

} // namespace

// Order matters here. The pictures are loaded before the pages, because BuildWordsPage copies one
// of them, and the word page is built last, so it lies over the other pages and the bar.
void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("DictionaryCanvas", kLayout, 0);
    engine::Transform* root = canvas->transform();
    engine::GameObject* object = engine::GameObject::Create("DicManager");
    // Kept inactive while it is wired, so the manager does not start up with empty fields; the
    // closing SetActive(true) lets it run.
    object->SetActive(false);
    auto* manager = object->AddComponent<DicManager>();
    manager->starSpr = Picture("UI/Icons/star");
    manager->blankStarSpr = Picture("UI/Icons/star-blank");
    manager->starUp = Picture("UI/Icons/star-up");
    manager->pronunciation_center_icon = Picture("UI/Icons/microphone");
    auto* bar = TopicTool::Build(root);
    static_cast<engine::RectTransform*>(bar->transform())->anchoredPosition(kTopicAt);
    manager->topicTool = bar;
    manager->goBack = Drawn(QuorUI::MakeButton("GoBack", root, QuorUI::At(kBackAt, kBack)), "UI/Icons/back");
    engine::Image* field = Drawn(QuorUI::MakeImage("Search", root, QuorUI::At(kSearchAt, kSearch)), "UI/Button");
    auto* search = field->gameObject()->AddComponent<engine::InputField>();
    search->textComponent(QuorUI::MakeText("Text", field->transform(), QuorUI::Fill()));
    manager->input_Search_Btn = search;
    BuildCategoryPage(*manager, root);
    BuildWordsPage(*manager, root);
    BuildWordPage(*manager, root);
    object->SetActive(true);
}

// Adds the word page to a canvas the caller provides and makes no EventSystem, so the scene around
// it needs one for the buttons to react. The manager is already active when it is returned.
DictWordManager* BuildWordManager(engine::Transform* canvas) {
    engine::GameObject* object = engine::GameObject::Create("DictWordManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<DictWordManager>();
    manager->starSpr = Picture("UI/Icons/star");
    manager->blankStarSpr = Picture("UI/Icons/star-blank");
    manager->starUp = Picture("UI/Icons/star-up");
    DictPrefabCardDisplay* card = nullptr;
    auto* page = BuildPage<DictPrefab>(canvas, card);
    page->display = card;
    page->manager = manager;
    page->dicPhonic->isPrefabLearningPath = true;
    engine::Ref<DictWordManager> owner(manager);
    page->dicPhonic->entrySource = [owner]() -> const DicPhonicsData* {
        return owner ? owner->dicPhonicsDataWord() : nullptr;
    };
    // No browser supplies star pictures here, so the card carries its own, in the order
    // StarPicture counts them: earned, empty, rising. The manager's sprites have to be loaded
    // before this line, or the card would copy null pointers.
    card->starPictures = {manager->starSpr, manager->blankStarSpr, manager->starUp};
    manager->dictPrefab = page;
    object->SetActive(true);
    return manager;
}

void BuildDictGame(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("DictGameCanvas", kLayout, 0);
    engine::GameObject* activity = engine::GameObject::Create("ActivityPanel");
    // Created before the word manager, which becomes active inside BuildWordManager, so an
    // activity manager exists by then.
    activity->AddComponent<ActivityManager>();
    BuildWordManager(canvas->transform());
}

// Builds nothing itself: it passes on the address of BuildDictGame, to be called when the scene is
// wanted.
GameModule DictGameModule() {
    return {.name = "DG", .scene = engine::EnumName(SceneName::DictGame), .build = &BuildDictGame, .gameTypes = {"DG"}};
}

} // namespace DictionaryScene
