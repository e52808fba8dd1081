#pragma once
// The recipes of the pack's images: a drawing function per asset name.
#include "tools/assetgen/canvas.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

class ImageBook {
public:
    using Recipe = std::function<Canvas()>;
    using FrameRecipe = std::function<Canvas(int frame)>;

    void add(const std::string& name, Recipe recipe);
    // One recipe for the frames first..last of a "%d" pattern.
    void addFrames(const std::string& pattern, int first, int last, FrameRecipe recipe);

    // nullptr when no recipe has that name.
    const Recipe* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Recipe> recipes_;
};

// Each screen's images.
void addTableImages(ImageBook& book);
void addRouletteWheelImages(ImageBook& book);
void addLobbyImages(ImageBook& book);
void addPopupImages(ImageBook& book);
void addDailyWheelImages(ImageBook& book);
void addStatisticsImages(ImageBook& book);
void addInstructionsImages(ImageBook& book);
void addSplashImages(ImageBook& book);

// All of them.
ImageBook completeImageBook();

} // namespace assetgen
