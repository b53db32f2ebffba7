/*
 * Calls the layer's sound methods on each of 60 frames and counts what is heard, to show how
 * repeated bounces are throttled.
 */
#include "play/PlayTest.h"

namespace hexpot {
namespace {

using FrameLoopTest = PlayTest;

TEST_F(FrameLoopTest, WallsSoundAtMostEvery30FramesAndBatsEvery20) {
    play("R G B X X X X X X X X");
    for (int frame = 0; frame < 60; ++frame) {
        layer().play_wall_sound(WallKind::SideWall);
        layer().play_wall_sound(WallKind::PotRim);
        layer().play_bianfu_sound(frame);
        driver.step();
    }
    // The side wall sounds at frames 0 and 30, which blocks the rim call that follows.
    EXPECT_EQ(heard(SoundTag::BatBounce1), 2);
    EXPECT_EQ(heard(SoundTag::WallBounce1) + heard(SoundTag::WallBounce2) + heard(SoundTag::WallBounce3), 0)
        << "rims and walls share one throttle";
    // Bats sound at frames 0, 20 and 40; index 0 gives BatBounce4, and both later ones reach the
    // highest pitch.
    EXPECT_EQ(heard(SoundTag::BatBounce4), 1);
    EXPECT_EQ(heard(SoundTag::BatBounce7), 2) << "the pitch stops rising at the fourth bat";
}

} // namespace
} // namespace hexpot
