/*
 * Runs the character picker. Show wires the toggles once, replaces the quick-play action and turns
 * on the stored character's toggle, which leads through OnSelect to the saved choice, the shadow's
 * scale and the selection event. Quick play reads the index back from storage, so OnSelect must
 * have stored it by then.
 */
#include "games/quiz/word_walk/SetupRoom.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/RectTransform.h"

namespace WordWalk {

std::int32_t SetupRoom::CharacterIndex() { return LocalDataPlayer::CharacterIndex(); }

void SetupRoom::Show(Submit submit) {
    // Show may run again; wiring the toggles each time would make one change call OnSelect several
    // times.
    if (!isInit) {
        isInit = true;
        for (std::size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i])
                toggles[i]->onValueChanged.AddListener(
                    this, [this, index = static_cast<std::int32_t>(i)](bool isOn) { OnSelect(isOn, index); });
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->anchoredPosition({0.0f, 0.0f});
    gameObject()->SetActive(true);
    if (quickPlayBtn) {
        // The old listener holds the previous caller's submit, so it is removed before the new one
        // is added.
        quickPlayBtn->onClick().RemoveAllListeners();
        quickPlayBtn->onClick().AddListener(this, [submit = std::move(submit)] {
            if (submit) submit(static_cast<std::int32_t>(GameMode::quick), CharacterIndex(), "");
        });
    }
    // Cleared silently, so that turning on the stored toggle below is a real change and reaches
    // OnSelect.
    for (auto& toggle : toggles)
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    const std::int32_t stored = CharacterIndex();
    if (stored >= 0 && stored < static_cast<std::int32_t>(toggles.size()) && toggles[static_cast<std::size_t>(stored)])
        toggles[static_cast<std::size_t>(stored)]->isOn(true);
}

void SetupRoom::Close() { gameObject()->SetActive(false); }

void SetupRoom::OnSelect(bool isOn, std::int32_t index) {
    if (!isOn) return;
    LocalDataPlayer::CharacterIndex(index);
    if (shadow && index >= 0 && index < static_cast<std::int32_t>(scaleShadow.size())) {
        const float scale = scaleShadow[static_cast<std::size_t>(index)];
        shadow->localScale({scale, scale, scale});
    }
    OnSelectionCharacter.Invoke(index);
}

} // namespace WordWalk
