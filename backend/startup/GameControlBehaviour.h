#pragma once
#include "foundation/core/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

// The base of a word game's scene controller: the step before its first frame
// and ShowMenu are the game's to fill; GetMySelf tells whether a room's client
// list holds the signed-in user.
class GameControlBehaviour : public Singleton<GameControlBehaviour> {
public:
    // One member of a multiplayer room as the room's server lists it.
    struct Client {
        std::string socket;
        std::string user_id;
        std::string username;
        std::int32_t characterId = 0;
        std::int32_t score = 0;
        std::int32_t stage = 0;
        std::int32_t status = 0;
    };

    virtual void ShowMenu() {}
    // Whether any client has the signed-in user's login name.
    static bool GetMySelf(const std::vector<Client>& clients);

protected:
    void Start() override {}
};

// A helper component of the game scenes; its interface pass draws nothing (the engine
// here has no immediate-mode interface pass, so nothing calls it).
class GameHelper : public engine::MonoBehaviour {
public:
    void OnGUI() {}
};
