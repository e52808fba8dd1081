/*
 * Passes the connection check and two messages on to the host by method name, keeping no state.
 */
#include "bridge/host_calls.h"
#include "state/comman_bridge.h"

bool CommanBridge::isInternetConnected() {
    return callHostBoolMethod("isConnected");
}

void CommanBridge::showNetworkErrorMessage() {
    callHostVoidMethod("showNetworkErrorMessage");
}

void CommanBridge::showExitDialog() {
    callHostVoidMethod("showExitPop");
}
