/*
 * While switched on, copies the template once per Duration, shrinks each copy by a fixed step per
 * frame and destroys it when its life runs out. Switching off destroys the remaining copies at
 * once.
 */
#include "activities/conversation/tour/SmokeGenerator.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

void SmokeGenerator::Generate(bool isStart) {
    _isGenerating = isStart;
    if (isStart) return MakePuff();
    for (Puff& puff : _puffs)
        if (puff.object) engine::Object::Destroy(puff.object.get());
    _puffs.clear();
}

void SmokeGenerator::MakePuff() {
    if (!_tempImage) return;
    engine::GameObject* puff = engine::Object::Instantiate(_tempImage, _templateParent.get());
    puff->SetActive(true);
    _puffs.push_back({puff, LifeTime});
    puff->transform()->SetParent(transform()->parent(), true);
}

void SmokeGenerator::Update() {
    const float dt = engine::Time::deltaTime();
    if (_isGenerating) {
        _sinceLast += dt;
        if (_sinceLast >= Duration) {
            // Keeps the overshoot: with Duration 0.2, reaching 0.23 leaves 0.03 towards the next
            // puff, so the pace does not drift.
            _sinceLast -= Duration;
            MakePuff();
        }
    }
    for (Puff& puff : _puffs) {
        puff.life -= dt;
        if (puff.object) {
            engine::Vector3 scale = puff.object->transform()->localScale();
            puff.object->transform()->localScale({scale.x - kShrink, scale.y - kShrink, scale.z - kShrink});
        }
        if (puff.life < 0.0f) _removal.push_back(puff.object.get());
    }
    // Expired puffs are erased only here, because erasing inside the loop above would invalidate
    // its iterators.
    for (engine::GameObject* gone : _removal) {
        std::erase_if(_puffs, [gone](const Puff& puff) { return puff.object.get() == gone; });
        if (gone) engine::Object::Destroy(gone);
    }
    _removal.clear();
}
