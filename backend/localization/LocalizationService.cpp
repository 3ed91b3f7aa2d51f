/*
 * Keeps the texts and fonts of the interface in step with one chosen language. A switch runs
 * through Localization(language): it reads the language's CSV table, takes its fonts from the font
 * bundle, stores the preference and raises OnChangeLocalization. What is not on hand is fetched,
 * the English table by LoadDefault and the bundle by RequestFontBundle, and on success their
 * callbacks run the switch again. Those callbacks look the service up through Existing, since it
 * may have gone in the meantime, while the language name and the loading flags live outside it in
 * SharedState.
 */
#include "backend/localization/LocalizationService.h"

#include "backend/localization/CSVReader.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/startup/BundleManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/DialogTexts.h"
#include "foundation/ui/FreeFlowDropDown.h"
#include "foundation/ui/UISwitchText.h"
#include "foundation/files/Loader.h"

#include "engine/app/BuildSettings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/net/DownloadHandler.h"
#include "engine/text/Strings.h"

#include <filesystem>

namespace Localization {
namespace {

// Kept per engine and apart from the service, so static functions can read it and download
// callbacks can reset their flags with no service alive.
struct SharedState {
    std::string language = "English";
    bool isBundleLoading = false;
    bool isBundleMissing = false; // the font bundle could not be had: the run goes on without it
    bool isDefaultLoading = false;
};

SharedState& Shared() { return engine::PerEngineState<SharedState>(); }

std::string ContentBase() { return engine::BuildSettings::GetString("content_base"); }

std::filesystem::path TablesFolder() { return engine::Files::DataRoot() / "Localization"; }

std::optional<std::filesystem::path> TableFile(const std::string& language) {
    return engine::Files::ResolveUnder(TablesFolder(), language + ".csv");
}

using Table = engine::OrderedMap<std::string, std::string>;

// The table of a CSV text: the first non-empty text of a row after its key. A text
// whose first line does not name a key column and at least one text column is no table.
std::optional<Table> ParseTable(const std::string& text) {
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(text);
    // The grid is indexed by column first, so grid[1][0] is the second cell of the first line. It
    // is absent when only later lines have two cells; an empty text gives no columns at all and
    // stops at the size test.
    if (grid.size() < 2 || !grid[1][0]) return std::nullopt;
    Table table;
    for (std::size_t row = 1; row < grid[0].size(); ++row) {
        const auto& key = grid[0][row];
        if (!key || key->empty()) continue;
        for (std::size_t column = 1; column < grid.size(); ++column) {
            const auto& cell = grid[column][row];
            // Empty cells are passed over, so the line "ok,,Yes" stores "Yes" under "ok". Once a
            // key has a text, a further filled column or a later row with the same key only logs
            // an error.
            if (!cell || cell->empty()) continue;
            if (table.contains(*key))
                engine::Debug::LogError("Localization Key '" + *key + "' already exist");
            else
                table.insert_or_assign(*key, *cell);
        }
    }
    return table;
}

std::optional<Table> ReadTable(const std::string& language) {
    auto file = TableFile(language);
    if (!file || !engine::Files::FileExists(*file)) return std::nullopt;
    auto text = engine::Files::ReadText(*file);
    if (!text) return std::nullopt;
    return ParseTable(*text);
}

// Writes downloaded bytes to a path below the tables' folder; a path that
// leaves the folder is refused, and so is a ".csv" file that is no table, so
// that a bad download never replaces a stored table. The full path, or nothing.
std::optional<std::filesystem::path> SaveTable(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    auto target = engine::Files::ResolveUnder(TablesFolder(), path);
    if (!target) {
        engine::Debug::LogError("Refused localization file path [" + path + "]");
        return std::nullopt;
    }
    if (engine::EndsWith(path, ".csv", engine::StringComparison::OrdinalIgnoreCase) &&
        !ParseTable(std::string(bytes.begin(), bytes.end()))) {
        engine::Debug::LogError("Refused localization table [" + path + "]: it is no table of keys and texts");
        return std::nullopt;
    }
    if (!engine::Files::CreateFolder(target->parent_path()) || !engine::Files::WriteBytes(*target, bytes))
        return std::nullopt;
    engine::Debug::Log("Save success !!  " + target->string());
    return target;
}

// Downloads one table to its path; `done` is told whether it was saved.
void DownloadTable(const std::string& uri, const std::string& path, std::function<void(bool)> done) {
    Quor::Loader::DownloadAsync(uri, [path, done](std::shared_ptr<engine::DownloadHandler> handler) {
        // A null handler counts as not saved, and `done` is still told, which callers need to
        // clear their flags and counters.
        const bool saved = handler && SaveTable(path, handler->data());
        if (done) done(saved);
    });
}

} // namespace

LocalizationService* LocalizationService::Existing() {
    return IsLive() ? engine::Object::FindObjectOfType<LocalizationService>(true) : nullptr;
}

std::string LocalizationService::URIENG() { return ContentBase() + "English.csv"; }
std::string LocalizationService::URIThai() { return ContentBase() + "Thai.csv"; }
std::string LocalizationService::GetUrlPlatform() { return ContentBase() + "AssetBundles/Android/font"; }

void LocalizationService::Awake() {
    // The dialog box and the foundation's widgets live below the localisation
    // service: they translate, font texts and read the language and the
    // edition through these while the service runs.
    VorlexService::DialogTexts::translator = [](const std::string& key) { return StringExtension::Translate(key); };
    VorlexService::DialogTexts::processor = [](engine::Text* text) {
        UILocalizationExtension::ProcessText(text, FontType::A);
    };
    VorlexService::DialogTexts::listenLanguageChange = [](std::function<void()> onChange) {
        const engine::ListenerId id = Instance()->OnChangeLocalization.Add(std::move(onChange));
        return VorlexService::DialogTexts::Unsubscribe([id] {
            // The unsubscriber may be called after the service has ended, so IsLive is asked first
            // and Instance is not reached when nothing is live.
            if (IsLive() && Instance()) Instance()->OnChangeLocalization.Remove(id);
        });
    };
    UISwitchText::currentLanguageName = [] { return LocalDataPlayer::Localization(); };
    FreeFlowDropDown::isClientEdition = [] { return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode(); };
    // Runs after the hooks are set, because it switches the language and raises
    // OnChangeLocalization, whose listeners may already translate through them.
    Initialize();
}

void LocalizationService::OnDestroy() {
    VorlexService::DialogTexts::translator = nullptr;
    VorlexService::DialogTexts::processor = nullptr;
    VorlexService::DialogTexts::listenLanguageChange = nullptr;
    UISwitchText::currentLanguageName = nullptr;
    FreeFlowDropDown::isClientEdition = nullptr;
    MonoSingleton<LocalizationService>::OnDestroy();
}

void LocalizationService::Initialize() { Localization(GetLocalization()); }

std::string LocalizationService::Localization() { return Shared().language; }

void LocalizationService::Localization(const std::string& language) {
    Shared().language = language;
    if (auto table = ReadTable(language)) {
        localizationLibrary = std::move(*table);
    } else {
        // The old texts must go too: GetTextByKey then returns the keys themselves until
        // LoadDefault has brought English. Choosing Thai without a Thai.csv stores "Thai" as the
        // preference now, and "English" replaces it once the download is saved.
        localizationLibrary.clear();
        LoadDefault();
    }
    if (mBundle)
        mFontData = mBundle->LoadAsset<KMFontData>(language);
    else
        RequestFontBundle();
    SetLocalization(language);
    // Raised last, so listeners find the new table and preference in place. The fonts may follow
    // later; the event then comes a second time.
    OnChangeLocalization.Invoke();
}

void LocalizationService::RequestFontBundle() {
    if (Shared().isBundleLoading || Shared().isBundleMissing) return;
    Shared().isBundleLoading = true;
    BundleManager::Instance()->GetBundle(BundleName::font, [](std::shared_ptr<engine::AssetBundle> bundle) {
        Shared().isBundleLoading = false;
        // Asked again, a bundle that was not found or was refused would only be refused
        // again: the texts keep their own fonts for the run, and the refusal is logged once.
        Shared().isBundleMissing = !bundle;
        // A bundle that arrives after the service has ended is dropped here, but isBundleMissing
        // stays false, so a later service can ask again.
        LocalizationService* service = Existing();
        if (!service || !bundle) return;
        service->mBundle = std::move(bundle);
        // Repeats the whole switch for the stored language: with mBundle set it now loads the
        // fonts, and the listeners are told.
        service->Localization(GetLocalization());
    });
}

void LocalizationService::SetLocalization(const std::string& name) { LocalDataPlayer::Localization(name); }
std::string LocalizationService::GetLocalization() { return LocalDataPlayer::Localization(); }

std::string LocalizationService::GetTextByKey(const std::string& key) const {
    if (key.empty()) return "[EMPTY]";
    auto found = localizationLibrary.find(key);
    return found != localizationLibrary.end() ? found->second : key;
}

std::shared_ptr<engine::Font> LocalizationService::GetFontByType(FontType type) {
    // A language without font data of its own borrows the English fonts; they stay in mFontData
    // until the next switch.
    if (!mFontData && mBundle) mFontData = mBundle->LoadAsset<KMFontData>("English");
    if (!mFontData) return nullptr;
    return mFontData->ByType(type);
}

bool LocalizationService::AvalibleLanguage(const std::string& language) const {
    auto file = TableFile(language);
    return file && engine::Files::FileExists(*file);
}

std::string LocalizationService::LocalizationFilePath() { return LocalizationPath + Localization(); }

std::vector<std::string> LocalizationService::GetLocalizations() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : localizationLibrary) keys.push_back(key);
    return keys;
}

