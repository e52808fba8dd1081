/*
 * Defines the single object behind the game's process-wide values and its reset.
 */
#include "state/process_values.h"

ProcessValues processValues;

void freshProcessValues() {
    // Assigns into the same object, so references bound to its fields stay valid and see the
    // starting values.
    processValues = ProcessValues{};
}
