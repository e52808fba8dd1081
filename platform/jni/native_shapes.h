#pragma once
// The shapes of the native callbacks' Java declarations (app/native_callback_list.h): for each,
// its JNI descriptor, the C return type and parameters of its JNI function, and the arguments
// that forward them.
#include <jni.h>

#define ROULETTE_SHAPE_DESCRIPTOR_Signal "()V"
#define ROULETTE_SHAPE_RETURN_Signal void
#define ROULETTE_SHAPE_PARAMETERS_Signal JNIEnv *env, jobject self
#define ROULETTE_SHAPE_ARGUMENTS_Signal env, self

#define ROULETTE_SHAPE_DESCRIPTOR_BannerHeight "(F)V"
#define ROULETTE_SHAPE_RETURN_BannerHeight void
#define ROULETTE_SHAPE_PARAMETERS_BannerHeight JNIEnv *env, jobject self, jfloat value
#define ROULETTE_SHAPE_ARGUMENTS_BannerHeight env, self, value

#define ROULETTE_SHAPE_DESCRIPTOR_Identifier "(Ljava/lang/String;)V"
#define ROULETTE_SHAPE_RETURN_Identifier void
#define ROULETTE_SHAPE_PARAMETERS_Identifier JNIEnv *env, jobject self, jstring text
#define ROULETTE_SHAPE_ARGUMENTS_Identifier env, self, text

#define ROULETTE_SHAPE_DESCRIPTOR_Answer "()Ljava/lang/String;"
#define ROULETTE_SHAPE_RETURN_Answer jstring
#define ROULETTE_SHAPE_PARAMETERS_Answer JNIEnv *env, jobject self
#define ROULETTE_SHAPE_ARGUMENTS_Answer env, self