// Reads the file again instead of using localizationLibrary, so it needs no service and gives
// nothing when the current language has no table.
std::optional<std::vector<std::string>> LocalizationService::GetLocalizationKeys() {
    auto table = ReadTable(Localization());
    if (!table) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, text] : *table) keys.push_back(key);
    return keys;
}

std::optional<engine::OrderedMap<std::string, std::string>> LocalizationService::GetLocalizationKeyValue() {
    return ReadTable(Localization());
}

void LocalizationService::LoadDefault() {
    // One download at a time: switching between languages without tables asks once.
    if (Shared().isDefaultLoading) return;
    Shared().isDefaultLoading = true;
    DownloadTable(URIENG(), "English.csv", [](bool saved) {
        Shared().isDefaultLoading = false;
        LocalizationService* service = Existing();
        // A failed download changes nothing beyond the flag; the next switch to a language without
        // a table asks again.
        if (saved && service) service->Localization("English");
    });
}

bool LocalizationService::IsDefaultLoading() { return Shared().isDefaultLoading; }

bool LocalizationService::IsFontBundleMissing() { return Shared().isBundleMissing; }

void LocalizationService::DownloadUpdate(std::optional<std::vector<FileInfo>> files) {
    if (!files) {
        const std::string base = ContentBase();
        for (const char* language : {"English", "Thai", "Japanese", "Indonesian"})
            DownloadTable(base + language + ".csv", std::string(language) + ".csv", nullptr);
        return;
    }
    // Counts the downloads still open and is shared by their callbacks. Each callback lowers it,
    // saved or not, so with three files it goes 3, 2, 1, 0 and just the last one reloads.
    auto remaining = std::make_shared<std::size_t>(files->size());
    auto reload = [] {
        LocalizationService* service = Existing();
        if (service) service->Localization(Localization());
    };
    // With no files no callback would ever run, so the reload happens here.
    if (files->empty()) return reload();
    for (const FileInfo& file : *files)
        DownloadTable(file.uri, file.path, [remaining, reload](bool) {
            if (--*remaining == 0) reload();
        });
}

} // namespace Localization
