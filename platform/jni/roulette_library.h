/* The game as a native library that a host activity loads and drives.
 *
 * The host loads the library with System.loadLibrary (JNI_OnLoad then records the JVM and binds
 * the native callbacks), may load its settings early (for the ad keys it asks for in onCreate),
 * creates the game once its surface has a size, steps one frame per display refresh, passes
 * touches and the back key on, pauses and resumes with the activity and destroys the game at
 * the end. One game exists at a time; after roulette_destroy a new one may be created.
 *
 * Threads. The game thread is the thread of the host's surface: the one that created the game,
 * and after that the one that last called roulette_surface_created. Frames and the surface's
 * calls belong to it and are refused elsewhere. Touches, the back key, pause and resume may
 * come from any thread: off the game thread (or from inside a host call) they wait in the game's
 * one queue, with the host's native callbacks and the HTTP answers, and the game thread runs
 * what waits in the order it was handed over at the start of its next call, paused or not
 * (touches beyond 1024 waiting are dropped). A pause from another thread also pauses the host's
 * music at once, on the calling thread. roulette_surface_created is refused on a thread with no
 * GL context current.
 * roulette_destroy and roulette_dump may also come from any thread: they wait for a call in
 * progress on the game thread to finish and then run on the calling thread; a destroy asked for
 * from inside a host call ends the game when the call that made the host call returns. */
#ifndef ROULETTE_LIBRARY_H
#define ROULETTE_LIBRARY_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ROULETTE_API __attribute__((visibility("default")))

typedef struct RouletteGame RouletteGame;

typedef struct RouletteLaunch {
    int windowWidth; /* pixels */
    int windowHeight;
    const char* assetDir;     /* the game's asset files */
    const char* dataDir;      /* writable: the settings store and the level file copy */
    const char* settingsJson; /* the settings as JSON text; NULL: built-in defaults */
    uint32_t seed;            /* random sources; 0: taken from the clock */
} RouletteLaunch;

enum RouletteTouchPhase {
    ROULETTE_TOUCH_BEGAN = 0,
    ROULETTE_TOUCH_MOVED = 1,
    ROULETTE_TOUCH_ENDED = 2,
    ROULETTE_TOUCH_CANCELLED = 3
};

/* Any thread, at any time: the settings JSON whose ad keys the host's initScaleVal and
 * initStartApp answer until a game is created with its own. NULL: the built-in settings.
 * Returns 0 when the text is no usable settings (the answers are left as they were), else 1. */
ROULETTE_API int roulette_load_settings(const char* settingsJson);
/* Builds and launches the game; the calling thread becomes the game thread. NULL (with a log
 * line) when the library was not loaded by a JVM, a game already exists, or the launch values or
 * settings are unusable. */
ROULETTE_API RouletteGame* roulette_create(const RouletteLaunch* launch);
/* The host's surface (GLSurfaceView.Renderer's onSurfaceCreated and onSurfaceChanged).
 * Created: the surface was made again (a new GL context, possibly on a new thread): the calling
 * thread becomes the game thread. Nothing of the game is reset.
 * Changed: the surface has a new size in pixels: touches are read and the scene is fitted by it,
 * and the frames are drawn into it. The screen adaptation chosen at launch stays.
 * The GL context is current on the calling thread of both; after Created every GL object is made
 * anew. A size of 0 x 0 draws nothing until a real size arrives. */
ROULETTE_API void roulette_surface_created(RouletteGame* game);
ROULETTE_API void roulette_surface_changed(RouletteGame* game, int width, int height);
/* One display frame: the game steps by the real time since the last frame, in whole steps of
 * 1/60 s with the rest carried to the next frame (so its timelines keep their real speed at any
 * refresh rate), at most 4 steps after a stall (the rest of it is dropped), one step on the first
 * frame after a pause; nothing while paused. Then it is drawn once, with OpenGL ES 2.0, into the
 * surface whose context is current on the calling thread (none current: it is only stepped).
 * roulette_step_frame reads CLOCK_MONOTONIC itself; roulette_step_frame_at takes the host's frame
 * time on that clock (System.nanoTime, Choreographer's frameTimeNanos), 0 meaning "read it". */
ROULETTE_API void roulette_step_frame(RouletteGame* game);
ROULETTE_API void roulette_step_frame_at(RouletteGame* game, int64_t frameTimeNanos);
/* A touch in window pixels (origin top-left, y down). */
ROULETTE_API void roulette_touch(RouletteGame* game, int phase, int touchId, float x, float y);
/* The back key, pressed and released. */
ROULETTE_API void roulette_back_key(RouletteGame* game);
/* The activity goes to the background / comes back. */
ROULETTE_API void roulette_pause(RouletteGame* game);
ROULETTE_API void roulette_resume(RouletteGame* game);
/* Ends the game and frees all of it; `game` is gone when this returns (see Threads). NULL is
 * ignored. */
ROULETTE_API void roulette_destroy(RouletteGame* game);

/* The scripted runner's dumps as JSON text: "globals", "store", "scene", "screen" or "host"
 * (what the game asked of the host since the last "host" dump). NULL for another name. Release
 * the text with roulette_release_text. */
ROULETTE_API char* roulette_dump(RouletteGame* game, const char* what);
ROULETTE_API void roulette_release_text(char* text);

#ifdef __cplusplus
}
#endif

#endif
