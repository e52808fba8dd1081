#pragma once
// One review picture of every image of the pack, each with its name.
#include "tools/assetgen/canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class ContactSheet {
public:
    // Keeps a thumbnail of `image` under `name`.
    void add(const std::string& name, const Canvas& image);
    // The sheet, thumbnails in the order they were added.
    Canvas render() const;

private:
    struct Entry {
        std::string name;
        Canvas thumbnail;
        int width;
        int height;
    };
    std::vector<Entry> entries_;
};

} // namespace assetgen
