/*
 * Decides whether an address may be opened: isOpenableUrl rejects spaces and control characters,
 * strips the scheme, cuts out the authority and requires a host in it, while the helpers report
 * failure as an empty view that ends up as an empty host.
 */
#include "engine/system/platform_services.h"

#include <cctype>

namespace engine {
namespace {

// `prefix` must already be in lower case, since only `text` is folded.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::tolower(c) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool hasSpaceOrControl(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

// What follows "scheme://", without the scheme.
std::string_view afterScheme(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (startsWithIgnoringCase(url, scheme)) {
            return url.substr(scheme.size());
        }
    }
    return {};
}

// The host of an authority "[user@]host[:port]".
std::string_view hostOf(std::string_view authority) {
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    // An IPv6 literal has colons of its own, so brackets are handled before the port is split off:
    // "[::1]:80" gives "::1", and a missing ']' gives no host.
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        return close == std::string_view::npos ? std::string_view{}
                                               : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

} // namespace

bool isOpenableUrl(std::string_view url) {
    if (hasSpaceOrControl(url)) {
        return false;
    }
    const std::string_view rest = afterScheme(url);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return !hostOf(authority).empty();
}

} // namespace engine
