// The asset checks draw candidate labels in the pack's caption typeface; it is loaded once for
// the whole test run.
#include "tools/assetgen/typeface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CaptionTypeface : public ::testing::Environment {
public:
    void SetUp() override {
        typeface_ = assetgen::Typeface::load(assetgen::captionFontFile());
        ASSERT_NE(typeface_, nullptr) << "no caption font installed";
        assetgen::setCaptionTypeface(typeface_.get());
    }
    void TearDown() override {
        assetgen::setCaptionTypeface(nullptr);
        typeface_.reset();
    }

private:
    std::unique_ptr<assetgen::Typeface> typeface_;
};

[[maybe_unused]] ::testing::Environment* const kCaptionTypeface =
    ::testing::AddGlobalTestEnvironment(new CaptionTypeface);

} // namespace
