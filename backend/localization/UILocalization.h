#pragma once
#include "backend/localization/KMFontData.h"
#include "backend/localization/TextObject.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Localization {

// Shows the translation of Key in the text of its object, in the language's
// font of `type`, and follows every language change.
class UILocalization : public engine::MonoBehaviour {
public:
    std::string Key;
    FontType type = FontType::A;

    virtual void SetKey(const std::string& key);
    virtual void Initialize();
    virtual void Localize();

    void OnChangeLocalization();
    void SetTextValue(const std::string& text);
    std::string ParceText(const std::string& text) const;
    TextType InitializeTextObject();
    TextType GetTextType() const;
    bool IsHasTextObject() const;

protected:
    void Start() override;
    void OnDestroy() override;

    std::unique_ptr<TextObject> _textObject;
};

// Key is a format text with places "{0}", "{1}", ...; each entry of Keys is
// translated and put in its place. Key itself is not translated.
class UILocalizationKeys : public UILocalization {
public:
    std::vector<std::string> Keys;

    void Localize() override;
    // The distinct places "{d}" of Key in order of first appearance.
    std::vector<std::string> GetParceKeys() const;
    // Keys resized to the number of places, existing entries kept by position.
    void CreateLocalKeys();
};

} // namespace Localization
