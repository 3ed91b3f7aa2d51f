#pragma once
#include "tests/activities/tracing/SpellingFixture.h"

#include "activities/tracing/spelling/SPL2DragAndDrop.h"
#include "activities/tracing/spelling/SPL2GameManager.h"
#include "activities/tracing/spelling/SPL2MapGenerate.h"
#include "activities/tracing/spelling/SPL2Player.h"
#include "activities/tracing/spelling/SPL2SlotDrop.h"
#include "activities/tracing/spelling/SPL2UIManager.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace spelling_testing {

// The spelling runner played in the spelling scene: the game draw set to
// the runner, its tiles dragged through the engine's input.
class RunnerFixture : public SpellingFixture {
protected:
    RunnerFixture() {
        MixAndMatch::MixandMatchActivity::gameDraw = [] { return MixAndMatch::MixandMatchActivity::kRunnerFrom; };
    }

    static SPL2GameManager* Runner() { return engine::Object::FindObjectOfType<SPL2GameManager>(); }
    static SPL2Player& Player() { return *Runner()->player; }

    static std::vector<SPL2DragAndDrop*> Tiles() {
        std::vector<SPL2DragAndDrop*> tiles;
        for (const auto& object : Runner()->cloneList)
            if (auto* tile = object ? object->GetComponent<SPL2DragAndDrop>() : nullptr) tiles.push_back(tile);
        return tiles;
    }
    static SPL2SlotDrop& EmptySlot() {
        for (const auto& slot : Runner()->shapeCloneList)
            if (!slot->wordCorrect.empty()) return *slot;
        return *Runner()->shapeCloneList.front();
    }
    // The word of n letters is laid out, its slot still empty, and its tiles can be dragged.
    static bool WordReady(std::size_t letters) {
        SPL2GameManager* runner = Runner();
        return runner && runner->shapeCloneList.size() == letters && runner->uiManager->botPanel->activeSelf() &&
               !runner->uiManager->blockPanel->activeSelf() &&
               std::any_of(runner->shapeCloneList.begin(), runner->shapeCloneList.end(),
                           [](const auto& slot) { return !slot->wordCorrect.empty(); });
    }
    void AwaitWord(std::size_t letters) {
        ASSERT_TRUE(Await([letters] { return WordReady(letters); }, 3000))
            << "a word of " << letters << " letters; " << (Runner() ? Runner()->shapeCloneList.size() : 99) << " "
            << (Runner() && Runner()->uiManager->botPanel->activeSelf()) << " "
            << (Runner() && Runner()->uiManager->blockPanel->activeSelf()) << " "
            << (Runner() ? Runner()->WordIndex() : 99);
        Step(2);
    }
    // The first tile of the letter (either case), or none.
    static SPL2DragAndDrop* TileOf(const std::string& letter) {
        for (SPL2DragAndDrop* tile : Tiles())
            if (Upper(tile->text->text()) == Upper(letter) && !tile->isDrop) return tile;
        return nullptr;
    }
    void DragTile(SPL2DragAndDrop& tile, engine::GameObject& onto) {
        Swipe(Centre(*tile.gameObject()), Centre(onto), 10);
    }
    // Drags the right tile into the empty slot.
    void SolveWord() {
        SPL2SlotDrop& slot = EmptySlot();
        SPL2DragAndDrop* tile = TileOf(slot.wordCorrect);
        ASSERT_TRUE(tile) << "no tile " << slot.wordCorrect;
        DragTile(*tile, *slot.gameObject());
    }
    // The character has run and the next word is being laid out, or the game has ended.
    void AwaitRun(int words) {
        ASSERT_TRUE(Await([words] { return Runner()->WordIndex() == words + 1 || Player().isEnd; }, 5000));
    }
    // Whether a sound of that name is playing now.
    static bool Playing(const std::string& name) {
        for (Audio* audio : engine::Object::FindObjectsOfType<Audio>())
            if (audio->clip && audio->clip->name() == name && audio->GetAudioSource() &&
                audio->GetAudioSource()->isPlaying())
                return true;
        return false;
    }
};

} // namespace spelling_testing
