/*
 * Fits one text to the current language by setting its font and, for UI texts, its alignment.
 * Awake wraps the text and notes its alignment, and Start applies the language. Until the font
 * bundle has arrived Process returns without effect; the event LocalizationService raises after
 * loading the bundle brings UILocalizationProcessText back through ReadLanguage and Process.
 */
#include "backend/localization/ProcessText.h"

#include "backend/localization/LocalizationService.h"
#include "backend/startup/BundleManager.h"

#include "engine/text/Strings.h"

namespace Localization {

void ProcessText::Awake() { Initialize(); }
void ProcessText::Start() { Process(); }

void ProcessText::OnDestroy() {
    if (_textObject) _textObject->Delete();
    _textObject.reset();
}

void ProcessText::Initialize() {
    _textObject = std::make_unique<TextObject>(gameObject());
    // Noted before Process can change it, so a switch from Arabic back to another language
    // restores the original side.
    if (_textObject->TextType() == TextType::UiText) _oriAlignment = _textObject->Alignment();
}

void ProcessText::Process() {
    LocalizationService* service = LocalizationService::Existing();
    if (!service || !service->isAvalible() || !BundleManager::Instance()->isAvalible() || !_textObject) return;
    _textObject->Font(GetFontByType(_fontType));
    if (_textObject->TextType() != TextType::UiText) return;
    using engine::TextAnchor;
    if (_language == engine::SystemLanguage::Arabic) {
        switch (_oriAlignment) {
        case TextAnchor::UpperLeft: _textObject->Alignment(TextAnchor::UpperRight); break;
        case TextAnchor::MiddleLeft: _textObject->Alignment(TextAnchor::MiddleRight); break;
        case TextAnchor::LowerLeft: _textObject->Alignment(TextAnchor::LowerRight); break;
        // Centred and right alignments need no mirroring.
        default: break;
        }
    } else {
        _textObject->Alignment(_oriAlignment);
    }
}

void UILocalizationProcessText::Initialize() {
    ProcessText::Initialize();
    if (LocalizationService* service = LocalizationService::Instance())
        service->OnChangeLocalization.Add(this, [this] { OnChangeLocalization(); });
}

// A language name that matches no SystemLanguage leaves _language at its previous value.
void UILocalizationProcessText::ReadLanguage() {
    const std::string current = LocalizationService::Localization();
    for (int value = 0; value <= static_cast<int>(engine::SystemLanguage::Unknown); ++value) {
        const auto language = static_cast<engine::SystemLanguage>(value);
        if (engine::Equals(engine::SystemLanguageName(language), current, engine::StringComparison::OrdinalIgnoreCase)) {
            _language = language;
            return;
        }
    }
}

void UILocalizationProcessText::Start() {
    // Must come before Process, which picks the alignment from _language.
    ReadLanguage();
    Process();
}

void UILocalizationProcessText::OnChangeLocalization() {
    ReadLanguage();
    Process();
}

void UILocalizationProcessText::Type(FontType value) {
    _fontType = value;
    // While the fonts are not ready, the type just waits in _fontType for the next Process.
    Process();
}

std::shared_ptr<engine::Font> UILocalizationProcessText::GetFontByType(FontType type) {
    LocalizationService* service = LocalizationService::Existing();
    return service ? service->GetFontByType(type) : nullptr;
}

} // namespace Localization
