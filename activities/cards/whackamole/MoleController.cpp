/*
 * Dresses a mole from its content entry and answers the tap on it. The hole calls Init each time
 * the mole comes up, then ShowSound, which relies on what Init has set. OnClick accepts one tap
 * per showing and hands control back to the hole, through GetGem for a gem mole or otherwise
 * through the "hit" event of m_CharacterEvent. The picture is chosen by mole_index, the sounds by
 * index, the mole's place among its siblings.
 */
#include "activities/cards/whackamole/MoleController.h"
#include "activities/cards/whackamole/HoleController.h"
#include "activities/cards/whackamole/ShowPicture.h"
#include "activities/cards/whackamole/WhackAMoleState.h"

#include "learning/CharacterEvent.h"

#include "speech/tts/TtsManager.h"

#include "foundation/ui/SpriteAnimate.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace WhackAMole {

namespace {

// Keeps a component already set, else takes the object's own, and adds a new one only if there is
// none, so repeated Init calls do not pile up components.
template <typename T>
T* OwnOrAdded(engine::GameObject* object, engine::Ref<T>& field) {
    if (!field) field = object->GetComponent<T>();
    if (!field) field = object->AddComponent<T>();
    return field.get();
}

} // namespace

const MoleData* MoleController::ContentAt(std::int32_t position) const {
    if (!game) return nullptr;
    const std::vector<MoleData>& moles = game->moleData();
    // The pointer refers into the list itself, so callers use it at once and do not keep it.
    return position >= 0 && position < static_cast<std::int32_t>(moles.size())
               ? &moles[static_cast<std::size_t>(position)]
               : nullptr;
}

void MoleController::Init() {
    const MoleData* own = ContentAt(mole_index);
    index = transform()->GetSiblingIndex();
    isSheet = own && own->is_sprite_sheet;
    // Without a content entry the gem kind is told by the place among the siblings.
    isGem = own ? own->is_gem : index == static_cast<std::int32_t>(Mole::GemQuibb);

    OwnOrAdded(gameObject(), m_CharacterEvent);
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    if (!m_Image) m_Image = GetComponent<engine::Image>();
    if (tap_area_Image) OwnOrAdded(tap_area_Image->gameObject(), tap_area_Trigger);

    // A content entry is found only when game is set, so both branches use game unchecked.
    if (own && isSheet) {
        OwnOrAdded(gameObject(), m_SpriteAnimate);
        const auto frames = game->sheetDict.find(own->image_uri);
        // A sheet that did not come shows no picture.
        if (frames == game->sheetDict.end() || frames->second.empty()) {
            ShowPicture(m_Image.get(), nullptr);
        } else {
            if (m_Image) m_Image->enabled(true);
            m_SpriteAnimate->Setup(m_Image.get(), frames->second, own->sprite_sheet_data.frame_ms,
                                   own->sprite_sheet_data.loop_count, false, true);
            m_SpriteAnimate->PlayAnimate();
        }
    } else if (own) {
        const auto picture = game->imageDict.find(own->image_uri);
        ShowPicture(m_Image.get(), picture != game->imageDict.end() ? picture->second : nullptr);
    }

    // Init runs for each showing; without the flag, a mole shown three times would start three
    // rests on one hit.
    if (!listening_ && m_CharacterEvent) {
        m_CharacterEvent->OnEvent.Add(this, [this](const std::string& event) {
            if (event == "hit" && m_HoleController) m_HoleController->doCooldown();
        });
        listening_ = true;
    }
    // AddListener replaces the whole list, so it is called only on an empty one; this keeps
    // triggers already there and adds the tap once.
    if (tap_area_Trigger && tap_area_Trigger->triggers().empty())
        AddListener(engine::EventTriggerType::PointerClick, [this] { OnClick(); });
    isClicked = false;
    if (tap_area_Image) tap_area_Image->raycastTarget(true);
}

std::shared_ptr<engine::AudioClip> MoleController::ChooseSound(const std::string& soundLink, const std::string& text,
                                                               const std::string& voice,
                                                               const std::string& effect) const {
    if (!game) return nullptr;
    // A loaded clip wins, then spoken text, then the effect. A link with no loaded clip and the
    // text "Hi" is spoken, and null tells the caller that there is nothing left to play.
    if (const auto clip = game->soundDict.find(soundLink); !soundLink.empty() && clip != game->soundDict.end())
        return clip->second;
    if (text.empty()) return game->SearchSfx(effect);
    TtsManager::Instance()->Speak(text, voice, nullptr);
    return nullptr;
}

void MoleController::ShowSound() {
    const std::string effect = isGem ? "gem_mole" : "normal_mole";
    const MoleData* content = ContentAt(index);
    auto clip = content ? ChooseSound(content->appear_sound_uri, content->appear_tts_message,
                                      content->appear_voice_name, effect)
                : game  ? game->SearchSfx(effect)
                        : nullptr;
    if (clip && m_HoleController) m_HoleController->PlaySound(std::move(clip), 1.0f, false);
}

void MoleController::OnClick() {
    // Taps during a pause or after the first are dropped before they are counted.
    if (isClicked || !game || game->isPause || !m_HoleController) return;
    ++game->countTapItem;
    m_HoleController->ShowFinger(false);
    if (m_HoleController->fx) m_HoleController->fx->Play();
    // Stay checks this when its time is up and leaves a tapped mole alone.
    isClicked = true;
    if (tap_area_Image) tap_area_Image->raycastTarget(false);
    m_HoleController->CancelCurrentMove();
    m_HoleController->StopSound();

    const std::string effect = isGem ? "normal_mole" : "ouch";
    const MoleData* content = ContentAt(index);
    auto clip = content ? ChooseSound(content->tap_sound_uri, content->tts_message, content->voice_name, effect)
                        : game->SearchSfx(effect);
    // GetGem runs outside listeners, so the hole is held in its own reference and tested again
    // before the sound plays.
    engine::Ref<HoleController> hole = m_HoleController;
    if (isGem) {
        hole->GetGem();
    } else {
        if (m_Animator) m_Animator->SetTrigger("hit");
        hole->showtimer = 0.0f;
        hole->CancelCurrentMove();
    }
    if (clip && hole) hole->PlaySound(std::move(clip), 1.0f, false);
}

void MoleController::AddListener(engine::EventTriggerType type, std::function<void()> callback) {
    if (!tap_area_Trigger) return;
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener([callback = std::move(callback)](engine::BaseEventData&) {
        if (callback) callback();
    });
    std::vector<engine::EventTrigger::Entry> entries;
    entries.push_back(std::move(entry));
    tap_area_Trigger->triggers(std::move(entries));
}

} // namespace WhackAMole
