#pragma once
#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace VorlexService {

// How the dialog translates its keys and prepares a text element for the
// current language. The localisation service lives above the foundation, so
// it fills these in when it starts; until then a key translates to itself and
// a text element is left as it is.
struct DialogTexts {
    using Translator = std::function<std::string(const std::string& key)>;
    using TextProcessor = std::function<void(engine::Text* text)>;

    // Translation with the Thai adjustment on.
    static std::string Translate(const std::string& key);
    // Gives the element the current language's font of type A and alignment.
    static void ProcessText(engine::Text* text);
    // Sets the text and processes the element.
    static void SetText(engine::Text* element, const std::string& text);

    static inline Translator translator;
    static inline TextProcessor processor;

    // Subscribes a listener to the change of the interface language; what it
    // returns takes the listener away again (a no-op once the service is gone).
    using Unsubscribe = std::function<void()>;
    static inline std::function<Unsubscribe(std::function<void()> onChange)> listenLanguageChange;
};

} // namespace VorlexService
