/*
 * Loads a saved sign-in from a JSON file into the app's local data, so that it can start already
 * signed in. The account and child records are required and go through the network manager; the
 * game state and school user are optional and go straight to LocalDataPlayer. The final save is
 * reached only when each part that is used has parsed.
 */
#include "app/SessionFile.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "seams/school/UserData.h"

#include "engine/json/JsonUtility.h"

#include <fstream>
#include <sstream>

namespace vorlex {

bool StoreSessionFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read session file '" + file + "'";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto session = engine::JsonUtility::Parse(text.str());
    // The checks run left to right and stop at the first failure, so a part is known to be an
    // object before its token is looked up.
    const bool complete = session && session->is_object() && (*session)["account"].is_object() &&
                          (*session)["account"]["token"].is_string() && (*session)["child"].is_object() &&
                          (*session)["child"]["token"].is_string();
    if (!complete) {
        error = "session file '" + file + "' needs an \"account\" with its token and a \"child\" with its token";
        return false;
    }
    VorlexNetworkManager::MapUserData(engine::JsonUtility::Dump((*session)["account"]));
    VorlexNetworkManager::MapChildData(engine::JsonUtility::Dump((*session)["child"]));
    // The game state the server keeps replaces the stored one, as after choosing a child.
    if (const auto state = session->find("gamedata"); state != session->end()) {
        // A null game state is read as an empty object, which replaces the stored state, whereas a
        // file without the key leaves the stored state as it is.
        auto parsed = engine::JsonUtility::FromJsonValue<ChildrenGameData>(
            state->is_null() ? engine::JsonValue::object() : *state);
        if (!parsed) {
            error = "session file '" + file + "': unreadable \"gamedata\": " + parsed.error();
            return false;
        }
        LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>(std::move(*parsed)));
    }
    // A signed-in school user (demo-account --school) becomes the school edition's user.
    if (const auto school = session->find("school"); school != session->end() && school->is_object()) {
        auto user = engine::JsonUtility::FromJsonValue<WEXA::UserData>(*school);
        if (!user) {
            error = "session file '" + file + "': unreadable \"school\": " + user.error();
            return false;
        }
        LocalDataPlayer::WexaUserData(std::make_shared<WEXA::UserData>(std::move(*user)));
        // Signed in at the school, the app starts in school mode.
        LocalDataPlayer::ActiveWexa(true);
        LocalDataPlayer::ChangeMode(false);
    }
    LocalDataPlayer::Save();
    return true;
}

} // namespace vorlex
