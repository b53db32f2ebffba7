/*
 * Numbers the sound effects and the tunes, and declares the lookups that turn a number into its
 * file. The values are positions in the tables of Sounds.cpp, so both sides must change together.
 */
#pragma once

namespace hexpot {

/// The sound effects. Sounds.cpp has their files.
enum class SoundTag {
    BallSwap = 0,
    Shoot = 1,
    WallBounce1 = 2,
    WallBounce2 = 3,
    WallBounce3 = 4,
    BatBounce1 = 5,
    BatBounce2 = 6,
    BatBounce3 = 7,
    BatBounce4 = 8,
    BatBounce5 = 9,
    BatBounce6 = 10,
    BatBounce7 = 11,
    PotRimBounce1 = 12,
    PotRimBounce2 = 13,
    EnterPot1 = 14,
    EnterPot2 = 15,
    EnterPot3 = 16,
    LandWithoutMatch = 17,
    Pop = 18,
    PopFive = 19,
    PopEight = 20,
    BatLeaves = 21,
    BlueBatArrives = 22,
    YellowBatArrives = 23,
    GreenBatArrives = 24,
    Star1 = 25,
    Star2 = 26,
    Star3 = 27,
    FiveShotsLeft = 28,
    Lightning = 29,
    BlackHole = 30,
    BlackHoleSwallows = 31,
    LineBlast = 32,
    Click = 33,
    PopupOpen = 34,
    FrenzyStart = 35,
    FrenzyLoop = 36,
    LauncherIntro = 37,
    StarCounterPling = 38,
    BoosterAppears = 39,
    BoosterShot = 40,
    BoosterDestroyed = 41,
    WheelCreak1 = 42,
    WheelCreak2 = 43,
    BatFlapping = 44,
    Zombie = 45,
    ExtraBalls = 46,
    ShieldBreaks = 47,
    ShieldChangesColor = 48,
    GearTurns = 49,
    FairyPotion = 50,
    FairyPotionTransforms = 51,
    MeteorFalls = 52,
    MeteorImpact = 53,
    PotionAppears = 54,
    OraclePotion = 55,
    SecondClick = 56,
    WinStar = 57,
    Explosion = 58,
    PadlockBursts = 59,
    ComboPraise1 = 60,
    ComboPraise2 = 61,
    ComboPraise3 = 62,
    ComboPraise4 = 63,
    Firework = 64,
    ItemCollected = 65,
    YouWin = 66,
    Ice = 67,
    Pass = 68,
    Lose = 69,
    BossLaugh = 70,
    SwipeIn = 71,
};
// One more than the last value, SwipeIn's 71. It sizes the file table, so it must grow with the
// enum: left too small, the table no longer compiles.
constexpr int kSoundCount = 72;

/// The sound that many places further on in a family, such as Star1 to Star3.
constexpr SoundTag operator+(SoundTag first, int steps) {
    // Relies on a family having consecutive values: Star1 + 2 is 25 + 2 = 27, Star3. The range is
    // not checked, so Star1 + 3 gives FiveShotsLeft.
    return static_cast<SoundTag>(static_cast<int>(first) + steps);
}

// The values index the table of tunes, so their order counts.
enum class MusicId { Win = 0, Lost = 1, InLevel = 2, TitleAndMap = 3 };

struct Tune {
    const char* file;
    // Whether the tune starts over when it ends.
    bool loops;
};

// Each is null for a number outside its table.
const char* soundFile(SoundTag tag);
const Tune* findTune(MusicId id);

} // namespace hexpot
