/*
 * Keeps a map of named secrets in memory and mirrors it to one encrypted file. The first Get, Set,
 * Delete or Has goes through Loaded, which finds or makes the key, decrypts the file and parses
 * its JSON into the shared state. Set and Delete change the map first and then have Persist
 * rewrite the whole file, so a failed write still leaves the change in memory. SetKeyFolder and
 * Reset replace the state, and the next access loads again.
 */
#include "engine/platform/KeyStore.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/json/OrderedMap.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Secrets = OrderedMap<std::string, std::string>;

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// Leads every data file and is authenticated with it, so a file of another
// format or version is refused rather than misread.
constexpr std::uint8_t kMagic[] = {'V', 'K', 'S', '1'};
// 4 + 12 + 16 = 32 bytes stand before the ciphertext. GCM adds no padding, so the two-character
// text {} gives a 34-byte file.
constexpr std::size_t kHeaderSize = sizeof kMagic + kNonceSize + kTagSize;
constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;

struct KeyStoreState {
    bool loaded = false;
    fs::path keyFolder; // set by SetKeyFolder; empty: the default
    fs::path file;      // empty without a data folder
    Bytes key;          // empty when no key could be had
    Secrets secrets;
};

KeyStoreState& S() {
    static KeyStoreState state;
    return state;
}

// A variable that is set but empty counts as unset. With neither variable usable the result is an
// empty path, which LoadOrCreateKey reports as an error.
fs::path DefaultKeyFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return fs::path(config) / "vorlex";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config" / "vorlex";
    return {};
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

// magic | nonce | tag | ciphertext; empty on failure.
Bytes Encrypt(const Bytes& key, const std::string& plain) {
    Bytes out(kHeaderSize + plain.size());
    std::copy(std::begin(kMagic), std::end(kMagic), out.begin());
    std::uint8_t* nonce = out.data() + sizeof kMagic;
    std::uint8_t* tag = nonce + kNonceSize;
    std::uint8_t* cipher = tag + kTagSize;
    CipherContext ctx = NewContext();
    int length = 0;
    // The steps run left to right and stop at the first failure. Each call draws a new random
    // nonce, because GCM must not use one nonce twice under the same key. The update with a null
    // output feeds in the magic as authenticated, unencrypted data. The tag exists only after the
    // final step, so it is fetched last.
    bool ok = ctx && RAND_bytes(nonce, kNonceSize) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &length, kMagic, sizeof kMagic) == 1 &&
              EVP_EncryptUpdate(ctx.get(), cipher, &length, reinterpret_cast<const std::uint8_t*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), cipher + length, &length) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    return ok ? out : Bytes{};
}

// The plain text; nullopt when the file is not ours, was made with another key or was altered.
std::optional<std::string> Decrypt(const Bytes& key, Bytes data) {
    // The size is checked first, so that the comparison and the pointers below stay inside the
    // data. Exactly 32 bytes passes and means an empty ciphertext.
    if (data.size() < kHeaderSize || !std::equal(std::begin(kMagic), std::end(kMagic), data.begin()))
        return std::nullopt;
    std::uint8_t* nonce = data.data() + sizeof kMagic;
    std::uint8_t* tag = nonce + kNonceSize;
    std::uint8_t* cipher = tag + kTagSize;
    const int cipherSize = static_cast<int>(data.size() - kHeaderSize);
    std::string plain(data.size() - kHeaderSize, '\0');
    auto* out = reinterpret_cast<std::uint8_t*>(plain.data());
    CipherContext ctx = NewContext();
    int length = 0;
    // Mirrors Encrypt: the magic has to go in before the ciphertext here too, or the tags differ.
    // The tag is set before the final call, which is the one that compares it.
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &length, kMagic, sizeof kMagic) == 1 &&
              EVP_DecryptUpdate(ctx.get(), out, &length, cipher, cipherSize) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), out + length, &length) == 1;
    // The decrypted bytes are in plain before the tag has been checked, so they are handed out
    // only when the final step succeeded.
    if (!ok) return std::nullopt;
    return plain;
}

