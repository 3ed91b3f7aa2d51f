/*
 * Builds the picker on the main panel, with its level chooser, its level panel and the popup of a
 * word's phone scores, and links them to each other and to the game. Small builders make cards and
 * rows; those without a parent serve as templates that are cloned later. The entry function makes
 * the picker first, since both level popups keep a pointer to it. It reads the game's play panel
 * and gauge, which the caller must have set, and stores the picker and the phone popup back on the
 * game.
 */
#include "dictionaryscreens/speechlab/SpeakingPickerScene.h"
#include "dictionaryscreens/speechlab/DicPanelOnDisable.h"
#include "dictionaryscreens/speechlab/DicPhonePopup.h"
#include "dictionaryscreens/speechlab/DicPopupPhoneItem.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "dictionaryscreens/speechlab/DictPanelLv.h"
#include "dictionaryscreens/speechlab/DictSettingPopup.h"
#include "dictionaryscreens/speechlab/DictStandardLevel.h"
#include "dictionaryscreens/speechlab/DictTagDisplay.h"
#include "dictionaryscreens/speechlab/DictTagPopup.h"

#include "dictionary/DicScorePercent.h"
#include "dictionary/DictProgressBar.h"

#include "foundation/ui/UiBuild.h"
#include "speechscreens/lab/LabLayouts.h"
#include "speechscreens/lab/SpeechLebHeaderBar.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace SpeakingPickerScene {

