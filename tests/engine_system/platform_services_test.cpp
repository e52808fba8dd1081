/*
 * Runs a table of addresses through isOpenableUrl, which accepts http and https, even in capitals,
 * when a host follows, and refuses blanks, control characters and other schemes.
 */
#include "engine/system/platform_services.h"

#include <gtest/gtest.h>

#include <string>

TEST(PlatformServices, OpenableUrls) {
    struct Case {
        std::string url;
        bool openable;
    };
    // The entry with the NUL passes its length, 22, because a constructor from a plain literal
    // would stop there: 20 characters of address, the NUL and the x. Cut short, it would be an
    // ordinary address that opens.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/page?x=1#top", true},
        {"HTTPS://Example.COM/", true},
        {"http://user@host:8080/path", true},
        {"http://[::1]:8080/", true},
        {"http://127.0.0.1", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"https:///path", false},
        {"http://:80/", false},
        {"http://user@/", false},
        {"http://[]/", false},
        {"http:example.com", false},
        {" https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"https://example.com/\t", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/;rm -rf ~", false},
        {"https://example.com/$(reboot)", true}, // harmless: no shell ever sees it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::isOpenableUrl(c.url), c.openable) << c.url;
    }
}
