package com.example.roulette;

/**
 * The game's native library, as static methods: everything a host needs to run the game, so
 * that the app needs no C of its own. A game is a long handle, 0 meaning none.
 */
public final class RouletteNative {
    static {
        System.loadLibrary("roulette");
    }

    private RouletteNative() {}

    /** The settings JSON (null: the built-in ones) whose ad keys answer from now on. */
    public static native void loadSettings(String settingsJson);

    /** A new game on a surface of width x height pixels; 0 when none could be made. */
    public static native long create(String settingsJson, String assetDir, String dataDir,
                                     int width, int height);

    /** GLSurfaceView.Renderer's calls, on its thread. frameTimeNanos 0: the library's clock. */
    public static native void surfaceCreated(long game);
    public static native void surfaceChanged(long game, int width, int height);
    public static native void drawFrame(long game, long frameTimeNanos);

    /** Any thread. phase: 0 began, 1 moved, 2 ended, 3 cancelled; x, y in view pixels. */
    public static native void touch(long game, int phase, int pointerId, float x, float y);
    public static native void backKey(long game);
    public static native void pause(long game);
    public static native void resume(long game);
    public static native void destroy(long game);

    /** "globals", "store", "scene", "screen" or "host" as JSON text; null for another name. */
    public static native String dump(long game, String what);
}
