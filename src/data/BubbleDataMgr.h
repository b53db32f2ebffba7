#pragma once

#include <bitset>
#include <ctime>

#include "data/CsvReader.h"
#include "data/EconomyClock.h"
#include "data/GameTypes.h"
#include "data/SaveSlots.h"
#include "data/Singleton.h"

namespace engine {
class Node;
}

namespace hexpot {

/// Everything known about the player: the saved progress, and the values that screens hand to one another during
/// a run. A saved value is on disk when its setter returns, and one out of range reads as the nearest valid value.
/// Beware that the `isLock...` and `isWinLock...` flags are true once the thing is *un*locked.
class BubbleDataMgr : public Singleton<BubbleDataMgr> {
    using Slot = BUBBLE_SAVE_ID;

public:
    /// No count reads as more than this, so adding a reward to one cannot overflow.
    static constexpr int kMostCount = 999'999'999;

    /// Replaces an instance that already exists.
    static void createInstance();
    BubbleDataMgr();
    /// Saves the bit sets, the online countdown and the economy's time.
    ~BubbleDataMgr();

    // Clocks

    /// The economy's time (EconomyClock), which every wait counts and every stamp below is taken from.
    static TimeStamp getCurrentTime();
    /// Saves the economy's time, so that the next run does not start earlier when the wall clock then stands earlier.
    /// A stamp of the player data needs none: the next run starts no earlier than its latest stamp.
    void saveTimeSeen();
    /// The wall clock, which the calendar days of the login reward follow.
    static TimeStamp getCalendarTime();
    static std::tm localTime(TimeStamp time);
    /// Whether the first time falls on a later calendar day than the second, by local time.
    static bool isLaterDay(TimeStamp time, TimeStamp than);

    // Lives and gold

    int getLife() const { return readInt(Slot::Lives, getMaxPower(), 0, getMaxPower()); }
    /// A count outside 0 to the maximum is ignored.
    void setLife(int lives);
    int getMaxPower() const { return readInt(Slot::MaxLives, 10, 1, 99); }
    /// Seconds in which one life comes back.
    static constexpr int getLifeRecoverTime() { return 600; }
    /// The time from which the next life is counted.
    TimeStamp getLastLifeTime() const { return readTime(Slot::LifeClockTime); }
    void setLastTime(TimeStamp time) { writeTime(Slot::LifeClockTime, time); }
    /// Whether the life clock has been started.
    bool getIsStart() const { return readBool(Slot::LifeClockStarted); }
    void setStartGame(bool started) { writeBool(Slot::LifeClockStarted, started); }
    int getGold() const { return readInt(Slot::Gold, 1000); }
    void setGold(int gold) { writeInt(Slot::Gold, gold); }

    // Level progress

    /// The level chosen last in this run; 0 before any is.
    int getCurrentLv() const { return m_currentLevel; }
    void setCurrentLv(int level) { m_currentLevel = level; }
    /// The highest unlocked level.
    int getLvLock() const { return readLevel(Slot::UnlockedLevel); }
    /// Unlocks the next level, and with it the potions or the wait at a chapter gate when they are due.
    void lvUnlock();
    /// The level at which the map's avatar stands.
    int getShowMapLv() const { return readLevel(Slot::AvatarLevel); }
    void setShowMapLv(int level) { writeInt(Slot::AvatarLevel, level); }
    int getLvScore(int level) const;
    void setLvScore(int level, int score);
    int getLvStar(int level) const;
    void setLvStar(int level, int stars);
    /// True until the first level has been set up.
    bool isFirstLogin() const { return readBool(Slot::FirstLogin, true); }
    void setFirstLogin(bool first) { writeBool(Slot::FirstLogin, first); }

    // In-play items

