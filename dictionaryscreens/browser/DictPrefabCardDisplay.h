#pragma once
#include "dictionaryscreens/browser/DictionaryCardDisplay.h"

#include "engine/media/AudioClip.h"

#include <functional>
#include <memory>
#include <string>

namespace DicLibrary {

// The card of the word page a home cell opens: its own source, speaking the
// word's recorded sound when it has one and else its label.
class DictPrefabCardDisplay : public DictionaryCardDisplay {
public:
    using DictionaryCardDisplay::SetupToWord;

    // Binds the card to the word; callback gets the picture's frame animation, or none.
    void SetupToWord(const Dic_WordCard& dataDetail, std::function<void(SpriteAnimate*)> callback);
    void SetupToShowCardPopup(std::function<void()> callback);
    void PlaySound() override;

    const std::string& Word_Deafult() const { return word_deafult; }
    const std::shared_ptr<engine::AudioClip>& SpeakClip() const { return speakClip; }

private:
    std::shared_ptr<engine::AudioClip> speakClip;
    std::string word_deafult;
    bool isSoundLoaded = false;
};

} // namespace DicLibrary
