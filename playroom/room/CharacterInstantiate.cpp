/*
 * Decides which characters stand in a room and which one is selected, and keeps that record on
 * disk. CloneCharacters loads the record into `memorize`, tops it up from the defaults, then
 * shows, hides or creates characters to match and hands the selected one to the GameController.
 * GotoCharaterScene and OnDestroy change that same record and write it back, so CloneCharacters
 * has to fill it first. The selection also lives in GameController::SelectedCharacterType, which
 * OnDestroy copies back before saving.
 */
#include "playroom/room/CharacterInstantiate.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/files/Services.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/Zerezore3VWarp.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/text/EnumNames.h"

#include <algorithm>

namespace Zerezore3V {

namespace {

constexpr float kFacingTheRoom = 180.0f;

// Empty when the active scene's name is not a SceneName; an empty value equals no character's
// room, so nobody then counts as living here.
std::optional<SceneName> CurrentScene() {
    return engine::EnumTryParse<SceneName>(engine::SceneManager::GetActiveScene().name());
}

} // namespace

void CharacterInstantiate::CloneCharacters() {
    memorize = Quor::Services::ReadJson<MemorizeCharacters>(kFile, kFolder).value_or(memorizeCharacters);
    // Recorded characters keep their remembered room. A record of A with defaults A and B becomes
    // A, B, with B in its default room.
    for (const Info& info : memorizeCharacters.infos)
        if (std::ranges::none_of(memorize.infos, [&](const Info& known) { return known.type == info.type; }))
            memorize.infos.push_back(info);
    std::vector<CharacterBehaviour*> present;
    if (path)
        for (CharacterBehaviour* character : path->GetComponentsInChildren<CharacterBehaviour>())
            present.push_back(character);
    const std::optional<SceneName> current = CurrentScene();
    // The tour's copy of the room is no room a character is left in.
    if (current != SceneName::Zerezore3VTutorial) room = current;
    GameController* controller = GameController::IsLive() ? GameController::Instance() : nullptr;
    for (const Info& info : memorize.infos) {
        const auto found = std::ranges::find_if(
            present, [&](const CharacterBehaviour* character) { return character->characterType == info.type; });
        CharacterBehaviour* character = found == present.end() ? nullptr : *found;
        const bool here = current == info.scene;
        const bool chosen = info.type == memorize.selected;
        // A character of another room is switched off, not destroyed, unless it is the selected
        // one.
        if (character) character->gameObject()->SetActive(chosen || here);
        if (!character && here) character = Create(info.type);
        if (chosen && character && controller) controller->SelectedCharacter(character);
    }
    if (!controller) return;
    // The loop creates only characters that live here. A selected one recorded in another room, or
    // absent from the record, is created at this point.
    const CharacterBehaviour* selected = controller->SelectedCharacter();
    if (!selected || selected->characterType != memorize.selected)
        if (CharacterBehaviour* created = Create(memorize.selected)) controller->SelectedCharacter(created);
}

CharacterBehaviour* CharacterInstantiate::Create(CharacterType type) {
    // Null when no template has this name; both calls in CloneCharacters check for it.
    const engine::ObjectTemplate original =
        engine::ObjectTemplate::Find(std::string(kTemplateFolder) + CharacterName(type) + "_PlayRoomClone");
    if (!original) return nullptr;
    engine::GameObject* object = engine::Object::Instantiate(original, path.get());
    object->transform()->rotation(engine::Quaternion::Euler(0.0f, kFacingTheRoom, 0.0f));
    object->name(CharacterName(type));
    object->SetActive(true);
    return object->GetComponent<CharacterBehaviour>();
}

void CharacterInstantiate::GotoCharaterScene(CharacterType type) {
    const auto found = std::ranges::find_if(memorize.infos, [type](const Info& info) { return info.type == type; });
    if (found == memorize.infos.end() || CurrentScene() == found->scene) return;
    memorize.selected = type;
    Save();
    // OnDestroy copies this value into the record when the scene goes, so without this line the
    // old selection would overwrite the one just saved.
    GameController::SelectedCharacterType = type;
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(found->scene);
}

void CharacterInstantiate::OnDestroy() {
    memorize.selected = GameController::SelectedCharacterType;
    const auto found =
        std::ranges::find_if(memorize.infos, [this](const Info& info) { return info.type == memorize.selected; });
    if (found != memorize.infos.end()) {
        // A warp's target wins over the room being left. In the tour without a warp both are empty
        // and the remembered room stays.
        const std::optional<SceneName> warp = Zerezore3VWarp::ActiveTarget();
        if (warp) found->scene = *warp;
        // The room this cast stands in: by the time a scene change destroys it, the active
        // scene is already the next one.
        else if (room) found->scene = *room;
    }
    Save();
}

void CharacterInstantiate::Save() const { Quor::Services::WriteJson(memorize, kFile, kFolder); }

} // namespace Zerezore3V