    int getRainBowBallNumber() const { return readInt(Slot::RainbowBalls, 1); }
    void setRainBowBallNumber(int count) { writeInt(Slot::RainbowBalls, count); }
    /// Without an argument it is the getter.
    int setFireBallNumber() const { return readInt(Slot::FireBalls, 1); }
    void setFireBallNumber(int count) { writeInt(Slot::FireBalls, count); }
    int getMagicBallNumber() const { return readInt(Slot::MagicBalls, 1); }
    void setMagicBallNumber(int count) { writeInt(Slot::MagicBalls, count); }
    int getItemNumByTag(ItemTag item) const;
    void setItemNumByTag(ItemTag item, int count);
    bool isWinLockRain() const { return readBool(Slot::RainbowBallUnlocked); }
    void setWinLockRain(bool unlocked) { writeBool(Slot::RainbowBallUnlocked, unlocked); }
    bool isWinLockFire() const { return readBool(Slot::FireBallUnlocked); }
    void setWinLockFire(bool unlocked) { writeBool(Slot::FireBallUnlocked, unlocked); }
    bool isWinLockMagic() const { return readBool(Slot::MagicBallUnlocked); }
    void setWinLockMagic(bool unlocked) { writeBool(Slot::MagicBallUnlocked, unlocked); }
    bool getItemIsLockByTag(ItemTag item) const;
    int getRebirthNum() const { return readInt(Slot::ReviveItems); }

    // Pre-level boosters

    int getTenBallNumber() const { return readInt(Slot::ExtraBallBoosters); }
    void setTenBallNumber(int count) { writeInt(Slot::ExtraBallBoosters, count); }
    int getLavaNum() const { return readInt(Slot::LavaBoosters); }
    void setLavaNum(int count) { writeInt(Slot::LavaBoosters, count); }
    int getSpriteNumber() const { return readInt(Slot::SpriteBoosters); }
    void setSpriteNumber(int count) { writeInt(Slot::SpriteBoosters, count); }
    bool isLockAdd() const { return readBool(Slot::ExtraBallsUnlocked); }
    void setLockAdd(bool unlocked) { writeBool(Slot::ExtraBallsUnlocked, unlocked); }
    bool isLockLava() const { return readBool(Slot::LavaUnlocked); }
    void setLockLava(bool unlocked) { writeBool(Slot::LavaUnlocked, unlocked); }
    bool isLockSprite() const { return readBool(Slot::SpriteUnlocked); }
    void setLockSprite(bool unlocked) { writeBool(Slot::SpriteUnlocked, unlocked); }

    // The potion workshop: ingredients, the stocks of red (1), yellow (2) and blue (3) potions, and the brew

    bool isLockMagic() const { return readBool(Slot::PotionsUnlocked); }
    void setLockMagic(bool unlocked) { writeBool(Slot::PotionsUnlocked, unlocked); }
    int getRedNumber() const { return readInt(Slot::RedBubbles); }
    void setRedNumber(int count) { writeInt(Slot::RedBubbles, count); }
    int getYellowNumber() const { return readInt(Slot::YellowBubbles); }
    void setYellowNumber(int count) { writeInt(Slot::YellowBubbles, count); }
    int getBlueNumber() const { return readInt(Slot::BlueBubbles); }
    void setBlueNumber(int count) { writeInt(Slot::BlueBubbles, count); }
    int getMagic1() const { return readInt(Slot::RedPotions, 1); }
    void setMagic1(int count) { writeInt(Slot::RedPotions, count); }
    int getMagic2() const { return readInt(Slot::YellowPotions); }
    void setMagic2(int count) { writeInt(Slot::YellowPotions, count); }
    int getMagic3() const { return readInt(Slot::BluePotions); }
    void setMagic3(int count) { writeInt(Slot::BluePotions, count); }
    /// The potion being brewed: -1 none, 0 red, 1 yellow, 2 blue.
    int getItemMagic() const { return readInt(Slot::ItemMagic, -1, -1, 2); }
    void setItemMagic(int potion) { writeInt(Slot::ItemMagic, potion); }
    /// 0 idle, 1 brewing, 2 finished.
    int getMagicState() const { return readInt(Slot::MagicState, 0, 0, 2); }
    void setMagicState(int state) { writeInt(Slot::MagicState, state); }
    TimeStamp getStartMagic() const { return readTime(Slot::BrewStartTime); }
    void setStartMagic(TimeStamp time) { writeTime(Slot::BrewStartTime, time); }
    /// Whether the workshop has been introduced.
    bool isShowMagic() const { return readBool(Slot::WorkshopIntroduced); }
    void setShowMagic(bool shown) { writeBool(Slot::WorkshopIntroduced, shown); }

