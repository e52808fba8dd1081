/*
 * Builds a GameSettings from JSON by starting with the struct's defaults and overwriting a member
 * for each key that is present. loadGameSettings reads a size-limited file and passes its text to
 * parseGameSettings, which accepts only a JSON object, warns about unknown keys and then runs
 * readSetting for each row of kTextSettings. The first bad value ends the parse with nullopt and
 * an error text, so a caller gets a whole result or none. An unknown key is only logged.
 */
#include "bridge/game_settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/system/log.h"
#include "engine/system/platform_services.h"

namespace {

using Json = nlohmann::json;

// Inclusive: a file of exactly 65,536 bytes is accepted, one of 65,537 is refused.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// Ties a JSON key to the member it fills through a pointer to member, so a further string setting
// needs a member and a table row but no new parsing code.
struct TextSetting {
    std::string_view key;
    std::string GameSettings::*member;
    bool isAddress;
};

constexpr TextSetting kTextSettings[] = {
    {"adConfigUrl", &GameSettings::adConfigUrl, true},
    {"packageName", &GameSettings::packageName, false},
    {"socialPageUrl", &GameSettings::socialPageUrl, true},
    {"privacyPageUrl", &GameSettings::privacyPageUrl, true},
    {"hostMainClass", &GameSettings::hostMainClass, false},
    {"hostAdClass", &GameSettings::hostAdClass, false},
    {"hostNativeClass", &GameSettings::hostNativeClass, false},
    {"adSdkKey", &GameSettings::adSdkKey, false},
    {"startAppId", &GameSettings::startAppId, false},
};

// Keys of the same file that a front end reads for itself: the desktop window's offline switch.
constexpr std::string_view kFrontEndKeys[] = {"desktopOffline"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so a mere prefix does not match. The
    // characters are taken as unsigned char because std::tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// A key the game knows written otherwise ("adConfigURL"), else none.
std::optional<std::string_view> knownKeyLike(std::string_view key) {
    for (const auto& setting : kTextSettings) {
        if (sameIgnoringCase(setting.key, key))
            return setting.key;
    }
    for (std::string_view frontEndKey : kFrontEndKeys) {
        if (sameIgnoringCase(frontEndKey, key))
            return frontEndKey;
    }
    return std::nullopt;
}

bool isKnownKey(std::string_view key) {
    return std::any_of(std::begin(kTextSettings), std::end(kTextSettings),
                       [key](const auto& s) { return s.key == key; }) ||
           std::find(std::begin(kFrontEndKeys), std::end(kFrontEndKeys), key) !=
               std::end(kFrontEndKeys);
}

// A key the game does not read is named, so that a misspelt one is not silently lost.
void warnAboutUnknownKeys(const Json& document, const std::string& origin) {
    for (const auto& [key, value] : document.items()) {
        if (isKnownKey(key))
            continue;
        // Exact matches were skipped above, so a hit here differs in letter case alone. Without
        // one, the last three arguments are empty and the message ends after "is ignored".
        const auto like = knownKeyLike(key);
        // The key only, never its value: a value may be a secret.
        engine::logWarning("%s: unknown key \"%s\" is ignored%s%s%s", origin.c_str(), key.c_str(),
                           like ? " (did you mean \"" : "", like ? std::string(*like).c_str() : "",
                           like ? "\"?)" : "");
    }
}

bool readSetting(const Json& document, const TextSetting& setting, GameSettings& settings,
                 const std::string& origin, std::string& error) {
    const auto found = document.find(setting.key);
    if (found == document.end()) {
        // An absent key is no error: the member keeps its default.
        return true;
    }
    // A JSON null is refused here too; it does not stand for the default.
    if (!found->is_string()) {
        error = origin + ": \"" + std::string(setting.key) + "\" must be a string";
        return false;
    }
    std::string value = found->get<std::string>();
    // An empty address passes unchecked and replaces the default, so "socialPageUrl": "" leaves
    // that member empty.
    if (setting.isAddress && !value.empty() && !engine::isOpenableUrl(value)) {
        error =
            origin + ": \"" + std::string(setting.key) + "\" is not an http:// or https:// address";
        return false;
    }
    settings.*setting.member = std::move(value);
    return true;
}

} // namespace

std::optional<GameSettings> parseGameSettings(const std::string& text, const std::string& origin,
                                              std::string& error) {
    // The parser's own messages quote the text around the fault, which may hold a secret.
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        error = origin + ": not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = origin + ": must hold a JSON object";
        return std::nullopt;
    }
    warnAboutUnknownKeys(document, origin);
    GameSettings settings;
    for (const auto& setting : kTextSettings) {
        if (!readSetting(document, setting, settings, origin, error)) {
            return std::nullopt;
        }
    }
    return settings;
}

std::optional<GameSettings> loadGameSettings(const std::filesystem::path& file,
                                             std::string& error) {
    const std::string origin = "settings file " + file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = origin + ": cannot be read";
        return std::nullopt;
    }
    std::string text;
    // One byte beyond the limit is enough to tell an oversized file from one that just fits,
    // without reading the rest: 70,000 bytes yield 65,537 here and are refused.
    text.resize(kMaxSettingsBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the stream's fail bit, so the byte count decides, not
    // the stream state.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxSettingsBytes) {
        error = origin + ": larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
        return std::nullopt;
    }
    return parseGameSettings(text, origin, error);
}
