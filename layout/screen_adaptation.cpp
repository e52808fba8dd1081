/*
 * Works out how the 640 x 1136 design fits a window and shares the result with the screens.
 * adaptScreen() extends the design along one axis until it has the window's aspect;
 * adaptScreenToFit() wraps it and keeps the plain design for windows that are not portrait. Both
 * only return a value. The globals, which alias fields of processValues, change when
 * publishScreenAdaptation() runs, so it has to come before a screen reads them.
 */
#include "layout/screen_adaptation.h"
#include "state/process_values.h"

const engine::Size designResolutionSize{640, 1136};
engine::Size& CurscreenSize = processValues.CurscreenSize;
engine::Size& screenSize = processValues.screenSize;
engine::Size& ViewResolutionSize = processValues.ViewResolutionSize;
float& GameLayerPositionX = processValues.GameLayerPositionX;
float& GameLayerPositionY = processValues.GameLayerPositionY;
float& BackgroundScale = processValues.BackgroundScale;
float& LongdeviceScaleYDiff = processValues.LongdeviceScaleYDiff;
float& Check_Pos_Y = processValues.Check_Pos_Y;

namespace {

// Tall devices lower the items anchored to the top edge by this much.
constexpr float kLongDeviceShift = 35.0f;

} // namespace

ScreenAdaptation adaptScreen(engine::Size window) {
    if (!(window.width > 0 && window.height > 0)) {
        window = designResolutionSize; // no window to fit: lay out as designed
    }
    const float design = designResolutionSize.width / designResolutionSize.height;
    const float device = window.width / window.height;
    const bool relativelyTaller = design >= device;

    ScreenAdaptation out;
    out.curscreenSize = window;
    out.viewResolutionSize = designResolutionSize;
    // One axis grows and the other keeps its design length. A 1080 x 2160 window gives a height of
    // 640 * 2160 / 1080 = 1280, hence a layer offset of 72 below; a 768 x 1024 window gives a
    // width of 852 and an offset of 106.
    if (relativelyTaller) {
        out.viewResolutionSize.height = designResolutionSize.width * window.height / window.width;
    } else {
        out.viewResolutionSize.width = window.width * designResolutionSize.height / window.height;
    }

    const bool portrait = window.width < window.height;
    out.screenSize = portrait
                         ? designResolutionSize
                         : engine::Size{designResolutionSize.height, designResolutionSize.width};
    if (relativelyTaller) {
        out.policy = engine::ResolutionPolicy::FixedWidth;
        out.gameLayerPositionY =
            (out.viewResolutionSize.height - designResolutionSize.height) * 0.5f;
        out.backgroundScale = out.viewResolutionSize.height / designResolutionSize.height;
        if (portrait &&
            out.viewResolutionSize.height > designResolutionSize.height + kLongDeviceShift) {
            out.longdeviceScaleYDiff = kLongDeviceShift;
        }
    } else {
        out.policy = engine::ResolutionPolicy::FixedHeight;
        out.gameLayerPositionX = (out.viewResolutionSize.width - designResolutionSize.width) * 0.5f;
        out.backgroundScale = out.viewResolutionSize.width / designResolutionSize.width;
    }
    out.checkPosY = out.screenSize.height / designResolutionSize.height;
    return out;
}

ScreenAdaptation adaptScreenToFit(engine::Size window) {
    const bool hasArea = window.width > 0 && window.height > 0;
    if (!hasArea || window.width < window.height) {
        return adaptScreen(window);
    }
    // Fitting the design to itself yields zero offsets and a background scale of 1, so only the
    // real window and the policy need replacing. A square window comes here too.
    ScreenAdaptation whole = adaptScreen(designResolutionSize);
    whole.curscreenSize = window;
    whole.policy = engine::ResolutionPolicy::ShowAll;
    return whole;
}

// The policy is not among the globals: a caller that needs it takes it from the adaptation.
void publishScreenAdaptation(const ScreenAdaptation& adaptation) {
    CurscreenSize = adaptation.curscreenSize;
    screenSize = adaptation.screenSize;
    ViewResolutionSize = adaptation.viewResolutionSize;
    GameLayerPositionX = adaptation.gameLayerPositionX;
    GameLayerPositionY = adaptation.gameLayerPositionY;
    BackgroundScale = adaptation.backgroundScale;
    LongdeviceScaleYDiff = adaptation.longdeviceScaleYDiff;
    Check_Pos_Y = adaptation.checkPosY;
}
