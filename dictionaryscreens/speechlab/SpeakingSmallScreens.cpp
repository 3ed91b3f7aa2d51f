/*
 * Creates the objects of these screens in code and ties them to the game with callbacks, so after
 * Build the work is done by button presses and game events. OnWordPicture brings each word's
 * picture to the camera view and to the deck, while OnStageChange shows and hides the camera and
 * deck buttons. The deck's pictures sit in one map shared by three callbacks: filled as words are
 * shown, read when the deck opens and emptied on the return to Stage::Main. The category and deck
 * pages start inactive, and the buttons that open them are placed outside them so they can be
 * pressed while the page is hidden.
 */
#include "dictionaryscreens/speechlab/SpeakingSmallScreens.h"
#include "dictionaryscreens/speechlab/DicArCamera.h"
#include "dictionaryscreens/speechlab/DicSpeakingCategory.h"
#include "dictionaryscreens/speechlab/DicSpkCard.h"
#include "dictionaryscreens/speechlab/DicSpkPhonic.h"
#include "dictionaryscreens/speechlab/DicVideoPopup.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "dictionaryscreens/speechlab/DictSoundManager.h"
#include "dictionaryscreens/speechlab/PhonicResultPanel.h"

#include "foundation/ui/UiBuild.h"
#include "foundation/utility/ConvertExtensions.h"
#include "speechscreens/lab/LabLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"

