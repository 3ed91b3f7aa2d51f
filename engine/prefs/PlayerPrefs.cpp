/*
 * Keeps typed preferences in one shared Store that Loaded fills from the file on first use. Set
 * and the delete calls change the values in memory and raise dirty only when something differs.
 * Save merely raises savePending and queues WritePending for the end of the frame, which encodes
 * the values and replaces the file through WriteAtomically. Reset carries out a pending write
 * itself and then drops the store, so the next access loads again.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"
#include "engine/core/FrameEnd.h"
#include "engine/json/JsonUtility.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sstream>
#include <unistd.h>
#include <variant>

namespace engine {
namespace {

namespace fs = std::filesystem;

// How one value is kept in the file.
struct StoredPref {
    std::string type;
    JsonValue value;
};
ENGINE_JSON(StoredPref, type, value)

using Value = std::variant<std::int32_t, float, std::string>;
using StoredFile = OrderedMap<std::string, StoredPref>;

// Indexed by the alternative of Value.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

// dirty marks changes since the last good write, savePending a Save that waits for the frame's
// end. WritePending clears savePending before it writes, but dirty only after the write succeeded.
struct Store {
    bool loaded = false;
    bool dirty = false;
    bool savePending = false; // saved in this frame, written at its end
    fs::path file; // empty without a data folder
    OrderedMap<std::string, Value> values;
};

Store& SharedPrefs() {
    static Store store;
    return store;
}

template <typename T>
bool DecodeAs(const JsonValue& json, Value& out, std::string& error) {
    auto result = JsonUtility::FromJsonValue<T>(json);
    if (!result) {
        error = result.error();
        return false;
    }
    out = std::move(*result);
    return true;
}

// kTypeNames and the alternatives of Value must stay in the same order: Encode picks the name by
// value.index(), and this function maps the name back to the type. An unknown name is an error,
// not a skipped key.
bool DecodeValue(const StoredPref& stored, Value& out, std::string& error) {
    if (stored.type == kTypeNames[0]) return DecodeAs<std::int32_t>(stored.value, out, error);
    if (stored.type == kTypeNames[1]) return DecodeAs<float>(stored.value, out, error);
    if (stored.type == kTypeNames[2]) return DecodeAs<std::string>(stored.value, out, error);
    error = "unknown value type \"" + stored.type + "\"";
    return false;
}

// One bad entry fails the whole text. The entries before it are already in values by then, which
// is why Load clears them.
bool Decode(const std::string& text, OrderedMap<std::string, Value>& values, std::string& error) {
    auto file = JsonUtility::FromJson<StoredFile>(text);
    if (!file) {
        error = file.error();
        return false;
    }
    for (const auto& [key, stored] : *file) {
        Value value;
        if (!DecodeValue(stored, value, error)) {
            error = "key \"" + key + "\": " + error;
            return false;
        }
        values.insert_or_assign(key, std::move(value));
    }
    return true;
}

std::string Encode(const OrderedMap<std::string, Value>& values) {
    StoredFile file;
    for (const auto& [key, value] : values) {
        JsonValue json = std::visit([](const auto& v) { return JsonUtility::ToJsonValue(v); }, value);
        file.insert_or_assign(key, StoredPref{kTypeNames[value.index()], std::move(json)});
    }
    return JsonUtility::ToJson(file);
}

// Moving the file away keeps the next save from overwriting its content. An earlier .corrupt file
// is replaced, and a failed rename is only logged.
void SetAside(const fs::path& file, const std::string& reason) {
    fs::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    fs::rename(file, aside, ec);
    Debug::LogError("PlayerPrefs: " + file.string() + " is unreadable (" + reason + "); " +
                    (ec ? "it could not be moved aside (" + ec.message() + ")" : "moved to " + aside.string()) +
                    " and the preferences start empty");
}

void Load(Store& store) {
    store = Store{};
    // Set before the file is read, so a missing folder or an unreadable file also counts as loaded
    // and is not tried again until Reset.
    store.loaded = true;
    const std::string& folder = Application::persistentDataPath();
    if (folder.empty()) return;
    store.file = fs::path(folder) / "prefs.json";

    std::ifstream in(store.file, std::ios::binary);
    if (!in) {
        // No file yet is an empty store; one that is there but cannot be opened is set aside.
        std::error_code ec;
        if (fs::exists(store.file, ec)) SetAside(store.file, "it cannot be opened");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (in.bad() || !Decode(text.str(), store.values, error)) {
        store.values.clear();
        SetAside(store.file, in.bad() ? "read error" : error);
    }
}

Store& Loaded() {
    Store& store = SharedPrefs();
    if (!store.loaded) Load(store);
    return store;
}

// Writes the text to a temporary file beside the target, flushes it to disk and
// renames it over the target. Returns the error text, empty on success.
std::string WriteAtomically(const fs::path& target, const std::string& text) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create the folder: " + ec.message();

    fs::path temporary = target;
    temporary += ".tmp";
    // The store holds personal data: readable by the user only, also when a
    // temporary file of an earlier run is reused.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("cannot create the temporary file: ") + std::strerror(errno);
    ::fchmod(fd, 0600);

    std::string error;
    // write may take less than it was given: of 1000 bytes a first call may take 600, and the loop
    // goes on with the remaining 400. A call interrupted by a signal is repeated.
    for (std::size_t written = 0; written < text.size() && error.empty();) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            error = std::string("write failed: ") + std::strerror(errno);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on a file with missing content.
    if (error.empty() && ::fsync(fd) != 0) error = std::string("flush failed: ") + std::strerror(errno);
    if (::close(fd) != 0 && error.empty()) error = std::string("close failed: ") + std::strerror(errno);
    if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = std::string("rename failed: ") + std::strerror(errno);
    // On failure the target has not been replaced, so only the temporary file goes and the old
    // preferences stay.
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Make the rename itself durable.
    int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened or flushed is not
    // reported as an error.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

// The write a Save asked for: the values as they are now, in one atomic write.
void WritePending(Store& store) {
    if (!store.savePending) return;
    // Cleared first, so that after a failed write, which leaves dirty set, a later Save can queue
    // another.
    store.savePending = false;
    std::string error = WriteAtomically(store.file, Encode(store.values));
    if (!error.empty()) {
        Debug::LogError("PlayerPrefs: saving " + store.file.string() + " failed: " + error);
        return;
    }
    store.dirty = false;
}

void Set(const std::string& key, Value value) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    // Comparing variants also compares the type: int 1 over float 1 is a change, while int 1 over
    // int 1 is none and causes no write.
    if (it != store.values.end() && it->second == value) return;
    store.values.insert_or_assign(key, std::move(value));
    store.dirty = true;
}

template <typename T>
T Get(const std::string& key, T defaultValue) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    // get_if gives null for another type and converts nothing: GetFloat on a key set by SetInt
    // returns its default.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

} // namespace

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    if (store.values.erase(key)) store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    if (store.values.empty()) return;
    store.values.clear();
    store.dirty = true;
}

void PlayerPrefs::Save() {
    Store& store = Loaded();
    // Either nothing changed or a write is queued already. That write encodes the values when it
    // runs, so changes made after the first Save are in it.
    if (!store.dirty || store.savePending) return;
    if (store.file.empty()) {
        Debug::LogError("PlayerPrefs: no data folder is set; preferences are kept in memory only");
        return;
    }
    store.savePending = true;
    FrameEnd::Once("PlayerPrefs " + store.file.string(), [] { WritePending(SharedPrefs()); });
}

void PlayerPrefs::Reset() {
    // What was saved stays saved, also when the store is dropped before the frame ends.
    WritePending(SharedPrefs());
    // A write still queued for the frame's end then finds savePending false and does nothing.
    SharedPrefs() = Store{};
}

namespace {

// The constant exists for its initialiser, which registers the service while static objects are
// set up.
[[maybe_unused]] const bool playerPrefsRegistered =
    EngineServices::Register({.name = "PlayerPrefs",
                              .order = 40,
                              .reset = &PlayerPrefs::Reset,
                              // Stored preferences are written when the application quits.
                              .afterQuit = &PlayerPrefs::Save});

} // namespace

} // namespace engine
