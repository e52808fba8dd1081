/* The game as a native library that a host activity loads and drives.
 *
 * The host loads the library with System.loadLibrary (JNI_OnLoad then records the JVM and binds
 * the native callbacks), creates the game once its surface exists, steps one frame per display
 * refresh, passes touches and the back key on, pauses and resumes with the activity and destroys
 * the game at the end. Every function below runs on the game thread: the thread that called
 * roulette_create. One game exists at a time. */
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

/* Builds and launches the game. NULL (with a log line) when the library was not loaded by a
 * JVM, a game already exists, or the launch values or settings are unusable. */
ROULETTE_API RouletteGame* roulette_create(const RouletteLaunch* launch);
/* One frame of 1/60 s; nothing while paused. Once a surface exists, the frame is drawn into it
 * with OpenGL ES 2.0: the host's GL thread calls with the surface's context current. */
ROULETTE_API void roulette_step_frame(RouletteGame* game);
/* The host's surface (GLSurfaceView.Renderer's onSurfaceCreated and onSurfaceChanged). */
ROULETTE_API void roulette_surface_created(RouletteGame* game);  /* GL context current on the calling thread; every GL object is made anew */
ROULETTE_API void roulette_surface_changed(RouletteGame* game, int width, int height); /* pixels; 0 x 0 draws nothing */
/* A touch in window pixels (origin top-left, y down). */
ROULETTE_API void roulette_touch(RouletteGame* game, int phase, int touchId, float x, float y);
/* The back key, pressed and released. */
ROULETTE_API void roulette_back_key(RouletteGame* game);
/* The activity goes to the background / comes back. */
ROULETTE_API void roulette_pause(RouletteGame* game);
ROULETTE_API void roulette_resume(RouletteGame* game);
/* Ends the game; `game` is gone afterwards. NULL is ignored. */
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
