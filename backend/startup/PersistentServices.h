#pragma once

// The objects that live for the whole run and that every scene's code reaches
// through their shared instances: the REST client, the scene switch with its
// loading canvas, the sound manager with the app's named sounds, the dialog
// box, the overlay canvas with the back and pause buttons, the waiting covers,
// the video controller, the reminders and the app-link receiver.
namespace PersistentServices {

// The built-in table of the app's named sounds.
inline constexpr const char* kSoundTable = "Config/SFXData";

// Creates, in the scene being built, each of them that neither a live one nor
// one already made in this scene stands for; each keeps its object across
// scene changes once it wakes. Run by the splash and, through the app's scene
// registry, by every other scene, so a run started in any scene has them.
void Ensure();

} // namespace PersistentServices
