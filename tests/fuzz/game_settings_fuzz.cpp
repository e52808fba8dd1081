// The runner's settings file (`--settings FILE`), read from disk. Checks that a file is either
// taken, with every address one the game may open and every absent key at its default, or
// refused with a reason that names the file and the problem and quotes nothing of the file
// (it may hold the ad keys).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bridge/game_settings.h"
#include "engine/system/platform_services.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const kKeys[] = {"adConfigUrl",    "packageName",   "socialPageUrl",
                             "privacyPageUrl", "hostMainClass", "hostAdClass",
                             "adSdkKey",       "startAppId",    "hostNativeClass"};

bool isAddressOrEmpty(const std::string& text) {
    return text.empty() || engine::isOpenableUrl(text);
}

// The texts a refusal may be: fixed reasons, naming at most one of the known keys.
bool isKnownReason(std::string_view reason) {
    if (reason == "not valid JSON" || reason == "must hold a JSON object" ||
        reason.rfind("larger than ", 0) == 0) {
        return true;
    }
    for (const char* key : kKeys) {
        const std::string quoted = std::string("\"") + key + "\" ";
        if (reason == quoted + "must be a string" ||
            reason == quoted + "is not an http:// or https:// address") {
            return true;
        }
    }
    return false;
}

// Every key the file gives as a string is taken as written; the others keep the defaults.
bool keysTakenAsWritten(const std::string& text, const GameSettings& settings) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const GameSettings defaults;
    const std::string GameSettings::*members[] = {
        &GameSettings::adConfigUrl,    &GameSettings::packageName,
        &GameSettings::socialPageUrl,  &GameSettings::privacyPageUrl,
        &GameSettings::hostMainClass,  &GameSettings::hostAdClass,
        &GameSettings::adSdkKey,       &GameSettings::startAppId,
        &GameSettings::hostNativeClass};
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const auto found = document.find(kKeys[i]);
        const std::string expected =
            found == document.end() ? defaults.*members[i] : found->get<std::string>();
        if (settings.*members[i] != expected) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempDir folder;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto file = folder / "settings.json";
    writeFile(file, text);

    std::string error;
    const std::optional<GameSettings> settings = loadGameSettings(file, error);
    if (!settings) {
        const std::string origin = "settings file " + file.string() + ": ";
        FUZZ_EXPECT(error.rfind(origin, 0) == 0);
        FUZZ_EXPECT(isKnownReason(std::string_view(error).substr(origin.size())));
        return 0;
    }
    FUZZ_EXPECT(error.empty());
    FUZZ_EXPECT(isAddressOrEmpty(settings->adConfigUrl));
    FUZZ_EXPECT(isAddressOrEmpty(settings->socialPageUrl));
    FUZZ_EXPECT(isAddressOrEmpty(settings->privacyPageUrl));
    FUZZ_EXPECT(keysTakenAsWritten(text, *settings));
    return 0;
}
