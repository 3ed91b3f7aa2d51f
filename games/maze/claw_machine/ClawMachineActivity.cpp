/*
 * Feeds the claw machine's manager from one of two sources and leaves the scene when the play is
 * done. Prepare settles the source: coming from the playroom it starts the manager at once and
 * AsksContent then declines the server's content; otherwise PlayAnswer checks the server's reply
 * and hands it over. In both cases the manager is given Finish as its end callback.
 */
#include "games/maze/claw_machine/ClawMachineActivity.h"
#include "games/maze/claw_machine/ClawMachineGameManager.h"

#include "learning/video/GameContentId.h"

#include "backend/scenes/LoadingSceneManager.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/json/JsonUtility.h"

#include <utility>

namespace ClawMachine {
namespace {

std::optional<ClawMachineData> ReadRecord(const std::string& reply) {
    auto record = engine::JsonUtility::FromJson<ClawMachineData>(reply);
    if (!record) return std::nullopt;
    return std::move(*record);
}

[[maybe_unused]] const engine::PerEngineStatics clawEntryStatics(ClawMachineActivity::openedFromPlayroom);

} // namespace

void ClawMachineActivity::Start() { Init(ActivityInfo{}); }

void ClawMachineActivity::Prepare() {
    opened_ = true;
    // Read and cleared in one step, so a later opening from a lesson doesn't inherit the static
    // flag; fromPlayroom_ keeps the answer for AsksContent, which is therefore right only after
    // Prepare.
    fromPlayroom_ = std::exchange(openedFromPlayroom, false);
    if (fromPlayroom_ && manager) manager->PlayFromPlayroom(engine::BindTo(this, [this] { Finish(); }));
}

bool ClawMachineActivity::AsksContent() const { return !fromPlayroom_; }

std::optional<GameData> ClawMachineActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(ClawMachineGameManager::kGameKey);
}

std::optional<std::string> ClawMachineActivity::CheckContent(const std::string& reply, const GameData&) const {
    if (!ReadRecord(reply)) return std::string("Game data is not a claw machine set");
    return std::nullopt;
}

void ClawMachineActivity::PlayAnswer(const std::string& reply) {
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    // The dereference relies on the check above, which has just parsed this same reply
    // successfully.
    if (manager) manager->Play(*ReadRecord(reply), engine::BindTo(this, [this] { Finish(); }));
}

void ClawMachineActivity::Leave() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::ZereZore3V);
}

} // namespace ClawMachine
