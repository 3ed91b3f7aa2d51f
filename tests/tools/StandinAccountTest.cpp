#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include "tools/standin/Sqlite.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

// A parent and the stand-in's data folder, which outlives the stand-in between restarts.
class StandinAccountTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder already exists when the process
    // is started in it. A test that needs other options has to call Restart, since a process with
    // the default ones is running by then.
    StandinAccountTest() { Start(); }

    // Needs no running process: emplace builds the first one, or replaces whatever the optional
    // still holds. The options go to the process as given, and an empty list means its defaults.
    void Start(const std::vector<std::string>& options = {}) {
        standin.emplace(folder.path() / "data", log(), options);
    }
    // Ends the old process before the new one opens the same data folder and log. Options do not
    // carry over: a plain Restart() after one with options goes back to the defaults.
    void Restart(const std::vector<std::string>& options = {}) {
        standin.reset();
        Start(options);
    }
    // The log lies beside the data folder, not in it, and its path stays the same across restarts.
    std::filesystem::path log() const { return folder.path() / "requests.log"; }

    // Registers "ann" and adds one child: the parent's record (with its token) and the child's id.
    Json RegisterParent() {
        // The body is already form-encoded: %26 stands for an ampersand, so the password is
        // Secret&1, and %40 for the at sign. A bare ampersand would end the password field early.
        // Later logins have to send the same encoded text. The empty second argument means that no
        // token is sent.
        Answer registered =
            standin->Form("/api/users", "", "username=ann&password=Secret%261&email=ann%40example.com&role_id=2");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
        // don't compile in a function that returns one.
        EXPECT_EQ(registered.status, 200) << registered.body;
        return registered.json();
    }
    // Reads just "_id" and "token" from the parent, so a test can pass a hand-built object with
    // these two keys. The other fields are fixed, and tests rely on them, such as avatarIndex 3.
    std::string AddChild(const Json& parent, const std::string& name) {
        const Json body = {{"parent_id", parent["_id"]}, {"firstname", name}, {"birthdate", 0},
                           {"avatarIndex", 3},           {"guideTour", 1},    {"levelSkill", 2}};
        Answer added = standin->Send("POST", "/api/users/children", parent["token"], body.dump());
        EXPECT_EQ(added.status, 200) << added.body;
        // An answer without "_id" gives an empty id instead of throwing, so the failed status
        // above is still reported and the test goes on.
        return added.json().value("_id", "");
    }

    TempFolder folder;
    // Optional so that a test can end the process in mid-test, either to restart it or to work on
    // its files while nothing runs.
    std::optional<StandinProcess> standin;
};

