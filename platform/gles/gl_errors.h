#pragma once
// GL errors are logged, not fatal: each kind (the call that raised it and the error code) once
// per process, so that a driver that fails every frame does not flood the log.
#include <set>
#include <string>
#include <utility>

namespace gles {

class GlErrorLog {
public:
    // Takes every error GL has recorded since the last check and logs the new kinds, naming
    // `call`. True when there was none.
    bool check(const char* call);
    size_t kindsSeen() const { return seen_.size(); }

private:
    std::set<std::pair<std::string, unsigned>> seen_;
};

} // namespace gles
