#pragma once
#include "backend/localization/KMFontData.h"
#include "backend/startup/VorlexVersions.h"
#include "foundation/core/MonoSingleton.h"

#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
class Font;
} // namespace engine

namespace Localization {

// The current interface language: its key-to-text table, read from
// "Localization/<language>.csv" in the data folder, its fonts from the font
// bundle, and the change event raised after every switch. The tables come
// from the content host (the `content_base` setting); a language without a
// table falls back to the English one once that has been downloaded.
class LocalizationService : public MonoSingleton<LocalizationService> {
public:
    using FileInfo = VorlexVersions::VersionData::FileInfo;

    // The service when one is alive, without creating it.
    static LocalizationService* Existing();

    static std::string URIENG();
    static std::string URIThai();
    static inline const std::string LocalizationPath = "Localization/";

    // The current language; "English" until the service is created.
    static std::string Localization();
    // Switches the language: table, fonts, stored preference, change event.
    void Localization(const std::string& language);
    // Only stores the preferred language.
    static void SetLocalization(const std::string& name);
    static std::string GetLocalization();
    void Initialize();

    std::string GetTextByKey(const std::string& key) const;
    std::shared_ptr<engine::Font> GetFontByType(FontType type);
    bool AvalibleLanguage(const std::string& language) const;
    bool isAvalible() const { return static_cast<bool>(mBundle); }
    // Whether the font bundle could not be had (not found, refused): the run goes on
    // without it, and it is not asked for again.
    static bool IsFontBundleMissing();
    const std::shared_ptr<engine::AssetBundle>& BundleFont() const { return mBundle; }
    static std::string LocalizationFilePath();
    std::vector<std::string> GetLocalizations() const;
    static std::optional<std::vector<std::string>> GetLocalizationKeys();
    static std::optional<engine::OrderedMap<std::string, std::string>> GetLocalizationKeyValue();
    void LoadDefault();
    // Whether the English table LoadDefault asked for is still on its way.
    static bool IsDefaultLoading();
    // With a list: its files under the tables' folder, then the current
    // language again. Without: the four default tables, no reload.
    static void DownloadUpdate(std::optional<std::vector<FileInfo>> files);
    static std::string GetUrlPlatform();

    engine::Event<> OnChangeLocalization;

    std::shared_ptr<engine::AssetBundle> mBundle;
    std::shared_ptr<KMFontData> mFontData;
    engine::OrderedMap<std::string, std::string> localizationLibrary;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RequestFontBundle();
};

} // namespace Localization
