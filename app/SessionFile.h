#pragma once
#include <string>

namespace vorlex {

// Stores a signed-in session before the first scene, as the sign-in screens store
// it (account record with the parent token, child token and the child's profile):
// the file is the one `demo-account` writes,
//
//     {"account": <answer of registration or login>, "child": <answer of the child-token request>,
//      "gamedata": <optional: the child's game state as the server keeps it, null for none>}
//
// A "gamedata" replaces the stored game state, as the sign-in does once the child is chosen.
// False, with `error` telling why, when the file cannot be read or lacks a part.
bool StoreSessionFile(const std::string& file, std::string& error);

} // namespace vorlex
