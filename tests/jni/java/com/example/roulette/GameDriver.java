package com.example.roulette;

/**
 * What the activity and its GLSurfaceView.Renderer tell the game, in plain Java: each of their
 * callbacks calls the method of the same name here. The game outlives an activity recreated for
 * a configuration change, so its handle is kept for the process.
 */
public final class GameDriver {
    // MotionEvent's action codes.
    static final int ACTION_DOWN = 0;
    static final int ACTION_UP = 1;
    static final int ACTION_MOVE = 2;
    static final int ACTION_CANCEL = 3;
    static final int ACTION_POINTER_DOWN = 5;
    static final int ACTION_POINTER_UP = 6;

    // The library's touch phases.
    static final int BEGAN = 0;
    static final int MOVED = 1;
    static final int ENDED = 2;
    static final int CANCELLED = 3;

    private static volatile long game; // made on the GL thread, used on every thread

    private final String settingsJson;
    private final String assetDir;
    private final String dataDir;

    public GameDriver(String settingsJson, String assetDir, String dataDir) {
        this.settingsJson = settingsJson;
        this.assetDir = assetDir;
        this.dataDir = dataDir;
    }

    public static long game() {
        return game;
    }

    /** Activity.onCreate, UI thread: the ad SDKs may ask for their keys from now on. */
    public void onCreate() {
        RouletteNative.loadSettings(settingsJson);
    }

    /** Renderer.onSurfaceCreated, GL thread: a new context, and maybe a new thread. */
    public void onSurfaceCreated() {
        if (game != 0) {
            RouletteNative.surfaceCreated(game);
        }
    }

    /** Renderer.onSurfaceChanged, GL thread: the first size makes the game. */
    public void onSurfaceChanged(int width, int height) {
        if (game == 0) {
            game = RouletteNative.create(settingsJson, assetDir, dataDir, width, height);
        } else {
            RouletteNative.surfaceChanged(game, width, height);
        }
    }

    /** Renderer.onDrawFrame, GL thread; frameTimeNanos 0 lets the library read its clock. */
    public void onDrawFrame(long frameTimeNanos) {
        if (game != 0) {
            RouletteNative.drawFrame(game, frameTimeNanos);
        }
    }

    /**
     * Activity.onTouchEvent, UI thread: a MotionEvent's masked action, its action index and
     * its pointers' ids and positions in view pixels.
     */
    public boolean onTouchEvent(int action, int actionIndex, int[] ids, float[] xs, float[] ys) {
        if (game == 0) {
            return false;
        }
        switch (action) {
            case ACTION_DOWN:
            case ACTION_POINTER_DOWN:
                touch(BEGAN, actionIndex, ids, xs, ys);
                return true;
            case ACTION_UP:
            case ACTION_POINTER_UP:
                touch(ENDED, actionIndex, ids, xs, ys);
                return true;
            case ACTION_MOVE:
                for (int i = 0; i < ids.length; ++i) {
                    touch(MOVED, i, ids, xs, ys);
                }
                return true;
            case ACTION_CANCEL:
                for (int i = 0; i < ids.length; ++i) {
                    touch(CANCELLED, i, ids, xs, ys);
                }
                return true;
            default:
                return false;
        }
    }

    private static void touch(int phase, int i, int[] ids, float[] xs, float[] ys) {
        RouletteNative.touch(game, phase, ids[i], xs[i], ys[i]);
    }

    /** Activity.onBackPressed, UI thread. */
    public void onBackPressed() {
        if (game != 0) {
            RouletteNative.backKey(game);
        }
    }

    /** Activity.onPause, UI thread, before the view's onPause: the music stops at once. */
    public void onPause() {
        if (game != 0) {
            RouletteNative.pause(game);
        }
    }

    /** Activity.onResume, UI thread, after the view's onResume. */
    public void onResume() {
        if (game != 0) {
            RouletteNative.resume(game);
        }
    }

    /** Activity.onDestroy, UI thread: the game ends only when the activity is finishing. */
    public void onDestroy(boolean finishing) {
        if (finishing && game != 0) {
            RouletteNative.destroy(game);
            game = 0;
        }
    }
}
