/*
 * Chains three steps from Start: the store's awaited initialisation, its data request, and a
 * callback that sets the scene's activity going.
 */
#include "app/DevSceneStart.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace vorlex {

void DevSceneStart::Start() { StartTask(LoadAndStart()); }

engine::Task<void> DevSceneStart::LoadAndStart() {
    ActivityDataManager* store = ActivityDataManager::Instance();
    // Awaited into a local: GCC 12 builds a co_await inside an if's condition wrongly.
    const bool ready = co_await store->Init(false, false);
    // When the store cannot be initialised, no activity is started and the scene stays as it was
    // built.
    if (!ready) co_return;
    store->GetDataWithMapping(0, engine::BindTo(this, [](std::int32_t) {
                                  auto* manager = engine::Object::FindObjectOfType<ActivityManager>();
                                  // Skipped when an activity is already active, so that one isn't
                                  // started over.
                                  if (manager && !manager->ActiveActivity()) manager->ProcessActivity(false);
                              }));
}

} // namespace vorlex
