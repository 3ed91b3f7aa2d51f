/*
 * Fills the parts of a chat bubble from a command's arguments and value, and answers the taps on
 * them. Each kind starts at SetCommand: all but the text first hand the arguments to
 * ApplyArguments, which sizes and aligns the part and gives back the link, and then set their
 * content. Pictures arrive later through a download callback; taps come through listeners that
 * SetCommand adds. Video and button parts need their target graphic, with a button on the same
 * object, before SetCommand runs.
 */
#include "stories/inbox/Parts.h"

#include "account/ParentVerify.h"
#include "backend/localization/KMFontData.h"
#include "backend/localization/LocalizationService.h"
#include "backend/storage/DownloadFuntion.h"
#include "home/scene/GameDirector.h"
#include "learning/video/VideoCanvasController.h"
#include "stories/inbox/InboxPanel.h"

#include "engine/app/Application.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace KMInbox {

// Null also when neither font asset loads, so callers keep the font they have.
std::shared_ptr<engine::Font> ThaiFont() {
    auto* service = Localization::LocalizationService::Existing();
    if (!service || !service->isAvalible()) return nullptr;
    auto fonts = service->mBundle->LoadAsset<Localization::KMFontData>("Thai");
    if (!fonts) fonts = service->mBundle->LoadAsset<Localization::KMFontData>("English");
    return fonts ? fonts->style1 : nullptr;
}

namespace {

engine::Text* FirstText(engine::Graphic* target) {
    return target ? target->GetComponentInChildren<engine::Text>(true) : nullptr;
}

} // namespace

TextPart* TextPart::Create(engine::Transform* parent) {
    return dynamic_cast<TextPart*>(PartElement::Create(COMMANDTYPE, parent));
}

void TextPart::SetMessage(const std::string& msg) {
    auto* text = dynamic_cast<engine::Text*>(targetGraphic());
    if (!text) throw std::logic_error("TextPart: the part has no text");
    // The order matters: the width measured by LimitSizeText depends on both the text and its
    // font, so both are set first.
    text->text(msg);
    if (engine::ContainsThai(msg))
        if (auto font = ThaiFont()) text->font(std::move(font));
    LimitSizeText(text);
}

void TextPart::SetCommand(const std::vector<std::string>& args, const std::string& value) {
    SetMessage(value);
    if (!args.empty()) throw NotImplementedError("TextPart: a text takes no arguments");
}

// A text exactly as wide as the limit is left alone. The cap goes on the part's own layout
// element, made here if it has none, and also on the text's element when there is one, so that the
// two ask for the same width.
bool TextPart::LimitSizeText(engine::Text* textComponent) {
    if (textComponent->preferredWidth() <= InboxPanel::LIMITSIZE_WIDTH) return false;
    auto* element = GetComponent<engine::LayoutElement>();
    if (!element) element = gameObject()->AddComponent<engine::LayoutElement>();
    element->preferredWidth(InboxPanel::LIMITSIZE_WIDTH);
    if (auto* own = textComponent->GetComponent<engine::LayoutElement>())
        own->preferredWidth(InboxPanel::LIMITSIZE_WIDTH);
    return true;
}

void ImagePart::SetCommand(const std::vector<std::string>& args, const std::string& value) {
    // The size is set before the download starts, so the bubble's layout does not wait for the
    // picture. The returned link is not used: a picture's address is the value.
    ApplyArguments(args, 300, 200);
    SetSprite(value);
}

void ImagePart::SetSprite(const std::string& url) {
    if (url.empty()) throw std::invalid_argument("url");
    // The callback uses this, and the part can be gone before the download ends, so it is bound to
    // the part.
    DownloadFuntion::Instance()->LoadSprite(url, engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                if (!sprite) return; // a failed download leaves the template's picture
                                                if (auto* image = dynamic_cast<engine::Image*>(targetGraphic()))
                                                    image->sprite(std::move(sprite));
                                            }));
}

void ImagePart::OnDestroy() {
    // Lets go of the image's share of the downloaded sprite. Without a target graphic the cast
    // gives null and nothing happens.
    if (auto* image = dynamic_cast<engine::Image*>(targetGraphic())) image->sprite(nullptr);
}

void VideoPart::SetCommand(const std::vector<std::string>& args, const std::string& value) {
    // Here the link among the arguments is the thumbnail's, while the value is the video's.
    const std::string thumbnail = ApplyArguments(args, 300, 200);
    videoLink = value;
    SetSprite(thumbnail);
    auto* button = targetGraphic()->GetComponent<engine::Button>();
    if (!button) throw std::logic_error("VideoPart: the part has no button");
    button->onClick().AddListener(this, [this] { Play(); });
}

// An empty url is a normal case for a video, so it is caught here before ImagePart::SetSprite
// would throw on it.
void VideoPart::SetSprite(const std::string& url) {
    if (url.empty()) {
        targetGraphic()->color({0.5f, 0.5f, 0.5f, 1.0f});
        return;
    }
    ImagePart::SetSprite(url);
}

void VideoPart::Play() {
    VideoCanvasController* screen = VideoCanvasController::Create();
    if (!screen) return;
    screen->SelectLinkVideo(videoLink);
    // The listener belongs to the screen, not to this part, so leaving the video still removes the
    // screen if the bubble is gone by then.
    screen->OnExitEvent().Add(screen, [screen] { engine::Object::Destroy(screen->gameObject()); });
}

void ButtonPart::SetCommand(const std::vector<std::string>& args, const std::string& value) {
    link = ApplyArguments(args, 315, 80);
    auto* button = targetGraphic()->GetComponent<engine::Button>();
    if (!button) throw std::logic_error("ButtonPart: the part has no button");
    // Goes through the virtual OnClick, so DPButtonPart changes what a tap does and shares the
    // rest of the setup.
    button->onClick().AddListener(this, [this] { OnClick(); });
    if (engine::Text* label = FirstText(targetGraphic())) label->text(value);
}

void ButtonPart::OnClick() {
    ParentVerify::Show(true, engine::BindTo(this, [this](bool passed) {
                           if (passed) engine::Application::OpenURL(link);
                       }));
}

// Replaces the base's tap completely: no parent gate is shown and no browser opened. When the
// split finds no type, the whole link is tried as the destination's name, without arguments.
void DPButtonPart::OnClick() {
    auto [type, args] = KMXML::SplitDeepLink(link);
    if (type.empty()) {
        type = link;
        args.clear();
    }
    GoTo(type, args);
}

void DPButtonPart::GoTo(const std::string& type, const std::vector<std::string>&) {
    const auto destination = engine::EnumTryParse<GameDirectorType>(type, true);
    if (!destination) {
        engine::Debug::LogWarning("Command Goto Type missing :" + type);
        return;
    }
    // The arguments of the link go no further than GoTo; the director gets an empty list.
    GameDirector::GoTo(*destination, {});
}

} // namespace KMInbox
