#pragma once

#include <jni.h>

// The bridge to a host that is written in Java.
namespace hexpot {

/// Has the running engine look its host's static methods up in this virtual machine.
void connectJavaHost(JavaVM* machine);

} // namespace hexpot

/// The activity calls this, on any thread, when a rewarded video has closed.
extern "C" JNIEXPORT void JNICALL Java_com_tarvolin_qmz_AppActivity_closeVideo(JNIEnv* env, jobject activity);