// Covers the whole chain of parent, child, child token and game state, then repeats the reads
// after a restart, so that what held only in memory would show up as a failure.
TEST_F(StandinAccountTest, AccountChildrenAndGameStateSurviveARestart) {
    const Json parent = RegisterParent();
    const std::string parentToken = parent["token"];
    EXPECT_EQ(parent["username"], "ann");
    EXPECT_EQ(parent["email"], "ann@example.com");
    EXPECT_FALSE(parent["invitation_code"].get<std::string>().empty());
    // The password must not come back in the answer in any form, so the key itself has to be
    // absent.
    EXPECT_FALSE(parent.contains("password"));

    const std::string first = AddChild(parent, "Mia");
    const std::string second = AddChild(parent, "Leo");
    Answer list =
        standin->Send("GET", "/api/users/children?parent_id=" + parent["_id"].get<std::string>(), parentToken);
    ASSERT_EQ(list.status, 200);
    ASSERT_EQ(list.json().size(), 2u);
    EXPECT_EQ(list.json()[0]["_id"], second) << "the newest child comes first";
    EXPECT_EQ(list.json()[0]["firstname"], "Leo");
    EXPECT_EQ(list.json()[1]["avatarIndex"], 3);

    // Trades the parent's token for one tied to a single child. The game state routes take this
    // child token and no child id, so the token alone decides whose state is read or written.
    Answer chosen = standin->Form("/api/users/children/gettoken", parentToken, "id=" + first);
    ASSERT_EQ(chosen.status, 200) << chosen.body;
    const std::string childToken = chosen.json()["token"];
    EXPECT_EQ(chosen.json()["children_data"]["firstname"], "Mia");
    EXPECT_NE(childToken, parentToken);

    Answer fresh = standin->Send("GET", "/api/childgamedata", childToken);
    EXPECT_EQ(fresh.status, 200);
    EXPECT_EQ(fresh.body, "") << "a child without a game state gets an empty answer";
    // The nested object matters: the state has to come back with its inner structure equal, both
    // as the answer to the POST and after the restart.
    const Json state = {{"levelIndex", 4}, {"currentBgSelect", 1}, {"boardGame", {{"completed_plays", 2}}}};
    EXPECT_EQ(standin->Send("POST", "/api/childgamedata", childToken, state.dump()).json(), state);

    Restart();

    // The old tokens still hold, and a new login reaches the same account.
    EXPECT_EQ(standin->Send("GET", "/api/childgamedata", childToken).json(), state);
    // The account record lists child ids in the order they were added, Mia then Leo, while the
    // children route above puts the newest first.
    EXPECT_EQ(standin->Send("GET", "/api/users/data", parentToken).json()["children"], Json::array({first, second}));
    Answer login = standin->Form("/api/users/login", "", "username=ann&password=Secret%261");
    ASSERT_EQ(login.status, 200) << login.body;
    EXPECT_EQ(login.json()["_id"], parent["_id"]);
    EXPECT_EQ(login.json()["invitation_code"], parent["invitation_code"]);
    EXPECT_NE(login.json()["token"], parentToken);
    // A child token gained through the new login shows the state saved under the old one, so the
    // state belongs to the child and not to the token or the sign-in.
    Answer again = standin->Form("/api/users/children/gettoken", login.json()["token"], "id=" + first);
    EXPECT_EQ(standin->Send("GET", "/api/childgamedata", again.json()["token"]).json(), state);

    EXPECT_EQ(standin->Form("/api/users/login", "", "username=ann&password=wrong").status, 401);
    // A taken username is refused with 409 even though the password differs, so registering again
    // can't replace the account.
    EXPECT_EQ(standin->Form("/api/users", "", "username=ann&password=other").status, 409);
}

TEST_F(StandinAccountTest, UpdatesKeepServerFieldsAndChangeThePassword) {
    const Json parent = RegisterParent();
    // Mixes fields a parent may change, activity_played and password, with ones the server keeps
    // for itself. The kept ones are passed over without an error: the answer is still 200 and
    // shows the old username, invitation code, role and is_validate.
    const Json update = {{"id", parent["_id"]},         {"activity_played", 3}, {"password", "new-pass"},
                         {"invitation_code", "HACKED"}, {"username", "eve"},    {"role_id", 99},
                         {"is_validate", false}};
    Answer updated = standin->Send("PUT", "/api/users", parent["token"], update.dump());
    ASSERT_EQ(updated.status, 200) << updated.body;
    EXPECT_EQ(updated.json()["activity_played"], 3);
    EXPECT_EQ(updated.json()["username"], "ann");
    EXPECT_EQ(updated.json()["invitation_code"], parent["invitation_code"]);
    EXPECT_EQ(updated.json()["role_id"], 2);
    EXPECT_EQ(updated.json()["is_validate"], true);
    EXPECT_FALSE(updated.json().contains("password"));
    EXPECT_EQ(standin->Form("/api/users/login", "", "username=ann&password=new-pass").status, 200);
    EXPECT_EQ(standin->Form("/api/users/login", "", "username=ann&password=Secret%261").status, 401);
    // The new password ended the old token; the answer hands out a fresh one.
    EXPECT_EQ(standin->Send("GET", "/api/users/data", parent["token"]).status, 401);
    const std::string token = updated.json()["token"];
    EXPECT_EQ(standin->Send("GET", "/api/users/data", token).json()["role_id"], 2);
    // An update without a password keeps the tokens.
    EXPECT_EQ(standin->Send("PUT", "/api/users", token, Json{{"activity_played", 4}}.dump()).status, 200);
    EXPECT_EQ(standin->Send("GET", "/api/users/data", token).status, 200);

    // AddChild takes its token from the record, and the one in parent ended with the password
    // change, so a copy carries the fresh token.
    Json signedIn = parent;
    signedIn["token"] = token;
    const std::string child = AddChild(signedIn, "Mia");
    // Sends the new name alone. The avatarIndex of 3 that AddChild set has to survive, so an
    // update merges into the child rather than replacing it.
    Answer renamed =
        standin->Send("PUT", "/api/users/children", token, Json{{"_id", child}, {"firstname", "Mila"}}.dump());
    EXPECT_EQ(renamed.json()["firstname"], "Mila");
    EXPECT_EQ(renamed.json()["avatarIndex"], 3);
    EXPECT_EQ(standin->Send("DELETE", "/api/users/children?id=" + child, token).status, 200);
    // Deleting the same child twice gives 404 the second time, which also shows that the first
    // call really removed it.
    EXPECT_EQ(standin->Send("DELETE", "/api/users/children?id=" + child, token).status, 404);

    EXPECT_EQ(standin->Send("DELETE", "/api/users/delete", token).status, 200);
    EXPECT_EQ(standin->Send("GET", "/api/users/data", token).status, 401) << "the deleted account's token is gone";
}