    // Chapter gates, counted from 1: which are open, and which have had their notice shown

    bool getLockFlag(int gate) const { return m_gateFlags.test(gate); }
    /// Saves at once, unlike the other bit setters.
    void setLockFlag(int gate);
    void setFlag() { writeBits(Slot::GateFlags, m_gateFlags); }
    bool getLockShowFlag(int gate) const { return m_gateNoticeFlags.test(gate); }
    void setLockShowFlag(int gate) { m_gateNoticeFlags.set(gate); }
    void setShowFlag() { writeBits(Slot::GateNoticeFlags, m_gateNoticeFlags); }
    /// When the wait at the present gate began.
    TimeStamp getLockTime() const { return readTime(Slot::GateWaitStartTime); }
    void starLockTime(TimeStamp time) { writeTime(Slot::GateWaitStartTime, time); }

    // The seven-day login reward

    bool getDailyRewardFlag(int day) const { return m_dailyFlags.test(day); }
    void setDailyRewardFlag(int day) { m_dailyFlags.set(day); }
    void clearDailyFlag() { m_dailyFlags.reset(); }
    void setDailyLogicReward() { writeBits(Slot::DailyFlags, m_dailyFlags); }
    int getDailyDay() const { return readInt(Slot::LoginDay, 1, 1, kLoginDays); }
    void setDailyDay(int day) { writeInt(Slot::LoginDay, day); }
    /// When the last new day was noticed, by the calendar's clock.
    TimeStamp getDailyRewardTime() const { return readTime(Slot::DailyResetTime); }
    void setDailyRewardTime(TimeStamp time) { writeTime(Slot::DailyResetTime, time); }
    /// 1 once a new day has begun, 2 once its reward is collected.
    int GetRailyRewardState() const { return readInt(Slot::DailyRewardState, 0, 0, 2); }
    void SetRailyRewardState(int state) { writeInt(Slot::DailyRewardState, state); }
    bool isStartDaily() const { return readBool(Slot::DailyStart, true); }
    void setStartDaily(bool start) { writeBool(Slot::DailyStart, start); }

    // Online-time rewards

    /// The reward whose countdown runs (1 to 4), kOnlineRewardsDone or kOnlineRewardUnset.
    int GetRewardItem() const;
    void SetRewardItem(int reward) { writeInt(Slot::NextOnlineReward, reward); }
    /// Seconds to the next reward. The setter changes memory only; setOnlineTime changes the saved copy only, and
    /// saves the economy's time with it, since the screens call it now and then.
    float getItemTime() const { return m_itemTime; }
    void setItemTime(float seconds) { m_itemTime = seconds; }
    void setOnlineTime(float seconds);
    /// The full length of the running countdown.
    void setRewardItemTime(float seconds);
    /// Bit k: the popup of reward k - 1 has opened by itself.
    bool getOnLineFlag(int bit) const { return m_onlineFlags.test(bit); }
    void setOnLineFlag(int bit) { m_onlineFlags.set(bit); }
    void clearOnLineFlag(int bit) { m_onlineFlags.reset(bit); }
    void setOnLine() { writeBits(Slot::OnlineFlags, m_onlineFlags); }

    // Offers, tasks and the free gift

    int GetLimitState() const { return readInt(Slot::OfferState); }
    void setLimiteType(int type) { writeInt(Slot::OfferType, type); }
    int GetTaksState() const { return readInt(Slot::TaskState); }
    void SetTaksState(int state) { writeInt(Slot::TaskState, state); }
    void setExitLimit(bool exited) { writeBool(Slot::ExitLimit, exited); }
    void setExitTaks(bool exited) { writeBool(Slot::ExitTask, exited); }
    /// How many levels have been set up in this run.
    int getLimitPackge() const { return m_levelsStarted; }
    void addLimitPackge() { ++m_levelsStarted; }
    float getFreeTime() const { return m_freeTime; }
    void setFreeTime(float seconds) { m_freeTime = seconds; }
    bool getShowFree() const { return m_showFree; }
    void setShowFree(bool available);
    bool getIsShowWard() const { return readBool(Slot::ShowWard); }
    bool getIsShowPelmar() const { return readBool(Slot::ShowPelmar); }

