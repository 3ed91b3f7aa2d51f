#pragma once
#include "backend/localization/KMFontData.h"
#include "backend/localization/TextObject.h"

#include "engine/app/SystemLanguage.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <memory>

namespace Localization {

// Gives the text of its object the font of the current language and, for
// Arabic, right alignment. Nothing happens until the localisation service has
// its font bundle and the asset-bundle service is ready. Alignment is touched
// on UI texts only, the one kind that has it.
class ProcessText : public engine::MonoBehaviour {
public:
    virtual void Initialize();
    virtual void Process();
    virtual std::shared_ptr<engine::Font> GetFontByType(FontType type) = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::unique_ptr<TextObject> _textObject;
    engine::TextAnchor _oriAlignment = engine::TextAnchor::UpperLeft;
    engine::SystemLanguage _language = engine::SystemLanguage::English;
    FontType _fontType = FontType::A;
};

// The UI form: follows every language change of the localisation service.
class UILocalizationProcessText : public ProcessText {
public:
    FontType Type() const { return _fontType; }
    // Applies the font of the new type at once.
    void Type(FontType value);
    void OnChangeLocalization();

    void Initialize() override;
    std::shared_ptr<engine::Font> GetFontByType(FontType type) override;

protected:
    void Start() override;

private:
    void ReadLanguage();
};

} // namespace Localization
