#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The platform's key store: named secrets (session tokens, passwords) kept
// apart from the ordinary preferences.
//
// The secrets live in one file of the data folder,
// Application::persistentDataPath() + "/keystore.dat", readable and writable by
// the user only (mode 0600) and encrypted with AES-256-GCM. The 256-bit key is
// random, made on first use and kept in its own 0600 file, "keystore.key", in
// the key folder: $XDG_CONFIG_HOME/vorlex, else $HOME/.config/vorlex (created
// 0700), never beside the data. A copy of the data folder alone reveals nothing.
//
// Every change is written at once (atomically: temporary file, flush, rename),
// so a killed app keeps exactly what was last set. A file that cannot be
// decrypted (another key, damaged) is logged as an error and the store starts
// empty; without a data folder or a usable key the secrets stay in memory only
// and the failure is logged. Main thread only; Reset() (a fresh engine calls
// it) forgets what was loaded and the key folder set by SetKeyFolder.
class KeyStore {
public:
    static std::optional<std::string> Get(const std::string& name);
    // False when the secret could not be written to disk (it is kept in memory).
    static bool Set(const std::string& name, const std::string& value);
    static bool Delete(const std::string& name);
    static bool Has(const std::string& name);

    // Puts the key file in another folder (tests); empty restores the default.
    static void SetKeyFolder(std::filesystem::path folder);
    static std::filesystem::path KeyFolder();
    static void Reset();
};

} // namespace engine
