/*
 * Builds the speech lab's share of the speaking game's screen: the background, the slots that
 * panels slide between, the result of one word and the popup for a whole set. Each function adds
 * its objects under the given canvas; the two result views get the references they work through
 * and are returned switched off, to be started by their own setup calls. The ground has to be
 * built first to lie under the rest. The rows inside both views come from templates in
 * SpeechLabTemplate.
 */
#include "speechscreens/lab/SpeakingScreens.h"
#include "speechscreens/lab/LabLayouts.h"
#include "speechscreens/lab/SpeechLabResultWord.h"
#include "speechscreens/lab/SpeechLabTemplate.h"
#include "speechscreens/lab/SpeechLebResultPanel.h"

#include "dictionary/DicScorePercent.h"

#include "foundation/ui/ControlAnimationPanel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace SpeakingScreens {

namespace {

// Slide positions (anchored x) on the app's 1280 x 720 layout.
constexpr float kInX = 1600.0f;
// Two 600-wide panels stand side by side at the outer slots: at -320 the left one covers -620 to
// -20 and at 320 the right one covers 20 to 620, which leaves 40 between them and 20 to each edge
// of the 1280 layout. A wider kPanel needs these moved too.
constexpr float kMiddleX = 0.0f;
constexpr float kMidLeftX = -320.0f;
constexpr float kMidRightX = 320.0f;
constexpr engine::Vector2 kMarker{10.0f, 10.0f};
// The word result's two panels and their parts.
constexpr QuorUI::RectLayout kPanel = QuorUI::At({0.0f, 0.0f}, {600.0f, 600.0f});
// Offsets are from the centre of the parent, so 220 in a 600-high panel is near the top. kScore is
// relative to the gauge, not to the panel.
constexpr QuorUI::RectLayout kWord = QuorUI::At({0.0f, 220.0f}, {560.0f, 80.0f});
constexpr QuorUI::RectLayout kPhonicLine = QuorUI::At({0.0f, 140.0f}, {560.0f, 60.0f});
constexpr QuorUI::RectLayout kGauge = QuorUI::At({0.0f, 58.0f}, {220.0f, 220.0f});
constexpr QuorUI::RectLayout kScore = QuorUI::At({0.0f, 0.0f}, {200.0f, 80.0f});
constexpr QuorUI::RectLayout kCoins = QuorUI::At({0.0f, -160.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kReward = QuorUI::At({-120.0f, -160.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kRepeat = QuorUI::At({0.0f, -240.0f}, {200.0f, 70.0f});
constexpr QuorUI::RectLayout kRows = QuorUI::At({0.0f, -60.0f}, {560.0f, 400.0f});
constexpr float kRowSpacing = 8.0f;
// The result popup and its parts.
constexpr QuorUI::RectLayout kPopupPanel = QuorUI::At({0.0f, 0.0f}, {1100.0f, 640.0f});
constexpr QuorUI::RectLayout kTopic = QuorUI::At({0.0f, 270.0f}, {600.0f, 70.0f});
constexpr QuorUI::RectLayout kAverageGauge = QuorUI::At({-360.0f, 100.0f}, {300.0f, 40.0f});
constexpr QuorUI::RectLayout kAverage = QuorUI::At({-360.0f, 30.0f}, {200.0f, 70.0f});
constexpr QuorUI::RectLayout kEarnCoin = QuorUI::At({-360.0f, -60.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kWordRows = QuorUI::At({200.0f, 0.0f}, {640.0f, 460.0f});
// The three buttons below take their offsets from this strip, so a y of 0 there is -260 in the
// popup. At 240 wide and 300 apart they leave gaps of 60.
constexpr QuorUI::RectLayout kButtons = QuorUI::At({0.0f, -260.0f}, {1000.0f, 100.0f});
constexpr QuorUI::RectLayout kReplay = QuorUI::At({-300.0f, 0.0f}, {240.0f, 90.0f});
constexpr QuorUI::RectLayout kContinue = QuorUI::At({0.0f, 0.0f}, {240.0f, 90.0f});
constexpr QuorUI::RectLayout kTagDictionary = QuorUI::At({300.0f, 0.0f}, {240.0f, 90.0f});

// A marker carries no graphic; x is what sets one apart from another, with y at 0 throughout.
engine::RectTransform* Marker(const char* name, engine::Transform* parent, float x) {
    engine::RectTransform* marker = QuorUI::MakeRect(name, parent, kMarker);
    marker->anchoredPosition({x, 0.0f});
    return marker;
}

// A word and its coloured phoneme line, the line in a holder the view shows or hides.
void WordAndLine(engine::Transform* panel, engine::Ref<engine::Text>& word, engine::Ref<engine::Text>& line) {
    word = QuorUI::MakeText("Word", panel, kWord);
    // SpeechLabResultWord::Build switches the direct parent of the line on or off. Without a
    // holder of its own that parent would be the panel, and hiding the line would hide the whole
    // panel.
    engine::RectTransform* holder = QuorUI::MakeRect("PhonicLine", panel, kPhonicLine);
    line = QuorUI::MakeText("Line", holder, QuorUI::Fill());
}

} // namespace

void MakeGround(engine::Transform* canvas) {
    engine::Image* ground = QuorUI::MakeImage("Background", canvas, QuorUI::Fill());
    ground->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/SpeechLab"));
    // A full-canvas image would otherwise be a target for touches that no panel above it takes.
    ground->raycastTarget(false);
}

void MakeSlideMarkers(engine::Transform* canvas) {
    engine::RectTransform* root = QuorUI::MakeRect("SlideMarkers", canvas, QuorUI::Fill());
    // The slides of SpeechLabFilter and SpeechLabResultWord go through
    // ControlAnimationPanel::Instance(), so the markers have to exist before either one moves a
    // panel.
    auto* slides = root->gameObject()->AddComponent<ControlAnimationPanel>();
    slides->inPos = Marker("In", root, kInX);
    slides->middlePos = Marker("Middle", root, kMiddleX);
    slides->midLeftPos = Marker("MiddleLeft", root, kMidLeftX);
    slides->midRightPos = Marker("MiddleRight", root, kMidRightX);
}

SpeechLabResultWord* MakeResultWord(engine::Transform* canvas) {
    engine::RectTransform* root = QuorUI::MakeRect("SpeechLabResultWord", canvas, QuorUI::Fill());
    auto* view = root->gameObject()->AddComponent<SpeechLabResultWord>();
    engine::RectTransform* left = QuorUI::MakeRect("LeftPanel", root, kPanel);
    left->gameObject()->AddComponent<engine::Image>();
    view->leftPanel = left;
    WordAndLine(left, view->wordTextL, view->phonicTxtL);
    engine::Image* gauge = QuorUI::MakeImage("Gauge", left, kGauge);
    gauge->type(engine::Image::Type::Filled);
    gauge->fillMethod(engine::Image::FillMethod::Radial360);
    gauge->fillAmount(0.0f);
    view->piScoreImg = gauge;
    view->piTransform = gauge->GetComponent<engine::RectTransform>();
    // The text is a child of the gauge so that it moves and grows with it: Build shifts the gauge
    // and may scale it by 1.4, which turns 220 into 308.
    view->scoreTxt = QuorUI::MakeText("Score", gauge->transform(), kScore);
    view->startAnim = left->gameObject()->AddComponent<engine::Animator>();
    view->coinText = QuorUI::MakeText("Coins", left, kCoins);
    view->rewardObject = QuorUI::MakeImage("Reward", left, kReward)->gameObject();
    view->repeatSpeakBtnEng = QuorUI::MakeButton("RepeatSpeak", left, kRepeat);

    engine::RectTransform* right = QuorUI::MakeRect("RightPanel", root, kPanel);
    right->gameObject()->AddComponent<engine::Image>();
    view->rightPanel = right;
    WordAndLine(right, view->wordTextR, view->phonicTxtR);
    view->itemParent = LabLayouts::Rows("Rows", right, kRows, kRowSpacing);
    view->itempf = SpeechLabTemplate::PhonicRow();
    // Switched off last, once the references are set; Build switches the root on again after the
    // upload.
    root->gameObject()->SetActive(false);
    return view;
}

SpeechLeb::SpeechLebResultPanel* MakeResultPopup(engine::Transform* canvas) {
    engine::RectTransform* root = QuorUI::MakeRect("SpeechLebResultPanel", canvas, QuorUI::Fill());
    auto* popup = root->gameObject()->AddComponent<SpeechLeb::SpeechLebResultPanel>();
    engine::RectTransform* panel = QuorUI::MakeRect("ResultPanel", root, kPopupPanel);
    panel->gameObject()->AddComponent<engine::Image>();
    popup->resultPanel = panel;
    popup->topictxt = QuorUI::MakeText("Topic", panel, kTopic);
    engine::Image* fill = QuorUI::MakeImage("Gauge", panel, kAverageGauge);
    fill->type(engine::Image::Type::Filled);
    fill->fillAmount(0.0f);
    auto* gauge = fill->gameObject()->AddComponent<DicScorePercent>();
    gauge->fillImage = fill;
    popup->resultCalWordsPercent = gauge;
    popup->scoreTxt = QuorUI::MakeText("Average", panel, kAverage);
    popup->textBoxEarnCoin = QuorUI::MakeText("EarnCoin", panel, kEarnCoin)->gameObject();
    popup->contentWordResult = LabLayouts::Rows("Rows", panel, kWordRows, kRowSpacing);
    popup->tempWordObj = SpeechLabTemplate::WordRow();
    // The buttons hang under a strip of their own, so the popup can address them as one through
    // btnObjPanel.
    engine::RectTransform* buttons = QuorUI::MakeRect("Buttons", panel, kButtons);
    popup->btnObjPanel = buttons->gameObject();
    popup->replayBtn = QuorUI::MakeButton("ReplayButton", buttons, kReplay);
    popup->continueBtn = QuorUI::MakeButton("ContinueButton", buttons, kContinue);
    popup->openTagDictionaryBtn = QuorUI::MakeButton("TagDictionaryButton", buttons, kTagDictionary);
    root->gameObject()->SetActive(false);
    return popup;
}

} // namespace SpeakingScreens
