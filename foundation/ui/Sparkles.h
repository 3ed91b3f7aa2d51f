#pragma once

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

// The particle effects of the games: stars of ours (a particle without
// a picture is drawn as a white square), played when the game asks for them, never on their
// own as the scene wakes.
namespace Sparkles {

engine::ParticleSystem* Add(engine::GameObject& holder, bool loop = false);

} // namespace Sparkles
