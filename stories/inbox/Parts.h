#pragma once
#include "stories/inbox/PartElement.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Font;
class Text;
class Transform;
} // namespace engine

namespace KMInbox {

// Style 1 of the font bundle's Thai fonts, else of its English ones; none before the bundle is in.
std::shared_ptr<engine::Font> ThaiFont();

// A text: the Thai font for a text with Thai letters, wrapped at the inbox's width limit.
class TextPart : public PartElement {
public:
    static constexpr const char* COMMANDTYPE = "text";

    static TextPart* Create(engine::Transform* parent);
    void SetMessage(const std::string& msg);
    // Any argument raises NotImplementedError once the text is set.
    void SetCommand(const std::vector<std::string>& args, const std::string& value) override;
    // Caps the part's preferred width at the width limit when the text needs
    // more; whether it did.
    bool LimitSizeText(engine::Text* textComponent);
};

// A picture downloaded from its link (300 x 200 unless the arguments say otherwise).
class ImagePart : public PartElement {
public:
    void SetCommand(const std::vector<std::string>& args, const std::string& value) override;
    // Raises std::invalid_argument for an empty url.
    virtual void SetSprite(const std::string& url);

protected:
    void OnDestroy() override;
};

// A video's thumbnail (grey without one); a tap plays the video on the app's video screen.
class VideoPart : public ImagePart {
public:
    void SetCommand(const std::vector<std::string>& args, const std::string& value) override;
    void SetSprite(const std::string& url) override;
    void Play();

    std::string videoLink;
};

// A button that opens its link in the system's browser once the parent gate is passed.
class ButtonPart : public PartElement {
public:
    void SetCommand(const std::vector<std::string>& args, const std::string& value) override;
    virtual void OnClick();

    std::string link;
};

// A button that leads to a place inside the app, named by its in-app link.
class DPButtonPart : public ButtonPart {
public:
    void OnClick() override;
    // The home's destination of that name (case ignored); any other type is logged.
    static void GoTo(const std::string& type, const std::vector<std::string>& args);
};

} // namespace KMInbox