namespace {

using DicSpeaking::DicPopupPhoneItem;

constexpr QuorUI::RectLayout kSearch = QuorUI::At({-360.0f, 250.0f}, {360.0f, 60.0f});
constexpr QuorUI::RectLayout kLevelCaption = QuorUI::At({40.0f, 250.0f}, {240.0f, 60.0f});
constexpr QuorUI::RectLayout kModeButton = QuorUI::At({290.0f, 250.0f}, {160.0f, 60.0f});
constexpr QuorUI::RectLayout kFilterButton = QuorUI::At({500.0f, 250.0f}, {160.0f, 60.0f});
// 900 wide and centred at x 0, the list spans -450 to 450, which leaves room for the 600-wide
// cards in it.
constexpr QuorUI::RectLayout kCards = QuorUI::At({0.0f, -20.0f}, {900.0f, 440.0f});
constexpr float kCardSpacing = 12.0f;
constexpr QuorUI::RectLayout kCard = QuorUI::At({0.0f, 0.0f}, {600.0f, 70.0f});
constexpr QuorUI::RectLayout kCardPicture = QuorUI::At({-260.0f, 0.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kRandomRow = QuorUI::At({-480.0f, -300.0f}, {240.0f, 70.0f});
constexpr QuorUI::RectLayout kLevelPanelButton = QuorUI::At({480.0f, -300.0f}, {240.0f, 70.0f});
constexpr QuorUI::RectLayout kPopup = QuorUI::At({0.0f, 0.0f}, {640.0f, 520.0f});
constexpr QuorUI::RectLayout kPopupRows = QuorUI::At({0.0f, 20.0f}, {560.0f, 380.0f});
constexpr QuorUI::RectLayout kPopupClose = QuorUI::At({0.0f, -220.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kLevelRow = QuorUI::At({0.0f, 0.0f}, {520.0f, 90.0f});
constexpr QuorUI::RectLayout kLevelTitle = QuorUI::At({-100.0f, 15.0f}, {260.0f, 40.0f});
constexpr QuorUI::RectLayout kLevelDescription = QuorUI::At({-100.0f, -25.0f}, {260.0f, 30.0f});
constexpr QuorUI::RectLayout kLevelToggle = QuorUI::At({200.0f, 0.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kPanelRow = QuorUI::At({0.0f, 0.0f}, {400.0f, 70.0f});
constexpr QuorUI::RectLayout kTagTitle = QuorUI::At({0.0f, 280.0f}, {500.0f, 50.0f});
constexpr QuorUI::RectLayout kPhonePopup = QuorUI::At({300.0f, 0.0f}, {560.0f, 560.0f});
constexpr QuorUI::RectLayout kPhoneWord = QuorUI::At({0.0f, 240.0f}, {500.0f, 50.0f});
constexpr QuorUI::RectLayout kPhoneMix = QuorUI::At({0.0f, 190.0f}, {500.0f, 40.0f});
constexpr QuorUI::RectLayout kPhoneScores = QuorUI::At({0.0f, 130.0f}, {500.0f, 60.0f});
// Three columns of 160 take 480 of the 500 units that the popup's other texts use.
constexpr float kScoreWidth = 160.0f;
constexpr QuorUI::RectLayout kPhoneRows = QuorUI::At({0.0f, -80.0f}, {500.0f, 340.0f});
constexpr QuorUI::RectLayout kPhoneExit = QuorUI::At({240.0f, 250.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kRowText = QuorUI::At({-150.0f, 0.0f}, {180.0f, 50.0f});
constexpr QuorUI::RectLayout kRowPercent = QuorUI::At({150.0f, 0.0f}, {120.0f, 50.0f});
constexpr QuorUI::RectLayout kRowPicture = QuorUI::At({-230.0f, 0.0f}, {40.0f, 40.0f});
constexpr QuorUI::RectLayout kRowBar = QuorUI::At({20.0f, -22.0f}, {200.0f, 8.0f});
// As wide as kPhoneRows, so a phone row fills its list from edge to edge.
constexpr QuorUI::RectLayout kRowWhole = QuorUI::At({0.0f, 0.0f}, {500.0f, 60.0f});
constexpr const char* kCardTemplate = "SpeechLab/PickerCard";
constexpr const char* kLevelRowTemplate = "SpeechLab/LevelRow";
constexpr const char* kPhoneRowTemplate = "SpeechLab/PhoneRow";

// The picker's buttons and its search field are drawn as the rounded button.
engine::Image* Rounded(engine::Image* image) {
    // Returns the image it was given, so the call can wrap the making of an image in one
    // expression.
    image->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    return image;
}

engine::Button* RoundedButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at) {
    engine::Button* button = QuorUI::MakeButton(name, parent, at);
    // The button's own image is restyled, so the shape that is drawn is also the area that is
    // pressed.
    Rounded(button->GetComponent<engine::Image>());
    return button;
}

// The template of a picker card. The card's root is its button, so a press anywhere on it selects.
engine::GameObject* Card() {
    engine::Button* card = RoundedButton("Card", nullptr, kCard);
    auto* display = card->gameObject()->AddComponent<DicSpeaking::DictTagDisplay>();
    display->selectBtn = card;
    display->name_txt = QuorUI::MakeText("Name", card->transform(), QuorUI::Fill());
    display->name_txt->alignment(engine::TextAnchor::MiddleCenter);
    display->spriteImg = QuorUI::MakeImage("Picture", card->transform(), kCardPicture);
    // Starts hidden, so a card given just a name shows no blank square beside it.
    display->spriteImg->gameObject()->SetActive(false);
    return card->gameObject();
}

// The template of a level row. The toggle sits on a box of its own and not on the whole row, so a
// press on the title or the description does not switch it.
engine::GameObject* LevelRow() {
    engine::Image* panel = QuorUI::MakeImage("LevelRow", nullptr, kLevelRow);
    auto* row = panel->gameObject()->AddComponent<DicSpeaking::DictStandardLevel>();
    row->panelImage = panel;
    row->levelTitle = QuorUI::MakeText("Title", panel->transform(), kLevelTitle);
    row->description = QuorUI::MakeText("Description", panel->transform(), kLevelDescription);
    engine::Image* box = QuorUI::MakeImage("Toggle", panel->transform(), kLevelToggle);
    row->toggle = box->gameObject()->AddComponent<engine::Toggle>();
    return panel->gameObject();
}

// A row of text, percent, picture and bar; a button over it when `pressable`.
DicPopupPhoneItem* Row(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at,
                       bool pressable) {
    engine::RectTransform* root = nullptr;
    engine::Button* button = nullptr;
    // Both branches end with a root for the component. With a button, the root is the button's own
    // rectangle, so the whole row is pressed.
    if (pressable) {
        button = RoundedButton(name, parent, at);
        root = button->rectTransform();
    } else {
        root = QuorUI::MakeRect(name, parent, at);
    }
    auto* item = root->gameObject()->AddComponent<DicPopupPhoneItem>();
    // Null for a plain row, so code that uses itemBtn has to allow for that.
    item->itemBtn = button;
    // On a button the text takes the full width; in a plain row it keeps to the left, leaving
    // space for the parts PhoneRow adds.
    item->txtPhone = QuorUI::MakeText("Text", root, pressable ? QuorUI::Fill() : kRowText);
    return item;
}

// The template of one phone's line: a plain row completed with percent, picture and bar. The
// picture is hidden and the bar empty until the clone is filled in.
engine::GameObject* PhoneRow() {
    DicPopupPhoneItem* item = Row("PhoneRow", nullptr, kRowWhole, false);
    item->txtPercentInt = QuorUI::MakeText("Percent", item->transform(), kRowPercent);
    item->img = QuorUI::MakeImage("Picture", item->transform(), kRowPicture);
    item->img->gameObject()->SetActive(false);
    engine::Image* fill = QuorUI::MakeImage("Bar", item->transform(), kRowBar);
    // The type is set before the amount, because the amount matters only to a filled image.
    fill->type(engine::Image::Type::Filled);
    fill->fillAmount(0.0f);
    auto* bar = fill->gameObject()->AddComponent<DictProgressBar>();
    bar->fillImage = fill;
    item->dicBar = bar;
    return item->gameObject();
}

// A popup over the picker with its rows and a close button, hidden.
engine::RectTransform* Popup(const std::string& name, engine::Transform* parent, engine::Button** close,
                             engine::RectTransform** rows) {
    // The panel is still active on return. The caller adds its own component and then hides it,
    // and gets the rows and the close button through the two pointers, which must not be null.
    engine::Image* panel = QuorUI::MakeImage(name, parent, kPopup);
    *rows = LabLayouts::Rows("Rows", panel->transform(), kPopupRows, kCardSpacing);
    *close = RoundedButton("CloseButton", panel->transform(), kPopupClose);
    return panel->rectTransform();
}

// Builds the level chooser and links it both ways: the chooser keeps the picker whose level it
// changes, and the picker keeps the chooser it opens.
void BuildLevelChooser(DicSpeaking::DictTagPopup& picker, engine::Transform* mainPanel) {
    engine::Button* close = nullptr;
    engine::RectTransform* rows = nullptr;
    engine::RectTransform* panel = Popup("DictSettingPopup", mainPanel, &close, &rows);
    auto* chooser = panel->gameObject()->AddComponent<DicSpeaking::DictSettingPopup>();
    // Hidden before the fields are set, so what runs at the first showing finds them filled.
    panel->gameObject()->SetActive(false);
    chooser->closeButton = close;
    chooser->dictTagPopup = &picker;
    chooser->levelParent = rows;
    chooser->dictStandardLevel = engine::ObjectTemplate::FindOrRegister(kLevelRowTemplate, LevelRow);
    // The group sits on the parent of the rows. Toggles that join it exclude one another, so one
    // level is chosen at a time.
    chooser->toggleGroup = rows->gameObject()->AddComponent<engine::ToggleGroup>();
    picker.filterPopup = chooser;
    picker.filterBtn = RoundedButton("FilterButton", mainPanel, kFilterButton);
}

// Builds the panel with the easy row and the category rows, and the button that opens it. Unlike
// the chooser, its open and close presses are wired here.
void BuildLevelPanel(DicSpeaking::DictTagPopup& picker, engine::Transform* mainPanel) {
    engine::Button* close = nullptr;
    engine::RectTransform* rows = nullptr;
    engine::RectTransform* panel = Popup("DictPanelLv", mainPanel, &close, &rows);
    auto* levels = panel->gameObject()->AddComponent<DicSpeaking::DictPanelLv>();
    panel->gameObject()->SetActive(false);
    levels->easyBtn = Row("EasyRow", rows, kPanelRow, true);
    // One row for each entry of randomTag, in the same order, so row i belongs to entry i.
    for (std::size_t i = 0; i < levels->randomTag.size(); ++i)
        levels->btnItem.emplace_back(Row("CategoryRow" + std::to_string(i), rows, kPanelRow, true));
    // The listener keeps a plain pointer. The button is a child of the panel that carries the
    // component, so they are destroyed together.
    close->onClick().AddListener([levels] { levels->ClosePanelLv(); });
    engine::Button* open = RoundedButton("LevelPanelButton", mainPanel, kLevelPanelButton);
    open->onClick().AddListener([levels] { levels->InitLvPanel(); });
    // Needs at least two entries in randomTag, since rows 0 and 1 are read without a check. The
    // list is written out by hand, so a further category row has to be added here to get the
    // picker.
    for (DicPopupPhoneItem* row : {levels->easyBtn.get(), levels->btnItem[0].get(), levels->btnItem[1].get()})
        row->dicTagPopup = &picker;
}

// Builds the popup on the canvas and not on the picker's panel, so it can be shown during play
// while the picker is hidden.
void BuildPhonePopup(DicSpeaking::DicVovodeGame& game, engine::Transform* canvas) {
    auto* popup = QuorUI::MakeWith<DicSpeaking::DicPhonePopup>("DicPhonePopup", canvas, kPhonePopup);
    popup->gameObject()->AddComponent<engine::Image>();
    popup->gameObject()->AddComponent<DicSpeaking::DicPanelOnDisable>();
    engine::Transform* at = popup->transform();
    popup->dicGamify = &game;
    popup->wordTxt = QuorUI::MakeText("Word", at, kPhoneWord);
    popup->wordMixPhoneTxt = QuorUI::MakeText("MixPhone", at, kPhoneMix);
    // The twins sit under the first texts, as their shadows.
    popup->wordCopyTxt = QuorUI::MakeText("WordCopy", at, kPhoneWord);
    popup->wordCopyMixPhoneTxt = QuorUI::MakeText("MixPhoneCopy", at, kPhoneMix);
    // Copies the shared score strip, then changes just x and width; height and y stay common.
    // Columns -1, 0 and 1 give x = -160, 0 and 160, so the first score spans -240 to -80 and they
    // touch without overlapping.
    const auto score = [at](const std::string& name, float column) {
        QuorUI::RectLayout place = kPhoneScores;
        place.position.x = column * kScoreWidth;
        place.size.x = kScoreWidth;
        return QuorUI::MakeText(name, at, place);
    };
    popup->fluencyScoreTxt = score("Fluency", -1.0f);
    popup->pronScoreTxt = score("Pronscore", 0.0f);
    popup->completenessScoreTxt = score("Complete", 1.0f);
    popup->panelContent = LabLayouts::Rows("Rows", at, kPhoneRows, kCardSpacing);
    // The row's builder runs through the template, so the popup starts with an empty list.
    popup->phoneItem = engine::ObjectTemplate::FindOrRegister(kPhoneRowTemplate, PhoneRow);
    popup->exitBtn = QuorUI::MakeButton("ExitButton", at, kPhoneExit);
    // The gauge is optional. Without it the popup is still built, but has no gauge to refer to and
    // no button that opens it from here.
    if (game.scorePercent) {
        popup->percent = game.scorePercent;
        popup->percentPanelRect = game.scorePercent->GetComponent<engine::RectTransform>();
        // The word's gauge opens the details of its groups.
        engine::Button* open = QuorUI::MakeButton("PhonemeButton", game.scorePercent->transform(), QuorUI::Fill());
        open->onClick().AddListener([popup] { popup->SetupPopupPhone(); });
    }
    // Hidden once the fields are set, so the screen opens without it.
    popup->gameObject()->SetActive(false);
    game.dicPhonePopup = popup;
}

} // namespace

// The entry point. The game must already carry its play panel and gauge; the canvas is the parent
// for what has to outlast the hiding of the main panel.
void Build(DicSpeaking::DicVovodeGame& game, engine::Transform* mainPanel, engine::Transform* canvas) {
    // The picker is a component of the main panel itself, so showing or hiding that panel does the
    // same to the picker.
    auto* picker = mainPanel->gameObject()->AddComponent<DicSpeaking::DictTagPopup>();
    picker->tagContent = LabLayouts::Rows("Tags", mainPanel, kCards, kCardSpacing);
    picker->tagCard = engine::ObjectTemplate::FindOrRegister(kCardTemplate, Card);
    // The rounded image is the field's background and the object that carries the input.
    engine::Image* field = Rounded(QuorUI::MakeImage("Search", mainPanel, kSearch));
    auto* search = field->gameObject()->AddComponent<engine::InputField>();
    search->textComponent(QuorUI::MakeText("Text", field->transform(), QuorUI::Fill()));
    picker->searchField = search;
    picker->showLevelText = QuorUI::MakeText("LevelCaption", mainPanel, kLevelCaption);
    picker->modeBtn = RoundedButton("ModeButton", mainPanel, kModeButton);
    // The random-word button is a pressable row and not a bare button, so it can carry the picker
    // and the tag title like the other rows.
    picker->dictRandom = Row("RandomWordButton", mainPanel, kRandomRow, true);
    picker->dictRandom->SetBtnGoTo();
    picker->dictRandom->dicTagPopup = picker;
    // The tag title lies on the play panel, yet the picker and the random row hold it, so a choice
    // made here can set the heading seen in play. Without a play panel both keep a null gamePanel.
    if (game.gamePlayPanel) {
        engine::Text* title = QuorUI::MakeText("TagTitle", game.gamePlayPanel->transform(), kTagTitle);
        auto* tagTitle = title->gameObject()->AddComponent<SpeechLeb::SpeechLebGamePanel>();
        tagTitle->tagText = title;
        picker->gamePanel = tagTitle;
        picker->dictRandom->gamePanel = tagTitle;
    }
    // The two level builders take the picker by reference and store its address, so it has to
    // exist by now.
    BuildLevelChooser(*picker, mainPanel);
    BuildLevelPanel(*picker, mainPanel);
    BuildPhonePopup(game, canvas);
    // Hands the picker to the game, which is still inactive when the speaking game's builder calls
    // this, so the game starts with it set.
    game.dictTagPopup = picker;
}

} // namespace SpeakingPickerScene
