/*
 * Builds the inbox screen in code: templates for message parts, bubbles and rows, and the panel
 * with its list, input and buttons. ConnectInbox hands the builder to the home panels; when it is
 * called with a slot, it registers the templates first, then moves the slot to a canvas of its own
 * and fills it. Templates are found by name, so the strings used to register and to look them up
 * have to match. The rect constants share one set of margins and have to be changed together.
 */
#include "stories/inbox/InboxBuild.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiLayout.h"
#include "home/scene/HomePanels.h"
#include "stories/inbox/InboxPanel.h"
#include "stories/inbox/MessageHandle.h"
#include "stories/inbox/MonitoringEventCenter.h"
#include "stories/inbox/MonthlyEvent.h"
#include "stories/inbox/Parts.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace KMInbox {
namespace {

// The screen is laid out for a portrait phone; the sizes are plausible ones of ours.
constexpr engine::Vector2 kPartSize{300.0f, 60.0f};
constexpr engine::Vector2 kDateSize{200.0f, 30.0f};
constexpr engine::Vector2 kAvatarSize{80.0f, 80.0f};
constexpr engine::Vector2 kRowSize{InboxPanel::kLayoutWidth, 100.0f};
// Anchored to all four sides, so the size is added to the parent's: at the layout height of 1366
// the list is 1366 - 340 = 1026 high. The height taken off leaves room for the input and question
// rows, which reach up to 130 + 60 = 190.
constexpr QuorUI::RectLayout kList{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, 50.0f}, .size = {0.0f, -340.0f}};
// Stretched in width and 200 narrower than the screen, then moved 80 to the left: that leaves 100
// - 80 = 20 on the left and 100 + 80 = 180 on the right. The send button takes 20 + 140 = 160 of
// the right side, so a gap of 20 remains between the two.
constexpr QuorUI::RectLayout kInput{.anchorMin = {0.0f, 0.0f},
                                    .anchorMax = {1.0f, 0.0f},
                                    .pivot = {0.5f, 0.0f},
                                    .position = {-80.0f, 20.0f},
                                    .size = {-200.0f, 90.0f}};
constexpr QuorUI::RectLayout kSend{.anchorMin = {1.0f, 0.0f},
                                   .anchorMax = {1.0f, 0.0f},
                                   .pivot = {1.0f, 0.0f},
                                   .position = {-20.0f, 20.0f},
                                   .size = {140.0f, 90.0f}};
// The input row ends at 20 + 90 = 110, so starting at 130 keeps a gap of 20 above it.
constexpr QuorUI::RectLayout kFaq{.anchorMin = {0.0f, 0.0f},
                                  .anchorMax = {0.0f, 0.0f},
                                  .pivot = {0.0f, 0.0f},
                                  .position = {20.0f, 130.0f},
                                  .size = {300.0f, 60.0f}};
// The mirror of kFaq at the right edge. Both are 300 wide with a margin of 20, so the layout has
// to be wider than 640 to keep them apart.
constexpr QuorUI::RectLayout kSchedule{.anchorMin = {1.0f, 0.0f},
                                       .anchorMax = {1.0f, 0.0f},
                                       .pivot = {1.0f, 0.0f},
                                       .position = {-20.0f, 130.0f},
                                       .size = {300.0f, 60.0f}};
constexpr int kContentPadding = 20;
constexpr engine::Vector2 kPortraitLayout{InboxPanel::kLayoutWidth, 1366.0f};
constexpr int kCanvasOrder = 20;
constexpr int kLabelFontSize = 28;
// A pale sky behind white staff bubbles; the send button green, the two questions blue.
constexpr engine::Color kBackground{0.86f, 0.93f, 0.98f, 1.0f};
constexpr engine::Color kSendColour{0.35f, 0.72f, 0.28f, 1.0f};
constexpr engine::Color kAskColour{0.29f, 0.5f, 0.83f, 1.0f};

