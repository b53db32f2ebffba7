/*
 * Turns a save id into the text key of its slot. The table and the lookup rest on one rule: an
 * id's numeric value is the position of its key, so the two must be changed together. Nothing is
 * kept between calls, and no call has to come first.
 */
#include "data/SaveSlots.h"

#include <array>
#include <cstddef>

namespace hexpot {
namespace {

// Position alone ties a key to its id, so a new key belongs at the end: one inserted at 5 would
// hand id 5 the new key and shift each later key by one. Entries 64 and 65 hold their places for
// the same reason; without them id 66 would no longer give INT_INT_HAS_SHOW_LEVEL. Respelling a
// key cuts callers off from whatever was stored under the old spelling.
constexpr std::array<const char*, 71> em_save_mapping{
    "BOOL_IS_MUSIC_OPEN",            // 0
    "BOOL_IS_SOUND_OPEN",            // 1
    "INT_INT_NOW_LEVEL",             // 2
    "BOOL_IS_FIRST_RUN",             // 3
    "INT_INT_HEART_NUM",             // 4
    "INT_INT_RED_BUBBLE_NUM",        // 5
    "INT_INT_YELLOW_BUBBLE_NUM",     // 6
    "INT_INT_BLUE_BUBBLE_NUM",       // 7
    "INT_INT_GREEN_BUBBLE_NUM",      // 8
    "INT_INT_PURPLE_BUBBLE_NUM",     // 9
    "BOOL_IS_ITEM_POTION_CAN",       // 10
    "BOOL_IS_ITEM_ORACLE_NUM",       // 11
    "BOOL_IS_ITEM_SPARKLE_NUM",      // 12
    "BOOL_IS_ITEM_EXTENDED_NUM",     // 13
    "LONG_LONG_ITEM_START_TIME",     // 14
    "INT_INT_ITEM_WHICH_START",      // 15
    "INT_INT_ITEM_LAVA_NUM",         // 16
    "INT_INT_ITEM_TENBALL_NUM",      // 17
    "INT_INT_ITEM_SPRITE_NUM",       // 18
    "LONG_LONG_EXIT_TIME",           // 19
    "BOOL_BOOL_ONTEXIT_TIME",        // 20
    "INT_ITEM_REDMAGIC_NUM",         // 21
    "INT_ITEM_YELLOWMAGIC_NUM",      // 22
    "INT_ITEM_BLUEMAGIC_NUM",        // 23
    "INT_ITEM_MAGIC",                // 24
    "INT_ITEM_MAGIC_STATE",          // 25
    "BOOL_BOOL_ONESTART",            // 26
    "INT_INT_ITEM_FIREBALL_NUM",     // 27
    "INT_INT_ITEM_RAINBOWBALL_NUM",  // 28
    "INT_INT_ITEM_MAGICBALL_NUM",    // 29
    "INT_INT_UNLOCK_NUM",            // 30
    "LONG_LONG_LOCKKUNNAN_TIME",     // 31
    "INT_INT_FLAG_NUM",              // 32
    "INT_INT_SHOW_FLAG_NUM",         // 33
    "LONG_LONG_LOCKLEVEL_TIME",      // 34
    "INT_INT_DAILYREWARD",           // 35
    "LONG_LONG_DAILYREWARD_TIME",    // 36
    "INT_INT_DAILYREWARD_INDEX",     // 37
    "BOOL_BOOL_ADD_BALL",            // 38
    "BOOL_BOOL_LAVAL_BALL",          // 39
    "BOOL_BOOL_SPRITE_BALL",         // 40
    "BOOL_BOOL_WIN_FIRE_BALL",       // 41
    "BOOL_BOOL_WIN_MAGIC_BALL",      // 42
    "BOOL_BOOL_WIN_RAIN_BALL",       // 43
    "BOOL_BOOL_IS_EXIT",             // 44
    "INT_INT_SHOW_LEVEL",            // 45
    "LONG_LONG_LIMIT",               // 46
    "INT_INT_GETLIMIT_STATE",        // 47
    "LONG_LONG_TAKS",                // 48
    "INT_INT_TAKS_STATE",            // 49
    "INT_INT_TAKS_NUM",              // 50
    "BOOL_BOOL_IS_EXIT_TAKS",        // 51
    "INT_INT_DAILYREWARD_STATE",     // 52
    "BOOL_BOOL_IS_DAILYREWARD_TAKS", // 53
    "INT_INT_MAX_HEART_NUM",         // 54
    "INT_INT_ITEM",                  // 55
    "FLOAT_FLOAT_ITEM_TIME",         // 56
    "INT_INT_ONLINE_FLAG_NUM",       // 57
    "FLOAT_FLOAT_ONLINE_TIME",       // 58
    "INT_INT_LIMITE_LEVEL_TYPE",     // 59
    "INT_INT_GOLD_NUM",              // 60
    "BOOL_BOOL_IS_SHOW_MAGIC",       // 61
    "BOOL_BOOL_FREE_TIME",           // 62
    "BOOL_BOOL_FIRST_CHARGE",        // 63
    "",                              // 64, no slot
    "",                              // 65, no slot
    "INT_INT_HAS_SHOW_LEVEL",        // 66
    "BOOL_BOOL_IS_FIRST",            // 67
    "BOOL_BOOL_SHOW_WARD",           // 68
    "BOOL_BOOL_SHOW_PELMAR",         // 69
    "INT_INT_REVIVE_ITEM",           // 70
};

} // namespace

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* BubbleSaveMap::getSaveKey(BUBBLE_SAVE_ID id) {
    // Id 60, for example, gives INT_INT_GOLD_NUM. An id of 71 or more makes at() throw
    // std::out_of_range rather than read past the table.
    return em_save_mapping.at(static_cast<std::size_t>(id));
}

} // namespace hexpot
