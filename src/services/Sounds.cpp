/*
 * Turns sound and music numbers into files through two constant tables. An enumerator's value is
 * its position in the table, so the order of the entries is the whole mapping, and the names
 * beside them are comments that the compiler does not check. Both lookups test the number against
 * the table's size first and answer null outside it. Nothing is loaded or played here.
 */
#include "services/Sounds.h"

#include <array>
#include <cstddef>

namespace hexpot {
namespace {

// Entry n belongs to the SoundTag of value n: Star2 is 26, so its file is the 27th entry. A sound
// put in the middle must go to the same place in the enum, or each one after it plays its
// neighbour's file. One entry too many does not compile, but one too few does, and leaves a null
// at the end. Two tags may share a file, as Click and SecondClick do.
constexpr std::array<const char*, kSoundCount> kSoundFiles{
    "sfx_ball_swipe.mp3",                   // BallSwap
    "sfx_launcher_shoot_ball.mp3",          // Shoot
    "sfx_ball_bounce_wall.mp3",             // WallBounce1
    "sfx_ball_bounce_wall_2.mp3",           // WallBounce2
    "sfx_ball_bounce_wall_3.mp3",           // WallBounce3
    "sfx_ball_bounce1_spider.mp3",          // BatBounce1
    "sfx_ball_bounce2_spider.mp3",          // BatBounce2
    "sfx_ball_bounce3_spider.mp3",          // BatBounce3
    "game_sfx_sfx_ball_bounce4_spider.mp3", // BatBounce4
    "game_sfx_sfx_ball_bounce5_spider.mp3", // BatBounce5
    "game_sfx_sfx_ball_bounce6_spider.mp3", // BatBounce6
    "game_sfx_sfx_ball_bounce7_spider.mp3", // BatBounce7
    "sfx_ball_bounce_bucket_1.mp3",         // PotRimBounce1
    "sfx_ball_bounce_bucket_2.mp3",         // PotRimBounce2
    "sfx_ball_enter_bucket_1.mp3",          // EnterPot1
    "sfx_ball_enter_bucket_2.mp3",          // EnterPot2
    "sfx_ball_enter_bucket_3.mp3",          // EnterPot3
    "sfx_ball_hit_no_match.mp3",            // LandWithoutMatch
    "sfx_ball_hit_few_x_times.mp3",         // Pop
    "sfx_ball_hit_more_5.mp3",              // PopFive
    "sfx_ball_hit_more_8.mp3",              // PopEight
    "sfx_spider_any_out.mp3",               // BatLeaves
    "sfx_spider_blue_in.mp3",               // BlueBatArrives
    "sfx_spider_yellow_in.mp3",             // YellowBatArrives
    "sfx_spider_green_in.mp3",              // GreenBatArrives
    "sfx_get_star1.mp3",                    // Star1
    "sfx_get_star2.mp3",                    // Star2
    "sfx_get_star3.mp3",                    // Star3
    "sfx_5movs_left.mp3",                   // FiveShotsLeft
    "sfx_lightning.mp3",                    // Lightning
    "sfx_blocker_blackhole.mp3",            // BlackHole
    "sfx_black_hole_absorb_bubble.mp3",     // BlackHoleSwallows
    "sfx_powerup_lineblast.mp3",            // LineBlast
    "sfx_click_generic.mp3",                // Click
    "sfx_popup_open.mp3",                   // PopupOpen
    "sfx_feedback_hotpot.mp3",              // FrenzyStart
    "sfx_feedback_hotpot_loop.mp3",         // FrenzyLoop
    "game_sfx_sfx_launcher_intro.mp3",      // LauncherIntro
    "sfx_star_gui_counter_pling.mp3",       // StarCounterPling
    "sfx_spawn_booster.mp3",                // BoosterAppears
    "sfx_shoot_booster.mp3",                // BoosterShot
    "sfx_booster_destroyed.mp3",            // BoosterDestroyed
    "sfx_wheel_creak1.mp3",                 // WheelCreak1
    "sfx_wheel_creak2.mp3",                 // WheelCreak2
    "sfx_batflapping.mp3",                  // BatFlapping
    "sfx_blocker_bubble_zombie.mp3",        // Zombie
    "sfx_extraBubbleHelper_hit.mp3",        // ExtraBalls
    "sfx_hitmode_shield_breaking.mp3",      // ShieldBreaks
    "sfx_hitMode_change_shield_color.mp3",  // ShieldChangesColor
    "sfx_gear_movement.mp3",                // GearTurns
    "sfx_fairy_potion.mp3",                 // FairyPotion
    "sfx_fairy_potion_transform.mp3",       // FairyPotionTransforms
    "sfx_falling_meteorite.mp3",            // MeteorFalls
    "sfx_meteorite_impact.mp3",             // MeteorImpact
    "sfx_potion_appear.mp3",                // PotionAppears
    "sfx_oracle_potion_effect.mp3",         // OraclePotion
    "sfx_click_generic.mp3",                // SecondClick
    "sfx_winstar.mp3",                      // WinStar
    "sfx_explosion.mp3",                    // Explosion
    "sfx_padlock_explosion.mp3",            // PadlockBursts
    "ComboEnd1_cn.mp3",                     // ComboPraise1
    "ComboEnd2_cn.mp3",                     // ComboPraise2
    "ComboEnd3_cn.mp3",                     // ComboPraise3
    "ComboEnd4_cn.mp3",                     // ComboPraise4
    "Firework3.mp3",                        // Firework
    "item.mp3",                             // ItemCollected
    "YouWin_cn.mp3",                        // YouWin
    "Ice.mp3",                              // Ice
    "sfx_pass.mp3",                         // Pass
    "lose1.mp3",                            // Lose
    "sfx_taluvra_laugh_2.mp3",              // BossLaugh
    "sfx_swipe_in.mp3",                     // SwipeIn
};

// In the order of MusicId, so InLevel, 2, finds the third entry. The two tunes for a level's end
// play through once; the other two repeat. The size is written out here, so a new tune needs it
// raised as well as a new MusicId.
constexpr std::array<Tune, 4> kTunes{{
    {"music/Game_Win_DRVK_DEF.mp3", false},
    {"music/Game_Lost_DRVK_DEF.mp3", false},
    {"music/Game_TongYong.mp3", true},
    {"music/Game_scene.mp3", true},
}};

} // namespace

// A tag can lie outside the table, since adding steps to one is not checked: SwipeIn + 1 is 72,
// which equals the size and gives null.
const char* soundFile(SoundTag tag) {
    // The unsigned type makes one comparison enough: a negative number becomes a huge index and
    // fails the same test.
    const auto index = static_cast<std::size_t>(tag);
    return index < kSoundFiles.size() ? kSoundFiles[index] : nullptr;
}

const Tune* findTune(MusicId id) {
    const auto index = static_cast<std::size_t>(id);
    // Points into the constant table, so the result stays valid for the whole run and the caller
    // must not free it.
    return index < kTunes.size() ? &kTunes[index] : nullptr;
}

} // namespace hexpot