// Lets the object take the preferred size of its content in both directions, so the size it was
// made with is just a starting value.
void Fit(engine::GameObject* object) {
    auto* fitter = object->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

// A part: its component on a row of its own, drawing into the graphic `target` makes.
template <typename Part, typename Make>
engine::GameObject* BuildPart(const char* name, Make target) {
    // Made without a parent, because this is the root of a template.
    engine::RectTransform* root = QuorUI::MakeRect(name, nullptr, kPartSize);
    QuorUI::LayOut<engine::HorizontalLayoutGroup>(root->gameObject(), 0);
    Fit(root->gameObject());
    // The target function builds the graphic as a child of the root and returns it, so one builder
    // serves parts that draw text, a picture or a button.
    root->gameObject()->AddComponent<Part>()->targetGraphic(target(root));
    return root->gameObject();
}

engine::Graphic* TextTarget(engine::Transform* root) {
    auto* text = QuorUI::MakeWith<engine::Text>("Text", root, kPartSize);
    // Touches pass through the text to whatever lies behind it.
    text->raycastTarget(false);
    return text;
}

engine::Graphic* ImageTarget(engine::Transform* root) {
    return QuorUI::MakeImage("Image", root, QuorUI::At({}, kPartSize));
}

engine::Graphic* VideoTarget(engine::Transform* root) {
    engine::Button* button = QuorUI::MakeButton("Video", root, QuorUI::At({}, kPartSize));
    // The part draws into the button's own image, so the picture it shows is also the area to tap.
    return button->GetComponent<engine::Image>();
}

engine::Graphic* ButtonTarget(engine::Transform* root) {
    engine::Button* button = QuorUI::MakeButton("Button", root, QuorUI::At({}, kPartSize));
    // The label ignores touches, so that they land on the button's image beneath it.
    QuorUI::MakeText("Label", button->transform(), QuorUI::Fill())->raycastTarget(false);
    return button->GetComponent<engine::Image>();
}

engine::GameObject* BuildBubble() {
    engine::Image* bubble = QuorUI::MakeImage("Bubble", nullptr, QuorUI::At({}, kPartSize));
    auto* group = QuorUI::LayOut<engine::VerticalLayoutGroup>(bubble->gameObject(), 8);
    group->padding({16, 16, 12, 12});
    Fit(bubble->gameObject());
    // The date is the one child the template itself has, so parts appended to a bubble come after
    // it.
    QuorUI::MakeText("Date", bubble->transform(), QuorUI::At({}, kDateSize))->raycastTarget(false);
    return bubble->gameObject();
}

engine::GameObject* BuildRow() {
    engine::RectTransform* row = QuorUI::MakeRect("MessageRow", nullptr, kRowSize);
    QuorUI::LayOut<engine::HorizontalLayoutGroup>(row->gameObject(), 12);
    auto* handle = row->gameObject()->AddComponent<MessageHandle>();
    engine::Image* picture = QuorUI::MakeImage("Avatar", row, QuorUI::At({}, kAvatarSize));
    // The school's side of the conversation, drawn beside its bubbles.
    picture->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/chat"));
    auto* avatar = picture->gameObject()->AddComponent<Avatar>();
    avatar->Img = picture;
    handle->avatar = avatar;
    engine::Image* hidden = QuorUI::MakeImage("BubbleTemplate", row, QuorUI::At({}, kPartSize));
    // Inactive, so it is neither drawn nor given room in the row's layout.
    hidden->gameObject()->SetActive(false);
    handle->m_bubbleTemp = hidden->gameObject();
    // Uses the same name and builder as RegisterInboxTemplates, so the row gets its bubble
    // whichever of the two is reached first.
    handle->bubbleTemplate = engine::ObjectTemplate::FindOrRegister("Prefabs/Chat/Bubble", &BuildBubble);
    return row->gameObject();
}

engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                               const std::string& label, engine::Color colour) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    // The cast is unchecked: it relies on MakeButton giving the button an Image as its target
    // graphic.
    static_cast<engine::Image*>(button->targetGraphic())->color(colour);
    QuorUI::MakeCentredLabel("Label", button->transform(), QuorUI::Fill(), kLabelFontSize, label)
        ->color(engine::Color::white());
    return button;
}

} // namespace