namespace SpeakingSmallScreens {

namespace {

using DicSpeaking::DicArCamera;
using DicSpeaking::DicSpeakingCategory;
using DicSpeaking::DicSpkCard;
using DicSpeaking::DicSpkPhonic;
using DicSpeaking::DictSoundManager;
using DicSpeaking::DicVideoPopup;
using DicSpeaking::DicVovodeGame;
using DicSpeaking::PhonicResultCard;
using DicSpeaking::PhonicResultPanel;
using Stage = ::DicVovodeGame::StageDictGame;
// The pictures shown with the words of the list under way, by stored word.
using WordPictures = engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>;

constexpr QuorUI::RectLayout kVideoPopup = QuorUI::At({0.0f, 0.0f}, {720.0f, 480.0f});
constexpr QuorUI::RectLayout kVideoClose = QuorUI::At({320.0f, 200.0f}, {70.0f, 70.0f});
constexpr QuorUI::RectLayout kVideoPlay = QuorUI::At({0.0f, -190.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kCameraButton = QuorUI::At({560.0f, 110.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kCameraView = QuorUI::At({380.0f, 80.0f}, {240.0f, 180.0f});
constexpr QuorUI::RectLayout kCameraWord = QuorUI::At({380.0f, -60.0f}, {120.0f, 90.0f});
// Between the random word and level buttons, clear of the shared back buttons in the top corner.
constexpr QuorUI::RectLayout kCategoryButton = QuorUI::At({0.0f, -300.0f}, {180.0f, 60.0f});
constexpr QuorUI::RectLayout kCategoryRows = QuorUI::At({0.0f, -20.0f}, {900.0f, 560.0f});
constexpr QuorUI::RectLayout kCategoryCard = QuorUI::At({0.0f, 0.0f}, {600.0f, 80.0f});
constexpr QuorUI::RectLayout kCategoryPicture = QuorUI::At({-250.0f, 0.0f}, {70.0f, 70.0f});
constexpr QuorUI::RectLayout kCategoryLabel = QuorUI::At({40.0f, 0.0f}, {480.0f, 70.0f});
constexpr QuorUI::RectLayout kDeckRows = QuorUI::At({0.0f, -20.0f}, {700.0f, 560.0f});
// Two cards fill a row: 300 + 20 + 300 = 620 of the 640 width, with kCardSpacing between them. A
// wider card or gap has to be matched here and in kDeckRows.
constexpr QuorUI::RectLayout kDeckRow = QuorUI::At({0.0f, 0.0f}, {640.0f, 200.0f});
constexpr QuorUI::RectLayout kDeckCard = QuorUI::At({0.0f, 0.0f}, {300.0f, 200.0f});
constexpr QuorUI::RectLayout kDeckPicture = QuorUI::At({0.0f, 20.0f}, {200.0f, 140.0f});
constexpr QuorUI::RectLayout kDeckWord = QuorUI::At({0.0f, -80.0f}, {280.0f, 40.0f});
constexpr QuorUI::RectLayout kDeckBack = QuorUI::At({-560.0f, 320.0f}, {120.0f, 70.0f});
constexpr QuorUI::RectLayout kDeckOpen = QuorUI::At({560.0f, -320.0f}, {160.0f, 70.0f});
constexpr float kRowSpacing = 12.0f;
constexpr float kCardSpacing = 20.0f;
constexpr int kIconSize = 2;
constexpr const char* kMusic = "Sounds/BGM/bgm_play";
// These three names are the keys under which the templates are found or registered, so each must
// stay paired with its own builder function.
constexpr const char* kCategoryCardTemplate = "SpeechLab/SpeakingCategoryCard";
constexpr const char* kDeckRowTemplate = "SpeechLab/DeckResultRow";
constexpr const char* kDeckCardTemplate = "SpeechLab/DeckResultCard";

// A plain icon: each call gives a picture of its own, so the icons tell apart.
std::shared_ptr<engine::Sprite> Icon() {
    return ConvertExtensions::ToSprite(std::make_shared<engine::Texture2D>(kIconSize, kIconSize));
}

// The panel is made inactive before the popup and the player are added, so both join an object
// that is already off. A null phonic is accepted: the popup is still built, but no phonic refers
// to it.
void BuildVideoPopup(engine::Transform* canvas, DicSpkPhonic* phonic) {
    engine::Image* panel = QuorUI::MakeImage("DicVideoPopup", canvas, kVideoPopup);
    panel->gameObject()->SetActive(false);
    auto* popup = panel->gameObject()->AddComponent<DicVideoPopup>();
    auto* player = panel->gameObject()->AddComponent<engine::VideoPlayer>();
    player->playOnAwake(false);
    player->source(engine::VideoSource::Url);
    popup->videoPlayer = player;
    popup->closeBtn = QuorUI::MakeButton("CloseButton", panel->transform(), kVideoClose);
    engine::Button* play = QuorUI::MakeButton("PlayButton", panel->transform(), kVideoPlay);
    popup->playBtn = play;
    // The popup is given the play button's own image, so the play and pause icons belong to the
    // button itself and not to a separate picture.
    popup->videoImg = play->GetComponent<engine::Image>();
    popup->playImg = Icon();
    popup->pauseImg = Icon();
    if (phonic) phonic->videoPopup = popup;
}

// The camera button and view beside the word: offered while a word is on show, closed with the list.
void BuildCamera(engine::Transform* gamePlay, DicVovodeGame& game) {
    engine::Button* button = QuorUI::MakeButton("CameraButton", gamePlay, kCameraButton);
    // The component sits on the button's own object, while the view and the word picture are its
    // siblings under gamePlay. Hiding the button therefore does not hide those two by itself.
    auto* camera = button->gameObject()->AddComponent<DicArCamera>();
    camera->faceBtn = button;
    camera->faceImg = button->GetComponent<engine::Image>();
    camera->openImg = Icon();
    camera->closeImg = Icon();
    camera->videoRawRect = QuorUI::MakeWith<engine::RawImage>("CameraView", gamePlay, kCameraView);
    camera->currentWordImage = QuorUI::MakeImage("CameraWord", gamePlay, kCameraWord);
    // One button serves both ways: while isOn is set a press goes to OnOffCamera, otherwise it
    // goes to InitData.
    button->onClick().AddListener([camera] {
        if (camera->isOn) camera->OnOffCamera();
        else camera->InitData();
    });
    // The word's picture beside the camera view is the one shown with the word.
    game.OnWordPicture.Add(camera, [camera](const std::string&, std::shared_ptr<engine::Sprite> picture) {
        camera->SetWordSprite(std::move(picture));
    });
    // The stage listener is added without an owner, unlike the picture listener above, so it holds
    // a Ref and tests it before touching the camera.
    const engine::Ref<DicArCamera> shown(camera);
    game.OnStageChange.Add([shown](Stage stage) {
        if (!shown) return;
        // Only two stages matter here. PlayGame brings the button up and Main takes it away after
        // the camera has been dealt with; at EndGame, for example, the button stays as it was.
        if (stage == Stage::PlayGame) shown->faceBtn->gameObject()->SetActive(true);
        if (stage != Stage::Main) return;
        shown->OnOffCamera();
        shown->DisposeWebCam();
        shown->faceBtn->gameObject()->SetActive(false);
    });
}

// Built with no parent because it is a template and not a card on show. The card component keeps
// pointers to its button, picture and label, so code that fills a card need not search for them by
// name.
engine::GameObject* CategoryCard() {
    engine::Button* button = QuorUI::MakeButton("CategoryCard", nullptr, kCategoryCard);
    auto* card = button->gameObject()->AddComponent<DicSpkCard>();
    card->button = button;
    card->picture = QuorUI::MakeImage("Picture", button->transform(), kCategoryPicture);
    card->label = QuorUI::MakeText("Name", button->transform(), kCategoryLabel);
    return button->gameObject();
}

// The category list, opened from the picker; it asks for the categories when first opened.
void BuildCategories(engine::Transform* canvas, engine::Transform* mainPanel) {
    engine::RectTransform* page = QuorUI::MakeRect("DicSpeakingCategory", canvas, QuorUI::Fill());
    page->gameObject()->SetActive(false);
    auto* list = page->gameObject()->AddComponent<DicSpeakingCategory>();
    list->contentCategoryContener = LabLayouts::Rows("Categories", page, kCategoryRows, kRowSpacing);
    list->categoryCard = engine::ObjectTemplate::FindOrRegister(kCategoryCardTemplate, CategoryCard);
    // The opening button belongs to the main panel and the page to the canvas, so the click
    // handler holds a Ref and does nothing if the page is gone.
    const engine::Ref<DicSpeakingCategory> opened(list);
    engine::Button* categories = QuorUI::MakeButton("CategoryButton", mainPanel, kCategoryButton);
    // The cast is unchecked: it relies on MakeButton giving the button an Image as its target
    // graphic.
    static_cast<engine::Image*>(categories->targetGraphic())
        ->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    categories->onClick().AddListener([opened] {
        if (!opened) return;
        opened->PlayEffectClick();
        opened->gameObject()->SetActive(true);
        opened->ShowUniversalBack();
    });
}

// The template row is empty and fixes only the gap between cards; the cards come from the separate
// DeckCard template.
engine::GameObject* DeckRow() {
    auto* row = QuorUI::MakeWith<engine::HorizontalLayoutGroup>("CardRow", nullptr, kDeckRow);
    row->spacing(kCardSpacing);
    return row->gameObject();
}

engine::GameObject* DeckCard() {
    engine::RectTransform* root = QuorUI::MakeRect("Card", nullptr, kDeckCard);
    auto* card = root->gameObject()->AddComponent<PhonicResultCard>();
    card->image = QuorUI::MakeImage("Picture", root, kDeckPicture);
    card->wordText = QuorUI::MakeText("Word", root, kDeckWord);
    return root->gameObject();
}

// The finished list as a deck: each word as shown, with the picture it was shown with.
Deck FinishedDeck(const DicVovodeGame& game, const WordPictures& pictures) {
    Deck deck;
    // There is no count to loop to: the first index for which the game gives null ends the list.
    // With words at 0, 1 and 2 and null at 3, the deck gets three cards in list order.
    for (int i = 0; const DicPhonicsData* word = game.GetDicPhonicsData(i); ++i) {
        WordCard& card = deck.cards.emplace_back();
        card.text = DicVovodeGame::DisplayWord(word->word);
        // The lookup uses the stored word, not the display form put on the card, because
        // OnWordPicture files the pictures under the stored word. Looking up card.text would miss
        // wherever the two forms differ.
        const auto picture = pictures.find(word->word);
        // A word that has no entry still gets its card, with img left at its default.
        if (picture != pictures.end()) card.img = picture->second;
    }
    return deck;
}

// The finished-deck panel, opened from the end of a list by the deck button over the result
// popup: the list's words two to a row with their pictures.
void BuildDeckPanel(engine::Transform* canvas, DicVovodeGame& game) {
    engine::Button* open = QuorUI::MakeButton("DeckButton", canvas, kDeckOpen);
    open->gameObject()->SetActive(false);
    engine::Image* page = QuorUI::MakeImage("PhonicResultPanel", canvas, QuorUI::Fill());
    page->gameObject()->SetActive(false);
    auto* panel = page->gameObject()->AddComponent<PhonicResultPanel>();
    panel->Container = LabLayouts::Rows("Rows", page->transform(), kDeckRows, kRowSpacing);
    panel->cardGroup = engine::ObjectTemplate::FindOrRegister(kDeckRowTemplate, DeckRow);
    panel->cardModel = engine::ObjectTemplate::FindOrRegister(kDeckCardTemplate, DeckCard);
    panel->backBTN = QuorUI::MakeButton("BackButton", page->transform(), kDeckBack);

    // The map is shared by the listeners below, which keep it alive after this function returns.
    auto pictures = std::make_shared<WordPictures>();
    game.OnWordPicture.Add(panel, [pictures](const std::string& word, std::shared_ptr<engine::Sprite> picture) {
        // If a word is shown twice, the later picture replaces the earlier one, so the map holds
        // one entry per word.
        pictures->insert_or_assign(word, std::move(picture));
    });
    const engine::Ref<DicVovodeGame> played(&game);
    open->onClick().AddListener([panel, played, pictures] {
        // The deck is put together at the moment of the press, from the game's current list and
        // the pictures gathered so far. If the game is gone, the press does nothing.
        if (played) panel->ShowResutPanel(FinishedDeck(*played, *pictures));
    });
    game.OnStageChange.Add(open, [open, pictures](Stage stage) {
        // Every stage change sets the button, so any stage other than EndGame hides it again.
        open->gameObject()->SetActive(stage == Stage::EndGame);
        // The pictures have to last through EndGame, where the deck reads them, so they are
        // dropped only at Main, before another list gathers its own.
        if (stage == Stage::Main) pictures->clear();
    });
}

} // namespace

// The game's dicSpkPhonic is read once here, so it must be set before this call; otherwise the
// video popup is left unconnected to it.
void Build(engine::Transform* canvas, engine::Transform* mainPanel, engine::Transform* gamePlay, DicVovodeGame& game) {
    // The music object is created on its own and not under the canvas, so hiding a screen does not
    // switch it off.
    auto* music = engine::GameObject::Create("DictSoundManager")->AddComponent<DictSoundManager>();
    music->bgmSound = engine::Resources::Load<engine::AudioClip>(kMusic);
    BuildVideoPopup(canvas, game.dicSpkPhonic.get());
    BuildCamera(gamePlay, game);
    BuildCategories(canvas, mainPanel);
    BuildDeckPanel(canvas, game);
}

} // namespace SpeakingSmallScreens
