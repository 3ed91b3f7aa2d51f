#include "app/DevSceneStart.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace vorlex {

void DevSceneStart::Start() { StartTask(LoadAndStart()); }

engine::Task<void> DevSceneStart::LoadAndStart() {
    ActivityDataManager* store = ActivityDataManager::Instance();
    if (!co_await store->Init(false, false)) co_return;
    store->GetDataWithMapping(0, engine::BindTo(this, [](std::int32_t) {
                                  auto* manager = engine::Object::FindObjectOfType<ActivityManager>();
                                  if (manager && !manager->ActiveActivity()) manager->ProcessActivity(false);
                              }));
}

} // namespace vorlex
