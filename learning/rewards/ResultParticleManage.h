#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The coin panel: a burst, a card with "x" and the amount, then up to ten coins
// that fly to the jewel counter, each adding its share with a bounce, and a
// floating "+N". InitCoin waits for the collect button and credits nothing;
// ShowCoin credits the jewels at once and plays the whole show by itself.
// The objects that are cloned per show (the coin, the amount card, the "+N"
// text) are placed by an original in the panel and built from the templates
// beside it.
class ResultParticleManage : public Singleton<ResultParticleManage> {
public:
    enum class GameType { Zerezore3V = 0, NewLearningpath = 1, SpeechLab = 2 };
    using Callback = std::function<void()>;

    static constexpr const char* kTemplate = "Popups/CanvasCoin";
    // The coin screen the end of an activity opens; its children carry the panel.
    static engine::ObjectTemplate Template();

    void InitCoin(std::int32_t coinCount, Callback callback);
    void ShowCoin(float positon_x, float positon_y, std::int32_t coinAmount, bool isBlockRaycast, bool isHideSmoke,
                  Callback callback, bool isShowNextButton);
    void PlayCoin();
    void HidePanelCoin();
    void UpdateCoin(Callback callback);
    void RefreshGem();
    void SetActiveCanvasCoin(bool isActive);
    void ResetValue();
    static std::array<std::int32_t, 3> GetLoopMax10(std::int32_t totalValue);
    // Routines object templates start: the older particle burst after `second`
    // seconds ("Explode", coinValue particles of coinParticle with a "CoinUp"
    // each, the clip oneCoin1 and the burst); "Correct" after `delay` seconds.
    engine::IEnumerator PlayParticle(float second);
    engine::IEnumerator PlaySoundAnimation(float delay);

    // Set in the template.
    GameType gameType = GameType::NewLearningpath;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> smoke;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> canvasCoin;
    engine::Ref<engine::RectTransform> coinObject;
    engine::ObjectTemplate coinObjectTemplate;  // carries a BazierCurveScript
    engine::Ref<engine::Image> blockRaycast;
    engine::Ref<engine::GameObject> coinParent;
    engine::Ref<engine::Transform> coinShowPosition;
    engine::Ref<engine::Text> coinShowText;
    engine::Ref<engine::Animator> coinShowAnim, coinPanelShowAnim;
    engine::Ref<engine::Text> textCoinIncrease;
    engine::ObjectTemplate textCoinIncreaseTemplate;
    engine::Ref<engine::RectTransform> coinShowCount;  // child 1 holds the text "x" and the amount
    engine::ObjectTemplate coinShowCountTemplate;
    engine::Ref<engine::Button> coinNextButton;
    // The older particle mode.
    engine::Ref<engine::ParticleSystem> coinParticle;
    bool isTest = false;
    std::shared_ptr<engine::AudioClip> oneCoin1;

    // Run-time.
    Callback OnFinish;
    std::int32_t coinValue = 0;
    std::int32_t coinValueShow = 0;
    std::int32_t tempCoinCount = 0;
    engine::Ref<engine::Text> coinShowPanelText;
    std::vector<engine::Ref<engine::GameObject>> coinObjectList, textObjectList, tempShowCoinClone;
    bool isPlayCoin = false;
    // Set once the playroom scenes have shown the balance in this run.
    static inline bool isCoinFirst = false;
    // Hides the subtitle buttons of the scene's "SubTitleCanvas", when there is one.
    static void HideSubtitleButtons();

protected:
    void Start() override;

private:
    // Flies the coins of coinValue; each counter step gets `stepCallback`.
    void FlyCoins(const Callback& stepCallback);
    void CountDownCard(std::int32_t share);
    void CounterStep(std::int32_t share, const Callback& callback);
    engine::IEnumerator After(float seconds, Callback action);
    engine::IEnumerator Opening();
    static engine::Text* CardText(engine::RectTransform* card);
    static engine::GameObject* Clone(const engine::ObjectTemplate& from, engine::RectTransform* original);
};
