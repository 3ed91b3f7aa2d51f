#pragma once
#include "tools/standin/Sqlite.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

using Json = nlohmann::ordered_json;

// School tokens are those of the school server's own users (SchoolData).
enum class TokenKind { Parent, Child, School };

// The accounts, child profiles, game states and session tokens, kept in one SQLite
// file so that they survive restarts. Records are JSON objects as the app reads them;
// passwords are kept hashed and tokens by their digest only. A token holds for
// `tokenLifetime` seconds after it is issued, and the tokens of a parent and of its
// children end when its password changes. Safe to call from the server's worker threads.
class Store {
public:
    Store(const std::filesystem::path& file, std::int64_t tokenLifetime);

    // The new account record, or nothing when the user name is taken.
    std::optional<Json> Register(const std::string& username, const std::string& password, const std::string& email,
                                 int roleId);
    // The account record when the password matches the account of that user name or e-mail address.
    std::optional<Json> Login(const std::string& username, const std::string& password);
    std::optional<Json> Account(const std::string& id);
    // Whether an account has this user name or e-mail address.
    bool Exists(const std::string& usernameOrEmail);
    // Merges `fields` into the record, an "email" text among them becoming the address that
    // checks and sign-ins find, and sets a new password when given, which ends every token of
    // the account and of its children; the updated record.
    Json UpdateAccount(const std::string& id, const Json& fields, const std::optional<std::string>& password);
    // Removes the account with its children, their game states and every token of them; the
    // ids of the children removed.
    std::vector<std::string> DeleteAccount(const std::string& id);

    // A fresh random token for the owner (an account or a child id).
    std::string IssueToken(TokenKind kind, const std::string& owner);
    // The owner of a token of that kind, or nothing for an unknown or ended one.
    std::optional<std::string> Owner(TokenKind kind, const std::string& token);

    // Stores a new profile under the parent, giving it an id and creation time; the stored profile.
    Json AddChild(const std::string& parentId, Json profile);
    // The parent's children, newest first.
    std::vector<Json> Children(const std::string& parentId);
    std::optional<Json> Child(const std::string& parentId, const std::string& childId);
    // Merges `fields` into the parent's child of that id; nothing when there is no such child.
    std::optional<Json> UpdateChild(const std::string& parentId, const std::string& childId, const Json& fields);
    bool DeleteChild(const std::string& parentId, const std::string& childId);

    std::optional<std::string> GameData(const std::string& childId);
    void SaveGameData(const std::string& childId, const std::string& data);

private:
    std::optional<Json> ReadAccount(const std::string& id);
    void WriteAccount(const Json& record);
    void SetChildrenOfAccount(const std::string& parentId);
    // Deletes the tokens of the account and of its children.
    void EndTokensOfAccount(const std::string& id);

    const std::int64_t tokenLifetime_;
    std::mutex mutex_;
    Database db_;
};

} // namespace standin
