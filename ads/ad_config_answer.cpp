/*
 * Turns the body of a configuration answer into an AdConfigAnswer. parseAdConfigAnswer finds the
 * "ads" object and passes it to one reader for the timer and one for each list. A reader fills its
 * own field, or describes the problem and returns false. The first failure ends the reading and
 * discards the whole answer, so a caller gets either a fully read configuration or none.
 */
#include "ads/ad_config_answer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "ads/ad_sequences.h"
#include "engine/system/log.h"

namespace {

using Json = nlohmann::json;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from `b` as `a`
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, and a plain char
               // may be negative, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The member `key` of `object`, the exact spelling first, then any spelling.
const Json* findMember(const Json& object, std::string_view key) {
    // The pointer returned here or below points into `object`, so it is valid only while the
    // parsed document lives.
    if (const auto exact = object.find(key); exact != object.end()) {
        return &*exact;
    }
    for (const auto& [name, value] : object.items()) {
        if (equalsIgnoringCase(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

bool readNetworkName(const Json& element, std::string& name, std::string& problem) {
    if (!element.is_object()) {
        problem = "a list entry is not an object";
        return false;
    }
    const Json* adName = findMember(element, "ad_name");
    if (adName == nullptr) {
        // The entry keeps its place in the list under a text that matches no network name.
        name = "ad_name Not Set";
        return true;
    }
    if (!adName->is_string()) {
        problem = "\"ad_name\" is not a string";
        return false;
    }
    name = adName->get<std::string>();
    return true;
}

bool readSequence(const Json& ads, std::string_view key,
                  std::optional<std::vector<std::string>>& sequence, std::string& problem) {
    const Json* array = findMember(ads, key);
    if (array == nullptr) {
        // An absent list leaves `sequence` unset and the current list in force. An empty array
        // differs: it sets an empty list, which replaces the current one.
        return true;
    }
    if (!array->is_array()) {
        problem = "\"" + std::string(key) + "\" is not an array";
        return false;
    }
    // A longer list is cut, as a stored one is when loaded; the entries past the cut are not read.
    if (array->size() > kMaxAdSequenceEntries) {
        engine::logWarning("ad configuration: \"%s\" has %zu entries; the first %zu are used",
                           std::string(key).c_str(), array->size(), kMaxAdSequenceEntries);
    }
    // With 70 entries, 64 are read, and a malformed 65th does not fail the answer.
    const std::size_t kept = std::min(array->size(), kMaxAdSequenceEntries);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kept; ++i) {
        const Json& element = (*array)[i];
        std::string name;
        if (!readNetworkName(element, name, problem)) {
            problem = "\"" + std::string(key) + "\": " + problem;
            return false;
        }
        names.push_back(std::move(name));
    }
    // Assigned only once every kept entry was read, so a failure leaves `sequence` unset.
    sequence = std::move(names);
    return true;
}

bool readAdTimer(const Json& ads, int& adShowCounter, std::string& problem) {
    const Json* timer = findMember(ads, "adTimer");
    if (timer == nullptr) {
        adShowCounter = -1;
        return true;
    }
    // The timer has to be quoted: "45" is read as 45, while a bare 45 fails the whole answer.
    if (!timer->is_string()) {
        problem = "\"adTimer\" is not a string";
        return false;
    }
    adShowCounter = decimalTimerValue(timer->get_ref<const std::string&>());
    return true;
}

} // namespace

int decimalTimerValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // One above the largest int, so that the magnitude of the smallest int can still be held and
    // negated.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int>::max()} + 1;
    int64_t magnitude = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        // Capping after each digit keeps the product far inside 64 bits, however long the text is.
        // "99999999999" stops at kLimit and is clamped below to the largest int; with a minus sign
        // it becomes the smallest.
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), kLimit);
    }
    const int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

std::optional<AdConfigAnswer> parseAdConfigAnswer(std::string_view body, std::string& problem) {
    // With exceptions off, malformed text gives a discarded value, which the next test turns into
    // a problem text.
    const Json document = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "the answer is not a JSON object";
        return std::nullopt;
    }
    const Json* ads = findMember(document, "ads");
    if (ads == nullptr || !ads->is_object()) {
        problem = "the answer has no \"ads\" object";
        return std::nullopt;
    }
    AdConfigAnswer answer;
    // The answer's key for the rewarded list is "rewardedAdSequence", while the store's prefix is
    // "rewardAdSequence"; matching without case does not make the two equal.
    if (!readAdTimer(*ads, answer.adShowCounter, problem) ||
        !readSequence(*ads, "intertialAdSequence", answer.intertialAdSequence, problem) ||
        !readSequence(*ads, "bannerAdSequence", answer.bannerAdSequence, problem) ||
        !readSequence(*ads, "rewardedAdSequence", answer.rewardAdSequence, problem)) {
        return std::nullopt;
    }
    return answer;
}
