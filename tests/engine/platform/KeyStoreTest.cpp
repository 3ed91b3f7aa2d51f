/*
 * Checks that KeyStore keeps secrets across restarts, encrypted in a data folder with the key in a
 * separate one. A restart is played by resetting the static store and pointing it at the same
 * folders, so later reads must come from disk. Application supplies the data folder and is shared
 * state too, so it is reset around each test.
 */
#include "engine/app/Application.h"
#include "engine/files/Files.h"
#include "engine/platform/KeyStore.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::KeyStore;
using engine::LogType;

class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test runs side by side out of each other's folders.
        root_ = fs::temp_directory_path() /
                ("keystore-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // Creates just the data folder; the key folder is left for the store to make.
        fs::create_directories(data());
        engine::Application::Reset();
        Restart();
    }
    void TearDown() override {
        KeyStore::Reset();
        engine::Application::Reset();
        fs::remove_all(root_);
    }

    // What a fresh engine over the same folders sees.
    void Restart(const fs::path& keyFolder = {}) {
        // Drops what is in memory. Without this a Get could be answered from there and would prove
        // nothing about the file.
        KeyStore::Reset();
        engine::Application::persistentDataPath(data().string());
        KeyStore::SetKeyFolder(keyFolder.empty() ? keys() : keyFolder);
    }
    fs::path data() const { return root_ / "data"; }
    fs::path keys() const { return root_ / "keys"; }
    fs::path dataFile() const { return data() / "keystore.dat"; }

    fs::path root_;
};

// Keeps the nine read, write and execute bits, so that results compare directly with the owner
// flags.
fs::perms Mode(const fs::path& file) { return fs::status(file).permissions() & fs::perms::all; }

TEST_F(KeyStoreTest, SecretsSurviveARestartInAPrivateEncryptedFileWithTheKeyElsewhere) {
    ASSERT_TRUE(KeyStore::Set("ParentToken", "secret-parent-token"));
    ASSERT_TRUE(KeyStore::Set("Password", "hunter2-password"));
    ASSERT_TRUE(KeyStore::Set("ParentToken", "second-parent-token"));

    Restart();
    EXPECT_EQ(KeyStore::Get("ParentToken"), "second-parent-token");
    EXPECT_EQ(KeyStore::Get("Password"), "hunter2-password");
    EXPECT_FALSE(KeyStore::Get("childToken"));

    const fs::perms userOnly = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(Mode(dataFile()), userOnly);
    EXPECT_EQ(Mode(keys() / "keystore.key"), userOnly);
    // A folder needs the execute bit to be entered, hence owner_all here and not just read and
    // write.
    EXPECT_EQ(Mode(keys()), fs::perms::owner_all);
    // Only the encrypted file lies in the data folder, and it holds no secret in clear.
    EXPECT_EQ(engine::Files::List(data()), std::vector<std::string>{"keystore.dat"});
    const std::string stored = *engine::Files::ReadText(dataFile());
    // The replaced token is looked for as well as the current one, and the names as well as the
    // values.
    for (const char* clear : {"second-parent-token", "secret-parent-token", "hunter2", "ParentToken", "Password"})
        EXPECT_EQ(stored.find(clear), std::string::npos) << clear;
}

TEST_F(KeyStoreTest, DeleteIsWrittenAtOnce) {
    KeyStore::Set("a", "1");
    KeyStore::Set("b", "2");
    EXPECT_TRUE(KeyStore::Delete("a"));
    // Deleting a name that is not there counts as success.
    EXPECT_TRUE(KeyStore::Delete("missing"));

    Restart();
    EXPECT_FALSE(KeyStore::Has("a"));
    EXPECT_EQ(KeyStore::Get("b"), "2");
}

// A data file that the key at hand does not open: made under another key, or altered.
TEST_F(KeyStoreTest, AFileTheKeyCannotOpenIsLoggedAndTheStoreStartsEmpty) {
    KeyStore::Set("ParentToken", "token");
    const std::string original = *engine::Files::ReadText(dataFile());
    std::string altered = original;
    // Flips a single bit. The store must refuse the whole file rather than hand out a changed
    // secret.
    altered.back() ^= 0x01;
    struct Case {
        const char* what;
        std::string file;
        fs::path keyFolder;
    };
    const Case cases[] = {
        {"another device's key", original, root_ / "other-keys"},
        {"an altered byte", altered, keys()},
        {"a short file", original.substr(0, 10), keys()},
    };
    // Each round writes its file before the restart and starts the log capture before it too, so
    // the error is caught whether the store loads in Restart or at the first Get. The last case
    // uses keys(), the folder the plain Restart() below returns to; otherwise the new secret would
    // be written under a different key from the one it is read with.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine::Files::WriteText(dataFile(), c.file));
        testing_support::LogCapture log;
        Restart(c.keyFolder);
        EXPECT_FALSE(KeyStore::Get("ParentToken"));
        EXPECT_TRUE(log.Contains(LogType::Error, "cannot be decrypted"));
    }
    // The store is usable again afterwards.
    EXPECT_TRUE(KeyStore::Set("ParentToken", "new"));
    Restart();
    EXPECT_EQ(KeyStore::Get("ParentToken"), "new");
}

TEST_F(KeyStoreTest, WithoutADataFolderSecretsStayInMemoryAndTheFailureIsLogged) {
    KeyStore::Reset();
    engine::Application::persistentDataPath("");
    KeyStore::SetKeyFolder(keys());
    testing_support::LogCapture log;
    // False means that the secret was not written to disk; the value is still taken, as the next
    // line shows.
    EXPECT_FALSE(KeyStore::Set("ParentToken", "token"));
    EXPECT_EQ(KeyStore::Get("ParentToken"), "token");
    EXPECT_TRUE(log.Contains(LogType::Error, "memory only"));
}

} // namespace