// Rows kept of an owner in the stand-in's files, read from disk: progress rows of every kind
// and word-record runs and words.
std::int64_t RowsOf(const std::filesystem::path& data, const std::string& owner) {
    std::int64_t rows = 0;
    // Opens one file, adds up the owner's rows in the named tables, and lets the database object
    // go at the end of the call, so no handle outlives the count.
    auto count = [&](const std::filesystem::path& file, std::initializer_list<const char*> tables) {
        standin::Database db(file);
        for (const char* table : tables) {
            // SQL parameters can stand for values but not for table names, so the table is joined
            // into the text from the fixed lists below, while the owner is bound.
            auto row = db.Prepare(std::string("SELECT COUNT(*) FROM ") + table + " WHERE owner = ?1");
            // COUNT(*) without grouping yields exactly one row, zero included, so a single Step is
            // enough before reading column 0.
            row.Bind(1, owner).Step();
            rows += row.Int(0);
        }
    };
    count(data / "progress.sqlite", {"completed", "records", "balances"});
    count(data / "word_records.sqlite", {"runs", "words"});
    return rows;
}

// Deleting a child removes what it did and earned, leaving its sibling's; deleting the account
// removes the rest, the parent's own balances among them. Read back from the files after a restart.
TEST_F(StandinAccountTest, DeletionRemovesTheProgressOfWhoIsDeleted) {
    const Json parent = RegisterParent();
    const std::string token = parent["token"];
    const std::string mia = AddChild(parent, "Mia");
    const std::string leo = AddChild(parent, "Leo");
    // Both children do the same things with the same activity, quest and test ids, so the owner is
    // what tells their rows apart. A deletion that matched on anything else would take the
    // sibling's rows too.
    for (const std::string& child : {mia, leo}) {
        const std::string own = standin->Form("/api/users/children/gettoken", token, "id=" + child).json()["token"];
        EXPECT_EQ(standin->Form("/api/storygame/user", own, "activity_id=book-1").status, 200);
        EXPECT_EQ(standin->Form("/api/quest/record", own, "child_id=" + child + "&quest_id=q1").status, 200);
        EXPECT_EQ(standin->Form("/api/game/result", own, "game_type=QUIZ&result=3").status, 200);
        EXPECT_EQ(standin->Form("/api/speech_word_record/record/create", own, "test_id=t1").status, 200);
    }
    // Made with the parent's own token, so the balance belongs to the parent. It is the single row
    // expected for the parent's id after Mia is deleted.
    EXPECT_EQ(
        standin->Send("PUT", "/api/currency/increase", token, Json{{"name", "ticket"}, {"amount", 5}}.dump()).status,
        200);
    const std::filesystem::path data = folder.path() / "data";
    // Proves that there is something to delete: the four posts of the loop left four rows across
    // the five tables. Without this the later zero would also pass if nothing had ever been
    // stored, or if the owner id didn't match.
    ASSERT_EQ(RowsOf(data, mia), 4);

    EXPECT_EQ(standin->Send("DELETE", "/api/users/children?id=" + mia, token).status, 200);
    // Counting after a restart shows that the deletion reached the files and that starting up does
    // not bring the rows back.
    Restart();
    EXPECT_EQ(RowsOf(data, mia), 0);
    EXPECT_EQ(RowsOf(data, leo), 4);
    EXPECT_EQ(RowsOf(data, parent["_id"]), 1);

    EXPECT_EQ(standin->Send("DELETE", "/api/users/delete", token).status, 200);
    Restart();
    // Leo was not deleted by name; his rows have to go because his parent's account did.
    EXPECT_EQ(RowsOf(data, leo), 0);
    EXPECT_EQ(RowsOf(data, parent["_id"]), 0);
}

