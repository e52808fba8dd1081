/*
 * Keeps a map from asset name to the function that draws it. Filling the book draws nothing: the
 * screens' add functions register their recipes in turn, and a canvas is made once a caller finds
 * a recipe and runs it.
 */
#include "tools/assetgen/image_book.h"

#include <cstdio>

namespace assetgen {

void ImageBook::add(const std::string& name, Recipe recipe) {
    // A name added twice keeps the later recipe.
    recipes_[name] = std::move(recipe);
}

void ImageBook::addFrames(const std::string& pattern, int first, int last, FrameRecipe recipe) {
    for (int frame = first; frame <= last; ++frame) {
        char name[128];
        std::snprintf(name, sizeof name, pattern.c_str(), frame);
        // The frame number is captured by value, so each stored recipe keeps its own after the
        // loop: frames 1 to 3 give three names calling recipe(1), recipe(2) and recipe(3).
        add(name, [recipe, frame] { return recipe(frame); });
    }
}

const ImageBook::Recipe* ImageBook::find(const std::string& name) const {
    const auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : &it->second;
}

std::vector<std::string> ImageBook::names() const {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : recipes_) {
        out.push_back(name);
    }
    return out;
}

ImageBook completeImageBook() {
    ImageBook book;
    addTableImages(book);
    addRouletteWheelImages(book);
    addLobbyImages(book);
    addPopupImages(book);
    addDailyWheelImages(book);
    addStatisticsImages(book);
    addInstructionsImages(book);
    addSplashImages(book);
    return book;
}

} // namespace assetgen
