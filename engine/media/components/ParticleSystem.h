#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

enum class ParticleSystemCurveMode { Constant, TwoConstants };

// A value drawn for each particle: a constant, or uniformly between two constants.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constant(max), constantMin(min), constantMax(max) {}

    float Evaluate() const;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle effect as data: particles are born by the emission rate (or Emit), move along
// the system's forward axis at their start speed and die when their lifetime has passed,
// all with the frame's scaled time x simulationSpeed. playOnAwake plays the system whenever
// it is enabled. Nothing is drawn.
class ParticleSystem : public MonoBehaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
        float startSize = 1.0f;
    };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        int32_t maxParticles = 1000;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};
    };
    // Sprites the particles cycle through.
    struct TextureSheetAnimationModule {
        bool enabled = false;
        std::vector<std::shared_ptr<Sprite>> sprites;
        int32_t spriteCount() const { return static_cast<int32_t>(sprites.size()); }
        void AddSprite(std::shared_ptr<Sprite> sprite) { sprites.push_back(std::move(sprite)); }
        std::shared_ptr<Sprite> GetSprite(int32_t index) const;
        void SetSprite(int32_t index, std::shared_ptr<Sprite> sprite);
        void RemoveSprite(int32_t index);
    };

    MainModule& main() { return main_; }
    EmissionModule& emission() { return emission_; }
    TextureSheetAnimationModule& textureSheetAnimation() { return textureSheetAnimation_; }
    const TextureSheetAnimationModule& textureSheetAnimation() const { return textureSheetAnimation_; }

    // These act on the systems of the child objects too unless withChildren is false.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits particles now, whether or not the system plays.
    void Emit(int32_t count);

    // Playing lasts while the system emits and then while its particles live.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return isPlaying() && emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    int32_t GetParticles(std::span<Particle> out) const;
    void SetParticles(std::span<const Particle> particles);
    // The living particles, for drawing them.
    std::span<const Particle> particles() const { return particles_; }
    // Moves whenever the particles change (born, moved, gone, set or cleared), to a value no
    // other system has had, so that what was drawn from them stands while it stays.
    uint64_t particlesVersion() const { return version_; }

    void Simulate(float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <typename Action>
    void ForEachSystem(bool withChildren, Action action);

    MainModule main_;
    EmissionModule emission_;
    TextureSheetAnimationModule textureSheetAnimation_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    double emitDebt_ = 0.0; // fractional particles owed by the emission rate
    void ParticlesChanged() { version_ = ++versions_; }
    static inline uint64_t versions_ = 0;
    uint64_t version_ = ++versions_;
};

} // namespace engine