// A new password signs out every sign-in of the account, and every child profile chosen
// through one; another account's sign-ins hold.
TEST_F(StandinAccountTest, APasswordChangeEndsEveryTokenOfTheAccountAndOfItsChildren) {
    const Json parent = RegisterParent();
    const std::string first = AddChild(parent, "Mia");
    const std::string second = AddChild(parent, "Leo");
    // A second sign-in of the same account, held next to the one from registration, so the test
    // can tell ending one token from ending them all.
    const std::string otherLogin =
        standin->Form("/api/users/login", "", "username=ann&password=Secret%261").json()["token"];
    // Gives an empty string when the choice is refused. The check further down that each child
    // token gets 200 would catch that before the password is changed.
    const auto childToken = [&](const std::string& parentToken, const std::string& child) {
        return standin->Form("/api/users/children/gettoken", parentToken, "id=" + child).json().value("token", "");
    };
    // One token for Mia from each sign-in, and one for Leo from the second. The password is later
    // changed through the first sign-in, so ending just the tokens that came from it would leave
    // two of these three alive.
    const std::vector<std::string> childTokens = {childToken(parent["token"], first), childToken(otherLogin, first),
                                                  childToken(otherLogin, second)};
    const std::string bob = standin->Form("/api/users", "", "username=bob&password=pw").json()["token"];
    // Bob's registration answer was cut down to its token, so his id is read back from his data,
    // and a two-key object stands in for the full parent record AddChild usually gets.
    const std::string bobChild =
        AddChild({{"_id", standin->Send("GET", "/api/users/data", bob).json()["_id"]}, {"token", bob}}, "Kim");
    const std::string bobChildToken = childToken(bob, bobChild);
    for (const std::string& token : childTokens)
        ASSERT_EQ(standin->Send("GET", "/api/childgamedata", token).status, 200);

    // The answer to this request carries the replacement token, which is used below to choose a
    // child again.
    Answer changed = standin->Send("PUT", "/api/users", parent["token"], Json{{"password", "new-pass"}}.dump());
    ASSERT_EQ(changed.status, 200) << changed.body;
    for (const std::string& token : {parent["token"].get<std::string>(), otherLogin})
        EXPECT_EQ(standin->Send("GET", "/api/users/data", token).status, 401) << "a parent token of the old password";
    for (const std::string& token : childTokens) {
        Answer refused = standin->Send("GET", "/api/childgamedata", token);
        EXPECT_EQ(refused.status, 401) << "a child token chosen under the old password";
        // Writing is tried as well as reading, since a refused read alone would not show that the
        // game state can no longer be changed.
        EXPECT_EQ(standin->Send("POST", "/api/childgamedata", token, "{\"levelIndex\":9}").status, 401);
    }
    const std::string fresh = changed.json()["token"];
    EXPECT_EQ(standin->Send("GET", "/api/childgamedata", childToken(fresh, first)).status, 200) << "a new choice holds";
    EXPECT_EQ(standin->Send("GET", "/api/users/data", bob).status, 200);
    EXPECT_EQ(standin->Send("GET", "/api/childgamedata", bobChildToken).status, 200) << "another account's child holds";
}

// Checks and sign-ins find an account by the address it has now, also after a restart.
TEST_F(StandinAccountTest, AChangedEmailIsTheOneChecksAndSignInsFind) {
    const Json parent = RegisterParent();
    // The value is pasted straight into the URL, so callers pass it percent-encoded, with %40 for
    // the at sign.
    const auto exists = [&](const std::string& param) {
        return standin->Send("GET", "/api/users/check?param=" + param).json()["isExist"].get<bool>();
    };
    // The username field of the login takes a username or an email address, so one helper serves
    // both.
    const auto signIn = [&](const std::string& name) {
        return standin->Form("/api/users/login", "", "username=" + name + "&password=Secret%261").status;
    };
    // Confirms that the old address works before the change; otherwise its later refusal would
    // prove nothing.
    EXPECT_TRUE(exists("ann%40example.com"));
    EXPECT_EQ(signIn("ann%40example.com"), 200);

    Answer changed = standin->Send("PUT", "/api/users", parent["token"], Json{{"email", "ann@new.example"}}.dump());
    ASSERT_EQ(changed.status, 200) << changed.body;
    EXPECT_EQ(changed.json()["email"], "ann@new.example");
    // The same five checks run twice, first on the live process and then on one that has just read
    // its data from disk, so a stale lookup by address shows up in either.
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "at once");
        if (restarted) Restart();
        EXPECT_FALSE(exists("ann%40example.com"));
        EXPECT_TRUE(exists("ann%40new.example"));
        EXPECT_EQ(signIn("ann%40example.com"), 401);
        EXPECT_EQ(signIn("ann%40new.example"), 200);
        // Changing the address leaves sign-in by username as it was.
        EXPECT_EQ(signIn("ann"), 200);
    }
    // An address that is no text changes nothing.
    EXPECT_EQ(standin->Send("PUT", "/api/users", parent["token"], R"({"email": 5})").status, 400);
    // The refused update must leave the stored address in place, not clear it or turn it into
    // text.
    EXPECT_TRUE(exists("ann%40new.example"));
}

