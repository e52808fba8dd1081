// docs/android.md gives an app the Java the JVM tests run: each block the page marks as tested is
// the file it names, to the byte, so that the page cannot drift from what is tested.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace jnitest {
namespace {

const std::filesystem::path kSource = ROULETTE_JNI_SOURCE_DIR;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TestedBlock {
    std::string file; // relative to the checkout
    std::string code;
};

// The blocks after a "<!-- tested: FILE -->" line: a ```java fence, the code, a closing fence.
std::vector<TestedBlock> testedBlocks(const std::string& page) {
    const std::string mark = "<!-- tested: ";
    std::vector<TestedBlock> blocks;
    for (auto at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
        const auto nameEnd = page.find(" -->\n", at);
        const auto open = page.find("```java\n", nameEnd);
        const auto close = page.find("\n```\n", open);
        if (nameEnd == std::string::npos || open != nameEnd + 5 || close == std::string::npos) {
            ADD_FAILURE() << "a tested mark without its java block at offset " << at;
            break;
        }
        const auto codeStart = open + 8;
        blocks.push_back({page.substr(at + mark.size(), nameEnd - at - mark.size()),
                          page.substr(codeStart, close + 1 - codeStart)});
    }
    return blocks;
}

TEST(AndroidPage, ItsTestedJavaIsTheJavaTheTestsRun) {
    const auto blocks = testedBlocks(fileText(kSource / "docs/android.md"));
    std::vector<std::string> files;
    for (const auto& block : blocks) {
        SCOPED_TRACE(block.file);
        files.push_back(block.file);
        ASSERT_TRUE(std::filesystem::exists(kSource / block.file));
        EXPECT_EQ(block.code, fileText(kSource / block.file))
            << "copy the file into the page (or the page's change into the file)";
    }
    EXPECT_EQ(files,
              (std::vector<std::string>{"tests/jni/java/com/example/roulette/RouletteNative.java",
                                        "tests/jni/java/com/example/roulette/GameDriver.java"}));
}

} // namespace
} // namespace jnitest
