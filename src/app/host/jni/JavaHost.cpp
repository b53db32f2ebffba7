#include "app/host/jni/JavaHost.h"

#include <memory>
#include <type_traits>
#include <vector>

#include "app/host/GameHelper.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"

namespace hexpot {
namespace {

using ClassRef = std::shared_ptr<std::remove_pointer_t<jclass>>;

/// Attaches the calling thread if it is not a Java thread; null when that fails.
JNIEnv* environmentOf(JavaVM* machine) {
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        machine->AttachCurrentThreadAsDaemon(&env, nullptr);
    }
    return static_cast<JNIEnv*>(env);
}

/// Whether the last call threw. A pending exception would make every later JNI call undefined.
bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck() == JNI_TRUE;
    env->ExceptionClear();
    return thrown;
}

/// The game's thread may never return to Java, so local references are given back by hand.
ClassRef findClass(JNIEnv* env, const std::string& path) {
    jclass found = env->FindClass(path.c_str());
    if (clearException(env)) {
        return nullptr;
    }
    return {found, [env](jclass reference) { env->DeleteLocalRef(reference); }};
}

int invoke(JNIEnv* env, jclass owner, jmethodID method, char resultType, const std::vector<int>& arguments) {
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        values[i].i = arguments[i];
    }
    switch (resultType) {
    case 'Z':
        return env->CallStaticBooleanMethodA(owner, method, values.data());
    case 'I':
        return env->CallStaticIntMethodA(owner, method, values.data());
    default:
        env->CallStaticVoidMethodA(owner, method, values.data());
        return 0;
    }
}

/// The result is to be called and dropped on the thread that looked it up.
HostMethod findJavaMethod(JavaVM* machine, const HostMethodId& id) {
    JNIEnv* env = environmentOf(machine);
    const ClassRef owner = env ? findClass(env, id.classPath) : nullptr;
    if (!owner) {
        return {};
    }
    jmethodID method = env->GetStaticMethodID(owner.get(), id.name.c_str(), id.signature.c_str());
    if (clearException(env)) {
        return {};
    }
    return [env, owner, method, id](const std::vector<int>& arguments) {
        const int result = invoke(env, owner.get(), method, id.signature.back(), arguments);
        if (clearException(env)) {
            logWarning("the host's method %s threw an exception", id.name.c_str());
            return 0;
        }
        return result;
    };
}

} // namespace

void connectJavaHost(JavaVM* machine) {
    Host::get().setLookup([machine](const HostMethodId& id) { return findJavaMethod(machine, id); });
}

} // namespace hexpot

void Java_com_tarvolin_qmz_AppActivity_closeVideo(JNIEnv* /*env*/, jobject /*activity*/) {
    hexpot::onCloseVideoAd();
}
