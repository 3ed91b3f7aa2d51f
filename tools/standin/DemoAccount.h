#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace standin {

// Signs a demo parent ("demo", with the password given) with one child in at a running
// stand-in on 127.0.0.1, through its REST routes as the app would: registers the parent
// (or logs in when the name is taken, as on a kept data folder), adds a child when the
// account has none, asks for the first child's token and fetches that child's game
// state. The session is
//
//     {"account": <the sign-in answer: the account record with its parent token>,
//      "child": <the child-token answer: {"token", "children_data"}>,
//      "gamedata": <the child's kept game state, null when it has none>}
//
// or nothing, with `error` telling which step failed.
std::optional<nlohmann::ordered_json> SignInDemoAccount(int port, const std::string& password, std::string& error);

// Signs the first school user of that role ("teacher" or "student") in at the stand-in's school
// server, with the passwords that the stand-in wrote into its school folder's passwords file
// ({e-mail: password}); the login answer, the school user with its token, or nothing, with
// `error` telling why.
std::optional<nlohmann::ordered_json> SignInSchoolUser(int port, const std::string& role,
                                                       const std::string& passwordsFile, std::string& error);

} // namespace standin