// Reads the key of the folder, making one when there is none. Two processes
// starting at once agree on one key: a new key is linked into place, which
// fails when another process was first, and then that one's key is read.
Bytes LoadOrCreateKey(const fs::path& folder) {
    if (folder.empty()) {
        Debug::LogError("KeyStore: no key folder (neither XDG_CONFIG_HOME nor HOME is set)");
        return {};
    }
    std::error_code ec;
    if (!Files::CreateFolder(folder)) {
        Debug::LogError("KeyStore: cannot create the key folder " + folder.string());
        return {};
    }
    // Applied to a folder that already existed as well; a failure lands in ec and does not stop
    // the load.
    fs::permissions(folder, fs::perms::owner_all, ec);
    const fs::path keyFile = folder / "keystore.key";
    if (!Files::FileExists(keyFile)) {
        Bytes key(kKeySize);
        const fs::path temporary = Files::TemporaryPathFor(keyFile);
        if (RAND_bytes(key.data(), kKeySize) != 1 || !Files::WriteBytes(temporary, key, kPrivate)) {
            Debug::LogError("KeyStore: cannot make a key in " + folder.string());
            return {};
        }
        const bool linked = ::link(temporary.c_str(), keyFile.c_str()) == 0;
        // Saved at once, since deleting the temporary file may overwrite errno.
        const int linkError = errno;
        Files::DeleteFile(temporary);
        if (linked) return key;
        // EEXIST is the one failure that goes on: the key file is there now, and the read below
        // takes it.
        if (linkError != EEXIST) {
            Debug::LogError("KeyStore: cannot store the key in " + keyFile.string());
            return {};
        }
    }
    auto key = Files::ReadBytes(keyFile);
    // The cipher reads 32 bytes from the key's buffer, so a file of another length must not get
    // through.
    if (!key || key->size() != kKeySize) {
        Debug::LogError("KeyStore: the key file " + keyFile.string() + " is unreadable");
        return {};
    }
    return *key;
}

void Load(KeyStoreState& state) {
    // Set before the work, so a load that fails is not tried again on each access; only a replaced
    // state loads anew.
    state.loaded = true;
    const std::string& dataFolder = Application::persistentDataPath();
    if (!dataFolder.empty()) state.file = fs::path(dataFolder) / "keystore.dat";
    state.key = LoadOrCreateKey(state.keyFolder.empty() ? DefaultKeyFolder() : state.keyFolder);
    if (state.file.empty() || state.key.empty()) return;

    auto data = Files::ReadBytes(state.file);
    if (!data) return; // nothing stored yet
    auto plain = Decrypt(state.key, std::move(*data));
    // A failed decryption and text that is not the expected JSON end in the same error below, with
    // the map left empty.
    auto secrets = plain ? JsonUtility::FromJson<Secrets>(*plain) : JsonResult<Secrets>::Failure("");
    if (!secrets) {
        Debug::LogError("KeyStore: " + state.file.string() +
                        " cannot be decrypted with the key of this device; the stored secrets are lost");
        return;
    }
    state.secrets = std::move(*secrets);
}

KeyStoreState& Loaded() {
    KeyStoreState& state = S();
    if (!state.loaded) Load(state);
    return state;
}

// Writes the whole map, however small the change. An empty result from Encrypt can only mean
// failure, as even an empty text yields the 32-byte header.
bool Persist(const KeyStoreState& state) {
    if (state.file.empty() || state.key.empty()) {
        Debug::LogError("KeyStore: secrets are kept in memory only (no data folder or no key)");
        return false;
    }
    Bytes data = Encrypt(state.key, JsonUtility::ToJson(state.secrets));
    if (data.empty() || !Files::CreateFolder(state.file.parent_path()) ||
        !Files::WriteBytes(state.file, data, kPrivate)) {
        Debug::LogError("KeyStore: writing " + state.file.string() + " failed");
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> KeyStore::Get(const std::string& name) {
    const Secrets& secrets = Loaded().secrets;
    auto it = secrets.find(name);
    if (it == secrets.end()) return std::nullopt;
    return it->second;
}

bool KeyStore::Set(const std::string& name, const std::string& value) {
    KeyStoreState& state = Loaded();
    auto it = state.secrets.find(name);
    // An unchanged value costs no encryption and no write.
    if (it != state.secrets.end() && it->second == value) return true;
    state.secrets.insert_or_assign(name, value);
    return Persist(state);
}

bool KeyStore::Delete(const std::string& name) {
    KeyStoreState& state = Loaded();
    // Deleting a name that is not stored counts as success and leaves the file alone.
    if (!state.secrets.erase(name)) return true;
    return Persist(state);
}

bool KeyStore::Has(const std::string& name) { return Loaded().secrets.contains(name); }

// Swaps in a state that is not loaded, so secrets held only in memory are dropped and the next
// access looks for the key in the new folder.
void KeyStore::SetKeyFolder(fs::path folder) {
    KeyStoreState fresh;
    fresh.keyFolder = std::move(folder);
    S() = std::move(fresh);
}

fs::path KeyStore::KeyFolder() { return S().keyFolder.empty() ? DefaultKeyFolder() : S().keyFolder; }

void KeyStore::Reset() { S() = KeyStoreState{}; }

namespace {

[[maybe_unused]] const bool keyStoreRegistered =
    EngineServices::Register({.name = "KeyStore", .order = 50, .reset = &KeyStore::Reset});

} // namespace

} // namespace engine