TEST_F(StandinAccountTest, ParentAndChildRoutesRefuseBadTokensWith401) {
    const Json parent = RegisterParent();
    const std::string parentToken = parent["token"];
    const std::string child = AddChild(parent, "Mia");
    const std::string childToken =
        standin->Form("/api/users/children/gettoken", parentToken, "id=" + child).json()["token"];
    const std::string parentQuery = "?parent_id=" + parent["_id"].get<std::string>();

    // A route together with a token that is valid in itself but belongs to the wrong side, parent
    // or child.
    struct Route {
        const char* method;
        std::string path;
        std::string wrongToken; // the other kind's token
    };
    // The first seven routes want a parent token and so are tried with the child's; the two game
    // state routes want a child token and are tried with the parent's.
    const std::vector<Route> routes = {
        {"GET", "/api/users/data", childToken},
        {"PUT", "/api/users", childToken},
        {"GET", "/api/users/children" + parentQuery, childToken},
        {"POST", "/api/users/children", childToken},
        {"POST", "/api/users/children/gettoken", childToken},
        {"DELETE", "/api/users/children?id=" + child, childToken},
        {"DELETE", "/api/users/delete", childToken},
        {"GET", "/api/childgamedata", parentToken},
        {"POST", "/api/childgamedata", parentToken},
    };
    for (const auto& route : routes)
        for (const std::string& token : {std::string(), std::string("not-a-token"), route.wrongToken}) {
            // With nine routes and three tokens this sends 27 requests. The body is an empty
            // object, which lacks fields such as parent_id that would give 400 under a good token,
            // so a 401 here also shows that the token is checked before the input.
            Answer answer = standin->Send(route.method, route.path, token, "{}");
            EXPECT_EQ(answer.status, 401) << route.method << " " << route.path << " with '" << token << "'";
            // The status is repeated inside the JSON body, and the two have to agree.
            EXPECT_EQ(answer.json()["status"], 401);
        }
    // Nothing was changed by the refused requests.
    EXPECT_EQ(standin->Send("GET", "/api/users/children" + parentQuery, parentToken).json().size(), 1u);
}

