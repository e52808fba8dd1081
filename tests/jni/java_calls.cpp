/*
 * Wraps the JNI work that the call templates share: making and reading Java strings, finding
 * classes and methods, and turning a pending exception into a test failure. Lookups return null on
 * failure and leave the reporting to expectNoException. Everything goes through mainEnv, so it
 * belongs to the main thread.
 */
#include "java_calls.h"

#include <map>

namespace jnitest {
namespace {

std::string describePending(JNIEnv& env) {
    jthrowable thrown = env.ExceptionOccurred();
    // Cleared before the lookups below, since JNI forbids most calls while an exception is
    // pending; `thrown` stays valid as a local reference.
    env.ExceptionClear();
    jclass throwable = env.FindClass("java/lang/Throwable");
    jmethodID toString = env.GetMethodID(throwable, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env.CallObjectMethod(thrown, toString));
    // toString may throw as well; this keeps that second exception from staying pending.
    env.ExceptionClear();
    std::string out = textOf(text);
    env.DeleteLocalRef(throwable);
    env.DeleteLocalRef(thrown);
    return out;
}

} // namespace

JavaString::JavaString(std::string_view utf8) : string_(nullptr) {
    // A string_view need not end in a null character, which NewStringUTF requires, hence the copy.
    const std::string text(utf8);
    string_ = mainEnv().NewStringUTF(text.c_str());
}

JavaString::JavaString(std::u16string_view units)
    : string_(mainEnv().NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()))) {}

JavaString::~JavaString() {
    mainEnv().DeleteLocalRef(string_);
}

jclass javaClass(const char* classPath) {
    static std::map<std::string, jclass> classes;
    auto& slot = classes[classPath];
    // A failed lookup leaves the slot null, so the next call tries again.
    if (slot == nullptr) {
        JNIEnv& env = mainEnv();
        jclass local = env.FindClass(classPath);
        expectNoException(classPath);
        if (local != nullptr) {
            slot = static_cast<jclass>(env.NewGlobalRef(local));
            env.DeleteLocalRef(local);
        }
    }
    return slot;
}

jmethodID staticMethod(jclass owner, const char* method, const char* signature) {
    // The missing class was already reported, so no JNI call is made with a null class.
    if (owner == nullptr) {
        return nullptr;
    }
    return mainEnv().GetStaticMethodID(owner, method, signature);
}

std::string textOf(jstring text) {
    if (text == nullptr) {
        return "<null>";
    }
    JNIEnv& env = mainEnv();
    const char* chars = env.GetStringUTFChars(text, nullptr);
    std::string out = chars != nullptr ? chars : "";
    env.ReleaseStringUTFChars(text, chars);
    env.DeleteLocalRef(text);
    return out;
}

std::u16string unitsOf(jstring text) {
    if (text == nullptr) {
        return u"<null>";
    }
    JNIEnv& env = mainEnv();
    std::u16string out(static_cast<std::size_t>(env.GetStringLength(text)), u'\0');
    env.GetStringRegion(text, 0, static_cast<jsize>(out.size()),
                        reinterpret_cast<jchar*>(out.data()));
    env.DeleteLocalRef(text);
    return out;
}

void expectNoException(const char* what) {
    JNIEnv& env = mainEnv();
    if (env.ExceptionCheck()) {
        ADD_FAILURE() << what << ": Java threw " << describePending(env);
    }
}

} // namespace jnitest
