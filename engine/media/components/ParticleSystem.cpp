/*
 * Keeps the particles in one vector that Update steps through Simulate: living particles age and
 * move, dead ones are erased, then new ones are born from the emission rate. The play controls
 * change only flags, times and that vector, which Simulate acts on in its next step. Code that
 * alters particles must also call ParticlesChanged, or the version would no longer tell of the
 * change.
 */
#include "engine/media/components/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace engine {

float MinMaxCurve::Evaluate() const {
    return mode == ParticleSystemCurveMode::Constant ? constant : Random::Range(constantMin, constantMax);
}

std::shared_ptr<Sprite> ParticleSystem::TextureSheetAnimationModule::GetSprite(int32_t index) const {
    return index >= 0 && index < spriteCount() ? sprites[static_cast<std::size_t>(index)] : nullptr;
}

void ParticleSystem::TextureSheetAnimationModule::SetSprite(int32_t index, std::shared_ptr<Sprite> sprite) {
    if (index >= 0 && index < spriteCount()) sprites[static_cast<std::size_t>(index)] = std::move(sprite);
}

void ParticleSystem::TextureSheetAnimationModule::RemoveSprite(int32_t index) {
    // Sprites after the removed one move down by one index.
    if (index >= 0 && index < spriteCount()) sprites.erase(sprites.begin() + index);
}

template <typename Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        // playing_ stays true during a pause, so resuming keeps the time, while a stopped or
        // run-out system starts a new cycle.
        if (!s.playing_) s.time_ = 0.0;
        s.playing_ = true;
        s.paused_ = false;
        s.emitting_ = true;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    // A system that no longer plays can still be paused while it has particles, which freezes
    // them.
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.paused_ = s.playing_ || !s.particles_.empty(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEachSystem(withChildren, [stopBehavior](ParticleSystem& s) {
        s.playing_ = s.paused_ = s.emitting_ = false;
        s.time_ = s.emitDebt_ = 0.0;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear && !s.particles_.empty()) {
            s.particles_.clear();
            s.ParticlesChanged();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (s.particles_.empty()) return;
        s.particles_.clear();
        s.ParticlesChanged();
    });
}

void ParticleSystem::Emit(int32_t count) {
    Vector3 origin = transform()->position();
    Vector3 direction = transform()->forward();
    // Particles over the limit are dropped, not postponed: with 998 alive and a limit of 1000,
    // Emit(5) adds two.
    for (int32_t i = 0; i < count && particleCount() < main_.maxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = direction * main_.startSpeed.Evaluate();
        p.startLifetime = p.remainingLifetime = main_.startLifetime.Evaluate();
        p.startSize = main_.startSize.Evaluate();
        particles_.push_back(p);
        ParticlesChanged();
    }
}

int32_t ParticleSystem::GetParticles(std::span<Particle> out) const {
    std::size_t count = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), count, out.begin());
    return static_cast<int32_t>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    particles_.assign(particles.begin(), particles.end());
    ParticlesChanged();
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0.0f) return;
    if (!particles_.empty()) ParticlesChanged();
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position = p.position + p.velocity * dt;
    }
    // The dead go before emission, which frees room under maxParticles for this step's births.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (emitting_) {
        double step = dt;
        // Without looping, only the time left in the duration emits: at 4.9 of 5 seconds, a step
        // of 0.3 counts as 0.1.
        if (!main_.loop) step = std::min(step, main_.duration - time_);
        if (emission_.enabled && step > 0.0) {
            // The fraction carries over between steps. At rate 10 and steps of 0.016 the debt
            // grows by 0.16, so the seventh step reaches 1.12, emits one particle and keeps 0.12.
            emitDebt_ += emission_.rateOverTime.Evaluate() * step;
            auto whole = static_cast<int32_t>(emitDebt_);
            emitDebt_ -= whole;
            Emit(whole);
        }
        time_ += dt;
        if (time_ >= main_.duration) {
            // Removes all whole cycles at once: with a duration of 5, a time of 12 becomes 2.
            if (main_.loop) time_ -= main_.duration * static_cast<int64_t>(time_ / main_.duration);
            else emitting_ = false;
        }
    }
    // A system that has stopped emitting stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    // Only this system is played, since child systems have their own OnEnable and playOnAwake.
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime() * main_.simulationSpeed); }

} // namespace engine