// Can be called again whenever the screen is built, as a name that is already registered is found
// and not added twice. The parts are wrapped in lambdas because BuildPart needs a name and a
// target, while a template's builder takes no arguments.
void RegisterInboxTemplates() {
    engine::ObjectTemplate::FindOrRegister("Prefabs/Chat/Text_Part",
                                           [] { return BuildPart<TextPart>("Text_Part", &TextTarget); });
    engine::ObjectTemplate::FindOrRegister("Prefabs/Chat/Image_Part",
                                           [] { return BuildPart<ImagePart>("Image_Part", &ImageTarget); });
    engine::ObjectTemplate::FindOrRegister("Prefabs/Chat/Video_Part",
                                           [] { return BuildPart<VideoPart>("Video_Part", &VideoTarget); });
    engine::ObjectTemplate::FindOrRegister("Prefabs/Chat/Button_Part",
                                           [] { return BuildPart<ButtonPart>("Button_Part", &ButtonTarget); });
    // Looks the same as Button_Part, since both use ButtonTarget; the component type is the
    // difference.
    engine::ObjectTemplate::FindOrRegister("Prefabs/Chat/DPButton_Part",
                                           [] { return BuildPart<DPButtonPart>("DPButton_Part", &ButtonTarget); });
    engine::ObjectTemplate::FindOrRegister("Prefabs/Chat/Bubble", &BuildBubble);
    engine::ObjectTemplate::FindOrRegister("Prefabs/Chat/MessageRow", &BuildRow);
}

void BuildInboxPanel(engine::GameObject& slot) {
    RegisterInboxTemplates();
    // The screen turns the device to portrait while it is open, so it fills a portrait canvas of
    // its own, scaled to the screen's width, above the home's landscape canvases.
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("InboxCanvas", kCanvasOrder, kPortraitLayout);
    // With false the slot keeps its local values and not its place in the world, so it follows the
    // new canvas's scale. Stretching it afterwards makes it fill that canvas.
    slot.transform()->SetParent(canvas->transform(), false);
    if (auto* rect = slot.GetComponent<engine::RectTransform>()) QuorUI::Stretch(rect);
    engine::Transform* root = slot.transform();
    // Made before the other children of the slot, so it is drawn behind them.
    QuorUI::MakeImage("Background", root, QuorUI::Fill())->color(kBackground);
    // The panel's references are filled in step by step below, so nothing that runs inside
    // AddComponent can use them yet.
    auto* panel = slot.AddComponent<InboxPanel>();
    // Depends on the registration at the top of this function, which puts this name in place.
    panel->messageHandleTemp = engine::ObjectTemplate::Find("Prefabs/Chat/MessageRow");

    engine::RectTransform* list = QuorUI::MakeRect("Scroll", root, kList);
    auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", list, QuorUI::Fill());
    scroll->viewport(viewport);
    // Anchored and pivoted at the top edge, so the list starts at the top and grows downwards as
    // rows are added.
    engine::RectTransform* content = QuorUI::MakeRect(
        "Content", viewport,
        QuorUI::RectLayout{.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}});
    auto* rows = QuorUI::LayOut<engine::VerticalLayoutGroup>(content->gameObject(), 16);
    rows->padding({kContentPadding, kContentPadding, kContentPadding, kContentPadding});
    rows->childControlWidth(true);
    // Every row spans the list, so that its own alignment puts the parent's bubbles on the right.
    rows->childForceExpandWidth(true);
    // Just the height follows the rows; the width comes from the anchors, which span the viewport.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->content(content);
    panel->scroll = scroll;

    engine::Image* box = QuorUI::MakeImage("Input", root, kInput);
    box->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Slot"));
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    // The field needs both texts: one shows what is typed, the other stands in while it is empty.
    field->textComponent(QuorUI::MakeText("Text", box->transform(), QuorUI::Fill()));
    field->placeholder(QuorUI::MakeText("Placeholder", box->transform(), QuorUI::Fill()));
    panel->input = field;
    panel->sendBtn = LabelledButton("SendBtn", root, kSend, "Send", kSendColour);
    panel->mFAQ_Btn = LabelledButton("FAQBtn", root, kFaq, "FAQ", kAskColour);
    panel->scheduleBtn = LabelledButton("ScheduleBtn", root, kSchedule, "Schedule", kAskColour);
}

void ConnectInbox() {
    MonitoringEventCenter::Connect();
    // Stores the function without calling it, so the screen's objects are made when the home
    // panels run it with their slot.
    newLearningPath::HomePanels::inbox.build = &BuildInboxPanel;
    newLearningPath::HomePanels::monthlyEvent = &MonthlyEvent::Check;
}

} // namespace KMInbox