TEST_F(StandinAccountTest, BadInputGets400AndOtherAccountsGet403) {
    const Json parent = RegisterParent();
    const std::string token = parent["token"];
    const std::string id = parent["_id"];
    // A real second account, so the 403 cases aim at an id that exists and can't be confused with
    // an unknown one.
    const std::string other = standin->Form("/api/users", "", "username=bob&password=pw").json()["_id"];

    // One request and the status it must get. The content type is part of the case because some
    // routes read form fields and others JSON.
    struct Case {
        const char* what;
        const char* method;
        std::string path;
        std::string token;
        std::string body;
        std::string type;
        int status;
    };
    const std::string form = "application/x-www-form-urlencoded";
    const std::string json = "application/json";
    // The statuses separate three reasons: 400 for input that is missing, malformed or of the
    // wrong type, 403 for well-formed input that asks for too much, and 404 for an unknown child.
    // For example, role_id=two is 400, while role_id=99 is a number and gets 403. The login with
    // bob's correct name and password in the query still gets 400, so credentials count just when
    // they come in the body.
    const std::vector<Case> cases = {
        {"register without password", "POST", "/api/users", "", "username=x", form, 400},
        {"register with a text role", "POST", "/api/users", "", "username=x&password=p&role_id=two", form, 400},
        {"register as an administrator", "POST", "/api/users", "", "username=x&password=p&role_id=99", form, 403},
        {"login without name", "POST", "/api/users/login", "", "password=p", form, 400},
        {"login with the credentials in the query", "POST", "/api/users/login?username=bob&password=pw", "", "", form,
         400},
        {"register with the credentials in the query", "POST", "/api/users?username=y&password=p", "", "", form, 400},
        {"check without param", "GET", "/api/users/check", "", "", json, 400},
        {"update with broken JSON", "PUT", "/api/users", token, "{\"id\":", json, 400},
        {"update with a JSON array", "PUT", "/api/users", token, "[1]", json, 400},
        {"update with a number password", "PUT", "/api/users", token, "{\"password\":5}", json, 400},
        {"update of another account", "PUT", "/api/users", token, Json{{"id", other}}.dump(), json, 403},
        {"child without parent_id", "POST", "/api/users/children", token, "{\"firstname\":\"A\"}", json, 400},
        {"child without firstname", "POST", "/api/users/children", token, Json{{"parent_id", id}}.dump(), json, 400},
        {"child with a text avatar", "POST", "/api/users/children", token,
         Json{{"parent_id", id}, {"firstname", "A"}, {"avatarIndex", "3"}}.dump(), json, 400},
        {"child of another parent", "POST", "/api/users/children", token,
         Json{{"parent_id", other}, {"firstname", "A"}}.dump(), json, 403},
        {"children of another parent", "GET", "/api/users/children?parent_id=" + other, token, "", json, 403},
        {"children without parent_id", "GET", "/api/users/children", token, "", json, 400},
        {"child update without _id", "PUT", "/api/users/children", token, "{\"firstname\":\"A\"}", json, 400},
        {"token without id", "POST", "/api/users/children/gettoken", token, "", form, 400},
        {"token of an unknown child", "POST", "/api/users/children/gettoken", token, "id=nope", form, 404},
        {"delete of another account", "DELETE", "/api/users?id=" + other, token, "", json, 403},
    };
    for (const auto& c : cases) {
        Answer answer = standin->Send(c.method, c.path, c.token, c.body, c.type);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        // accept checks the text without throwing, and parse runs only if it passed, so a body
        // that isn't JSON fails the case instead of ending the test with an exception.
        EXPECT_TRUE(Json::accept(answer.body) && Json::parse(answer.body).contains("message")) << c.what;
    }
    // The stand-in is still up and the accounts as they were.
    EXPECT_EQ(standin->Form("/api/users/login", "", "username=bob&password=pw").status, 200);
    // Ann's account is still found, and carl, a name that was not registered, is not, so the check
    // route answers both ways.
    EXPECT_TRUE(standin->Send("GET", "/api/users/check?param=ann%40example.com").json()["isExist"]);
    EXPECT_FALSE(standin->Send("GET", "/api/users/check?param=carl").json()["isExist"]);
}

TEST_F(StandinAccountTest, TheLogHasOneJsonLinePerRequestWithoutTokensOrPasswords) {
    const Json parent = RegisterParent();
    const std::string token = parent["token"];
    standin->Send("GET", "/api/users/data", token);
    standin->Send("GET", "/api/users/data", token);
    standin->Send("GET", "/api/users/check?param=ann", "");
    standin->Send("GET", "/api/users/data", "not-a-token");
    // The process is ended first so that no more lines are being written while the log is read.
    standin.reset();

    std::ifstream in(log());
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) {
        // These searches cover the whole line, not certain fields, so a secret would be found
        // wherever it was logged. The token that was refused counts as well as the good one.
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("Secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("not-a-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("ann"), std::string::npos) << "no query value: " << line;
        // The readiness check of the start is logged like any request.
        if (Json::parse(line)["path"] != "/healthcheck") lines.push_back(Json::parse(line));
    }
    // The registration and the four requests after it, in the order they were sent: 0 registers, 1
    // and 2 read the data with the good token, 3 is the check, 4 has the bad token.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["method"], "POST");
    EXPECT_EQ(lines[0]["path"], "/api/users");
    EXPECT_EQ(lines[0]["query"], Json::array()) << "form fields are no query";
    EXPECT_EQ(lines[0]["auth"], "");
    // The same token gives the same digest, another token another one.
    EXPECT_FALSE(lines[1]["auth"].get<std::string>().empty());
    // Equal digests let a reader of the log see that two requests came with the same token without
    // learning the token.
    EXPECT_EQ(lines[1]["auth"], lines[2]["auth"]);
    EXPECT_NE(lines[4]["auth"], lines[1]["auth"]);
    // The parameter's name is logged and its value left out.
    EXPECT_EQ(lines[3]["query"], Json::array({"param"}));
    EXPECT_EQ(lines[4]["status"], 401);
}

