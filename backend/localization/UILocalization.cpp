#include "backend/localization/UILocalization.h"

#include "backend/localization/LocalizationService.h"
#include "backend/localization/ProcessText.h"
#include "backend/localization/StringExtension.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/text/Format.h"

#include <algorithm>
#include <regex>

namespace Localization {

void UILocalization::Start() {
    auto* process = QuorFunction::GetComponentExtensions<UILocalizationProcessText>(gameObject(), true);
    if (process) process->Type(type);
    Initialize();
    Localize();
}

void UILocalization::Initialize() {
    if (LocalizationService* service = LocalizationService::Instance())
        service->OnChangeLocalization.Add(this, [this] { OnChangeLocalization(); });
    _textObject = std::make_unique<TextObject>(gameObject());
}

void UILocalization::OnChangeLocalization() { Localize(); }

void UILocalization::SetKey(const std::string& key) {
    Key = key;
    Localize();
}

void UILocalization::Localize() {
    if (LocalizationService::Existing() && _textObject) SetTextValue(StringExtension::Translate(Key, true));
}

void UILocalization::SetTextValue(const std::string& text) { _textObject->Text(StringExtension::ParceNewLine(text)); }

std::string UILocalization::ParceText(const std::string& text) const { return StringExtension::ParceNewLine(text); }

TextType UILocalization::InitializeTextObject() {
    if (!_textObject) _textObject = std::make_unique<TextObject>(gameObject());
    return _textObject->TextType();
}

TextType UILocalization::GetTextType() const { return _textObject ? _textObject->TextType() : TextType::None; }

bool UILocalization::IsHasTextObject() const { return static_cast<bool>(_textObject); }

void UILocalization::OnDestroy() {
    if (_textObject) _textObject->Delete();
    _textObject.reset();
}

void UILocalizationKeys::Localize() {
    if (!LocalizationService::Existing() || !_textObject) return;
    std::vector<std::string> translated;
    for (const std::string& key : Keys) translated.push_back(StringExtension::Translate(key, true));
    std::vector<engine::FormatArg> args;
    for (const std::string& text : translated) args.push_back(engine::MakeFormatArg(text));
    SetTextValue(engine::FormatArgs(Key, args.data(), args.size()));
}

std::vector<std::string> UILocalizationKeys::GetParceKeys() const {
    std::vector<std::string> places;
    static const std::regex place(R"(\{\d\})");
    for (std::sregex_iterator it(Key.begin(), Key.end(), place), end; it != end; ++it)
        if (std::find(places.begin(), places.end(), it->str()) == places.end()) places.push_back(it->str());
    return places;
}

void UILocalizationKeys::CreateLocalKeys() { Keys.resize(GetParceKeys().size()); }

} // namespace Localization
