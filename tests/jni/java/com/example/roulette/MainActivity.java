package com.example.roulette;

import roulette.test.HostHttp;
import roulette.test.HostScript;

/**
 * The test's main activity: every static method the game calls, answered by HostScript; the
 * sound methods record what the platform's players would be asked.
 */
public final class MainActivity {
    private MainActivity() {}

    public static boolean showAdmobRewardAd() { return HostScript.answer("showAdmobRewardAd"); }
    public static boolean showApplovinRewardAd() { return HostScript.answer("showApplovinRewardAd"); }
    public static boolean showAdmobInterstitial() { return HostScript.answer("showAdmobInterstitial"); }
    public static boolean showApplovinFullAd() { return HostScript.answer("showApplovinFullAd"); }
    public static boolean isConnected() { return HostScript.answer("isConnected"); }

    public static void ShowAdmobBannerAdShow() { HostScript.answer("ShowAdmobBannerAdShow"); }
    public static void HideAdmobBannerAdShow() { HostScript.answer("HideAdmobBannerAdShow"); }
    public static void appLovinBannerLoad() { HostScript.answer("appLovinBannerLoad"); }
    public static void appLovinBannerUnLoad() { HostScript.answer("appLovinBannerUnLoad"); }
    public static void startAppBannerUnLoad() { HostScript.answer("startAppBannerUnLoad"); }
    public static void showAppOpenAd() { HostScript.answer("showAppOpenAd"); }
    public static void checkAPP() { HostScript.answer("checkAPP"); }
    public static void showNetworkErrorMessage() { HostScript.answer("showNetworkErrorMessage"); }
    public static void showExitPop() { HostScript.answer("showExitPop"); }

    public static void playMusic(String file, boolean loop) {
        HostScript.sound("playMusic " + file + (loop ? " loop" : ""));
    }
    public static void stopMusic() { HostScript.sound("stopMusic"); }
    public static void pauseMusic() { HostScript.sound("pauseMusic"); }
    public static void resumeMusic() { HostScript.sound("resumeMusic"); }
    public static int playEffect(String file, float pitch, float pan, float gain) {
        return HostScript.effect(file, pitch, pan, gain);
    }
    public static void stopEffect(int id) { HostScript.sound("stopEffect " + id); }
    public static void setMusicVolume(float volume) { HostScript.sound("setMusicVolume " + volume); }
    public static void setEffectsVolume(float volume) {
        HostScript.sound("setEffectsVolume " + volume);
    }
    public static void preloadEffect(String file) { HostScript.sound("preloadEffect " + file); }

    public static void httpPost(String url, String body, int requestId) {
        HostHttp.post(MainActivity.class, url, body, requestId);
    }

    public static native void volumeOff();
    public static native void volumeOn();
    public static native void httpAnswer(int requestId, int status, byte[] body);
    public static native void httpFailed(int requestId, String reason);
}
