/*
 * Checks that a web address reaches the external opener as a single argument and that other text
 * is refused. The fixture writes a small shell script in place of a browser opener; the script
 * records its arguments in a file, which arguments() waits for. The activity log is checked
 * alongside, as it must list accepted addresses and no refused ones.
 */
#include "platform/desktop/desktop_url_opener.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

#include "desktop_test_support.h"
#include "engine/system/activity_log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A stand-in for the browser opener that writes its argument count and arguments to a file.
class DesktopUrlOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        program_ = dir_ / "fake-opener";
        std::ofstream script(program_);
        // The script writes to args.tmp and then renames it, so arguments() cannot find a
        // half-written args file. The count comes first: "1" shows that the address was not split.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir_ / "args.tmp").string()
               << "\"\nmv \"" << (dir_ / "args.tmp").string() << "\" \"" << (dir_ / "args").string()
               << "\"\n";
        // Closing writes the text out, and the system may refuse to run a file that is still open
        // for writing.
        script.close();
        chmod(program_.c_str(), 0755);
        opener_ = std::make_unique<DesktopUrlOpener>(program_.string());
        opener_->bind(activity_);
    }
    // What the opener was started with; empty when it never ran. Waits for the child to end.
    std::string arguments() {
        const fs::path file = dir_ / "args";
        // Gives up after 1000 waits of 10 ms, about ten seconds; the file then fails to open and
        // the result is empty.
        for (int i = 0; i < 1000 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDir dir_;
    fs::path program_;
    engine::ActivityLog activity_;
    std::unique_ptr<DesktopUrlOpener> opener_;
};

TEST_F(DesktopUrlOpenerTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    // If a shell read this address, it would expand ${IFS} to white space and touch would create a
    // file named pwned. The address itself holds no space, which would get it refused.
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}pwned);`id`|x";
    ASSERT_TRUE(opener_->openUrl(url));
    EXPECT_EQ(arguments(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_EQ(activity_.urls(), std::vector<std::string>{url});
}

TEST_F(DesktopUrlOpenerTest, RefusesWhatIsNoWebAddress) {
    for (const char* url : {"", "javascript:alert(1)", "file:///etc/passwd", "https://exa mple.com",
                            "https://", "ftp://example.com", "http://example.com/\n"}) {
        EXPECT_FALSE(opener_->openUrl(url)) << url;
    }
    EXPECT_TRUE(activity_.urls().empty());
    ASSERT_TRUE(opener_->openUrl("http://example.com/last"));
    EXPECT_EQ(arguments(), "1\nhttp://example.com/last\n"); // the first run was this one
}

TEST(SpawnDetached, ReportsAProgramThatCannotStart) {
    EXPECT_FALSE(spawnDetached("/nonexistent/opener", "https://example.com"));
    // A name without a slash is the form that a search of PATH would resolve; a failed search must
    // be reported as well.
    EXPECT_FALSE(spawnDetached("no-such-opener-program-here", "https://example.com"));
}

} // namespace
} // namespace desktop
