/*
 * Translates between keys and their text names by linear search in one table. The list of accepted
 * names is built from that table at compile time, so the lookups and the list cannot drift apart.
 */
#include "engine/scene/key_names.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Keep the size equal to the number of rows: a missing row would be value-initialized to an empty
// name paired with Key::Back.
constexpr std::array<std::pair<std::string_view, Key>, 17> kNamedKeys = {{
    {"back", Key::Back},
    {"escape", Key::Back},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
    {"5", Key::Digit5},
    {"enter", Key::Enter},
    {"space", Key::Space},
    {"tab", Key::Tab},
    {"u", Key::U},
    {"c", Key::C},
    {"d", Key::D},
}};

constexpr std::array<std::string_view, kNamedKeys.size()> namesOf() {
    std::array<std::string_view, kNamedKeys.size()> names{};
    for (std::size_t i = 0; i < kNamedKeys.size(); ++i) {
        names[i] = kNamedKeys[i].first;
    }
    return names;
}

// Has static storage, so the span keyNames returns stays valid for the whole run.
constexpr std::array<std::string_view, kNamedKeys.size()> kNames = namesOf();

} // namespace

std::string_view keyName(Key key) {
    for (const auto& [name, named] : kNamedKeys) {
        if (named == key) {
            return name; // the first name wins: "back" before "escape"
        }
    }
    return {};
}

// Matches exactly and by case: "up" gives Key::Up, while "Up" and an empty name give none.
std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [candidate, key] : kNamedKeys) {
        if (candidate == name) {
            return key;
        }
    }
    return std::nullopt;
}

std::span<const std::string_view> keyNames() {
    return kNames;
}

} // namespace engine
