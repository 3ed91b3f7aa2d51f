#pragma once
#include "dictionaryscreens/browser/DicWord.h"
#include "dictionaryscreens/browser/DictPrefabCardDisplay.h"

#include <functional>

namespace DicLibrary {

class DictWordManager;

// The word page a home cell opens: one word, no browser behind it; the first
// result that raises the word's stars ends the exercise. Nothing is stored.
class DictPrefab : public DicWord {
public:
    static constexpr int32_t kBlockerOrder = 5000;
    static constexpr float kEndDelay = 1.0f;

    engine::Ref<DictPrefabCardDisplay> display; // set in the scene
    engine::Ref<DictWordManager> manager;

    DictPrefab() { sttDelay = 0.0f; }

    void InitWord(SpriteAnimate* spriteAnimate, std::function<void()> callback);
    void CheckPhonic(const std::string& word) override;
    void ShowDicPhonic() override;
    void OnStartSpeak() override;
    void CloseBtn() override;
    void StopAnimationSprite() override;
    void ResetIsBool();

    bool IsSpeakingOnLP() const { return isSpeakingOnLP; }

protected:
    void RaiseStars(int count, int addStar) override;
    void Slide(engine::Vector2 from, engine::Vector2 to, float duration, EasingType easing,
               std::function<void()> done) override;

private:
    engine::IEnumerator EndLater();

    bool isSpeakingOnLP = false;
    bool isShow = false;
    std::function<void()> callbackEndSpeak;
    engine::Ref<engine::GameObject> panelBlockForDictPanel;
};

} // namespace DicLibrary
