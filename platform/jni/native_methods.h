#pragma once
// The native methods the host activity calls, one function each, as JNI calls them (the second
// argument is the class for a static native method, the object for an instance method). They
// are bound to the host's classes twice: under JNI's naming rule for the class paths the library
// was built with (native_exports.cpp), and by RegisterNatives for the class paths of the settings
// (native_registration.cpp). None of them lets a C++ exception or a Java exception escape.
#include <jni.h>

namespace platform::jni::natives {

void JNICALL volumeOff(JNIEnv* env, jobject self);
void JNICALL volumeOn(JNIEnv* env, jobject self);
void JNICALL resetviewscale(JNIEnv* env, jobject self, jfloat bannerHeight);
void JNICALL resetviewscale1(JNIEnv* env, jobject self);
void JNICALL failedToLoadBanner(JNIEnv* env, jobject self);
void JNICALL initscale(JNIEnv* env, jobject self, jstring packageName);
void JNICALL initscale1(JNIEnv* env, jobject self, jstring appLovinId);
jstring JNICALL initScaleVal(JNIEnv* env, jobject self);
jstring JNICALL initStartApp(JNIEnv* env, jobject self);
void JNICALL rewardAdSuccessCallback(JNIEnv* env, jobject self);
void JNICALL rewardAdFailedCallback(JNIEnv* env, jobject self);
void JNICALL rewardAdClose(JNIEnv* env, jobject self);
void JNICALL whenCloseFullAd(JNIEnv* env, jobject self);

} // namespace platform::jni::natives
