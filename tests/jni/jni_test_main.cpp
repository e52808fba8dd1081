#include <gtest/gtest.h>

#include "host_script.h"
#include "java_vm_environment.h"

namespace {

// Every test starts with a host that answers true everywhere and remembers no call.
class HostReset final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { jnitest::host::reset(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new jnitest::JavaVmEnvironment); // owned by GoogleTest
    testing::UnitTest::GetInstance()->listeners().Append(new HostReset);
    return RUN_ALL_TESTS();
}
