/*
 * Checks calls between the game and a Java machine in both directions: requests made through
 * AdAdapter are read back from the Java activity's static methods, and a closed video has to be
 * paid for in the game. Java starts the run through the native function at the end, which stores
 * the machine that the fixture connects to.
 */
#include "app/host/jni/JavaHost.h"

#include <thread>

#include "app/HexpotApplication.h"
#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "data/BubbleDataMgr.h"
#include "engine/core/Notifications.h"
#include "support/DriverTest.h"

namespace hexpot {
namespace {

JavaVM* machine = nullptr;

class JavaHostTest : public DriverTest {
protected:
    JavaHostTest() {
        connectJavaHost(machine);
        Engine::get().launch(createApplication());
        driver.showEmptyScene();
    }

    static HostMethod find(const char* name, const char* signature, const char* owner = kHostActivity) {
        return Host::get().findStaticMethod({owner, name, signature});
    }
};

TEST_F(JavaHostTest, RequestsReachTheActivity) {
    AdAdapter::showInters();
    EXPECT_EQ(find("interstitials", "()I")({}), 1);

    AdAdapter::buyItemByIndex(2);
    EXPECT_EQ(find("lastPurchase", "()I")({}), 2);

    EXPECT_FALSE(AdAdapter::hasAwardVideo());
    find("loadVideo", "()V")({});
    EXPECT_TRUE(AdAdapter::hasAwardVideo());
}

TEST_F(JavaHostTest, ACloseReportedFromAJavaThreadIsPaidOnTheMainThread) {
    std::thread::id paidOn;
    const Subscription observer =
        Notifications::get().observe(kVideoRewardItem, [&] { paidOn = std::this_thread::get_id(); });

    AdAdapter::showAwardVideo(VideoType::FireBall);
    // Still 1 here: the close waits for the next step, which pays it on this thread.
    EXPECT_EQ(playerData().getItemNumByTag(ItemTag::Fire), 1);
    driver.step();
    EXPECT_EQ(playerData().getItemNumByTag(ItemTag::Fire), 2);
    EXPECT_EQ(paidOn, std::this_thread::get_id());
}

TEST_F(JavaHostTest, WhatIsMissingOrThrowsLeavesTheMachineUsable) {
    EXPECT_FALSE(find("noSuchMethod", "()V"));
    // The signature is part of the lookup, so buy, which takes an int, is not found without one.
    EXPECT_FALSE(find("buy", "()V"));
    EXPECT_FALSE(find("buy", "(I)V", "no/such/Class"));
    // An exception left pending would spoil the calls that follow.
    EXPECT_EQ(find("fail", "()Z")({}), 0);

    // More calls than the machine has room for local references.
    for (int index = 1; index <= 1000; ++index) {
        AdAdapter::buyItemByIndex(index);
    }
    EXPECT_EQ(find("lastPurchase", "()I")({}), 1000);
}

} // namespace
} // namespace hexpot

extern "C" JNIEXPORT jint JNICALL Java_com_tarvolin_qmz_AppActivity_runTests(JNIEnv* env, jclass) {
    // Has to come before the tests run, since each fixture passes this pointer on.
    env->GetJavaVM(&hexpot::machine);
    testing::InitGoogleTest();
    return RUN_ALL_TESTS();
}