    // Sound switches, for MusicManager. "Voice" is the music.

    bool getVoiceSwitch() const { return readBool(Slot::MusicOn); }
    void setVoiceSwitch(bool on) { writeBool(Slot::MusicOn, on); }
    bool getEffectSwitch() const { return readBool(Slot::EffectsOn, true); }
    void setEffectSwitch(bool on) { writeBool(Slot::EffectsOn, on); }

    // Tables: the chosen level's file, and the map's buttons and decorations

    void Readm_propslist(int level);
    const CsvRecordList& getm_propslist() const { return m_propslist; }
    void ReadButtonList();
    const CsvRecordList& getButtonList() const { return m_buttonList; }
    void ReadArmatureList();
    const CsvRecordList& getArmatureList() const { return m_armatureList; }

    // Animations that all dialogs share

    /// The pop-in with which a dialog opens.
    static void customAnimationLayer(Node* node);
    /// The endless idle pulse of a main button. Null is allowed.
    static void customAnimationPlay4(Node* node);
    /// The bounce of a pressed button, which ends at the given scale. It stops the node's other actions.
    static void customAnimationPlay6(Node* node, float scaleX, float scaleY);
    /// The endless wobble of an icon that wants attention.
    static void customAnimationIcon(Node* node);

    // Values of this run only

    /// A popup is open, so those that open by themselves wait.
    bool getShow_WinLayer() const { return m_showWinLayer; }
    void setShow_WinLayer(bool open) { m_showWinLayer = open; }
    /// The map is to open the current level's start dialog when it is entered.
    bool getShowStart() const { return m_showStart; }
    void setShowStart(bool show) { m_showStart = show; }
    /// 1 from the won popup's next button until a level-start dialog opens.
    int getWinWond() const { return m_winWond; }
    void setWinWond(int won) { m_winWond = won; }
    /// The row parity of the current board.
    int getbubbleposPY() const { return m_bubbleposPY; }
    void setbubbleposPY(int parity) { m_bubbleposPY = parity; }

    bool m_inPlayScene = false;
    bool m_titleLoaded = false;
    LevelMode m_levelMode = LevelMode::Classic;
    int m_colorCount = 3;
    int m_startLevel = 0;
    PotionNumber m_startPotion = PotionNumber::None;
    bool m_startAddTen = false;
    bool m_startLava = false;
    bool m_startSprite = false;
    /// The level that the play scene set up last, until the map has used it.
    int m_lastPlayedLevel = 0;
    int m_mapStarSum = 0;

private:
    using Bits = std::bitset<32>;

    static int readInt(Slot slot, int fallback = 0, int least = 0, int most = kMostCount);
    static int readLevel(Slot slot) { return readInt(slot, kFirstLevel, kFirstLevel, kLastLevel); }
    static bool readBool(Slot slot, bool fallback = false);
    static TimeStamp readTime(Slot slot);
    static TimeStamp readTime(const char* key);
    static TimeStamp parseTime(const std::string& text);
    static Bits readBits(Slot slot);
    static void writeInt(Slot slot, int value);
    static void writeBool(Slot slot, bool value);
    static void writeTime(Slot slot, TimeStamp time);
    static void writeBits(Slot slot, Bits bits);

    Bits m_onlineFlags;
    Bits m_gateNoticeFlags;
    Bits m_gateFlags;
    Bits m_dailyFlags;
    int m_unlockedLevel;
    float m_itemTime;
    bool m_showFree;
    int m_currentLevel = 0;
    int m_levelsStarted = 0;
    int m_bubbleposPY = 0;
    int m_winWond = 0;
    float m_freeTime = 0;
    bool m_showStart = false;
    bool m_showWinLayer = false;
    CsvRecordList m_propslist;
    CsvRecordList m_buttonList;
    CsvRecordList m_armatureList;
    EconomyClock m_clock;
};

inline BubbleDataMgr& playerData() {
    return *BubbleDataMgr::getInstance();
}

} // namespace hexpot
