/*
 * Gives tests a data folder that has already been launched once, and searches over dumped scene
 * trees. A test runs its scripts through SeededData, takes a scene from the result and looks up
 * nodes by picture or tag, both searched from the root down through the children.
 */
#include "screen_scripts.h"

#include <gtest/gtest.h>

namespace runner_test {

// A short first launch, so that the scripts run later start from a folder already in use.
SeededData::SeededData() {
    const auto first = run("wait 0.1\n");
    EXPECT_EQ(first.exitStatus, 0) << first.errorOutput;
}

RunResult SeededData::run(const std::string& script, std::vector<std::string> args) const {
    args.insert(args.end(), {"--seed", "7", "--clock", std::to_string(kScreensClockMs)});
    return runRoulette(dir_.path(), script, args);
}

namespace {

void collect(const nlohmann::json& node, const std::string& image,
             std::vector<nlohmann::json>& out) {
    // Nodes without a picture have no such key, hence the empty default. A parent is listed before
    // its children.
    if (node.value("image", "") == image) {
        out.push_back(node);
    }
    if (node.contains("children")) {
        for (const auto& child : node["children"]) {
            collect(child, image, out);
        }
    }
}

} // namespace

std::vector<nlohmann::json> nodesWithImage(const nlohmann::json& scene, const std::string& image) {
    std::vector<nlohmann::json> out;
    collect(scene, image, out);
    return out;
}

nlohmann::json nodeWithImage(const nlohmann::json& scene, const std::string& image) {
    const auto found = nodesWithImage(scene, image);
    EXPECT_EQ(found.size(), 1u) << image;
    // The failed check does not end the test, so the caller gets an empty object when nothing was
    // found and the first node when there were several.
    return found.empty() ? nlohmann::json::object() : found.front();
}

bool hasNodeWithTag(const nlohmann::json& scene, int tag) {
    // A node without a tag counts as -1, so searching for -1 would match it too.
    if (scene.value("tag", -1) == tag) {
        return true;
    }
    for (const auto& child : scene.value("children", nlohmann::json::array())) {
        if (hasNodeWithTag(child, tag)) {
            return true;
        }
    }
    return false;
}

// A box is x, y, width, height: [10, 20, 100, 40] has its centre at (60, 40).
std::pair<double, double> boxCentre(const nlohmann::json& box) {
    return {box[0].get<double>() + box[2].get<double>() / 2,
            box[1].get<double>() + box[3].get<double>() / 2};
}

} // namespace runner_test