TEST_F(StandinAccountTest, TokensEndAfterTheirLifetime) {
    // Replaces the process the constructor started with default options. With a lifetime of 0, the
    // token from registration is already over when it is first used, although registering itself
    // succeeds.
    Restart({"--token-lifetime", "0"});
    const Json parent = RegisterParent();
    EXPECT_EQ(standin->Send("GET", "/api/users/data", parent["token"]).status, 401)
        << "a token of no lifetime has ended";
    // The account made under the zero lifetime is still in the data folder, so signing in is
    // enough to get a token that lasts.
    Restart({"--token-lifetime", "3600"});
    Answer login = standin->Form("/api/users/login", "", "username=ann&password=Secret%261");
    ASSERT_EQ(login.status, 200);
    EXPECT_EQ(standin->Send("GET", "/api/users/data", login.json()["token"]).status, 200);
}

TEST_F(StandinAccountTest, HostileBodiesAndPathsGetAJsonErrorAndTheServerGoesOn) {
    const Json parent = RegisterParent();
    const std::string token = parent["token"];
    // 65,536 opening and as many closing brackets make 131,072 bytes, well below 1 MiB, so this
    // body has to be refused for its depth and not its size.
    const std::string deep = std::string(65536, '[') + std::string(65536, ']');
    const std::string deepObject = "{\"levelIndex\":" + deep + "}";
    struct Case {
        const char* what;
        const char* method;
        std::string path;
        std::string body;
        int status;
    };
    // The large body is a well-formed JSON string of 2 << 20, or 2,097,152, letters, so its size
    // is what earns the 413. The paths hold percent escapes for control characters, which matter
    // once the server has decoded them.
    const std::vector<Case> cases = {
        {"an update nested 65,536 levels", "PUT", "/api/users", deepObject, 400},
        {"a child nested 65,536 levels", "POST", "/api/users/children", deep, 400},
        {"a body over 1 MiB", "PUT", "/api/users", "\"" + std::string(2 << 20, 'a') + "\"", 413},
        {"a NUL in the path", "GET", "/api/users/data%00", "", 400},
        {"a line break in the path", "GET", "/content/English.csv%0a", "", 400},
        {"a control character in a folder", "GET", "/bundles/%01/bundles.json", "", 400},
    };
    for (const auto& c : cases) {
        Answer answer = standin->Send(c.method, c.path, token, c.body);
        // Cuts the answer to 200 characters so that a failure message stays readable if a large
        // body is echoed.
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body.substr(0, 200);
        EXPECT_TRUE(Json::accept(answer.body) && Json::parse(answer.body).contains("message")) << c.what;
        // An ordinary request after each case shows that the process still answers and the account
        // is unchanged, and the message names the case that broke it.
        EXPECT_EQ(standin->Send("GET", "/api/users/data", token).json()["username"], "ann") << "after " << c.what;
    }
}

TEST_F(StandinAccountTest, TheStoreAndTheLogAreReadableByTheirOwnerOnly) {
    standin.reset();
    // The first start has already made both files, and permissions() would throw if one were
    // missing. Opening them up to 0644 while nothing runs means the next start has to tighten
    // files that exist, not just create new ones with the right mode.
    std::filesystem::permissions(log(), std::filesystem::perms(0644));
    std::filesystem::permissions(folder.path() / "data" / "standin.sqlite", std::filesystem::perms(0644));
    Start();
    // Makes the restarted process write to its store and log before the modes are read.
    RegisterParent();
    for (const auto& file : {log(), folder.path() / "data" / "standin.sqlite"}) {
        // perms::all covers the special bits as well as read, write and execute, so 0600 has to
        // match exactly: read and write for the owner and nothing else.
        const auto mode = std::filesystem::status(file).permissions() & std::filesystem::perms::all;
        EXPECT_EQ(mode, std::filesystem::perms(0600)) << file;
    }
}

} // namespace
} // namespace tools_testing
