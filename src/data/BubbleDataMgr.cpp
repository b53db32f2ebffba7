/*
 * Keeps the player's progress, items, flags and waiting times together with the tables read from
 * CSV files. Most values go through the typed read and write helpers to the save slots, while
 * level results and the time last seen go straight to the Store under text keys. Numbers and
 * stamps are clamped on reading, so a damaged save yields values in range. The constructor loads
 * flags and stamps and starts the clock from them; the destructor writes flags and countdown back.
 */
#include "data/BubbleDataMgr.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/BubbleSaveMgr.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"

namespace hexpot {
namespace {

/// The end of the year 9999: sums and differences of stamps up to here cannot overflow.
constexpr TimeStamp kLatestTime = 253'402'300'799;

BubbleSaveMgr& saves() {
    return *BubbleSaveMgr::getInstance();
}

std::string scoreKey(int level) {
    return formatted("SCORE%d", level);
}

std::string starKey(int level) {
    return formatted("STAR%d", level);
}

void writeLevelResult(const std::string& key, int value) {
    Store::get().setInt(key, value);
    Store::get().flush();
}

/// The economy's time when a run last saved it, "%ld" like the stamps of the save slots.
constexpr const char* kTimeSeenKey = "economy_time";

float readOnlineCountdown() {
    constexpr float kSecondsInADay = 86'400;
    return std::clamp(saves().getFloatSave(BUBBLE_SAVE_ID::OnlineCountdown, 0), 0.0f, kSecondsInADay);
}

} // namespace

// The old instance has to go first: its destructor writes the flags and the countdown that the new
// constructor reads.
void BubbleDataMgr::createInstance() {
    deleteInstance();
    getInstance();
}

BubbleDataMgr::BubbleDataMgr()
    : m_onlineFlags(readBits(Slot::OnlineFlags)),
      m_gateNoticeFlags(readBits(Slot::GateNoticeFlags)),
      m_gateFlags(readBits(Slot::GateFlags)),
      m_dailyFlags(readBits(Slot::DailyFlags)),
      m_unlockedLevel(getLvLock()),
      m_itemTime(readOnlineCountdown()),
      m_showFree(readBool(Slot::FreeGift)),
      m_clock({readTime(kTimeSeenKey), readTime(Slot::LifeClockTime), readTime(Slot::GateWaitStartTime),
               readTime(Slot::BrewStartTime)}) {
    // A stamp that the clock did not believe would hold its wait until the clock reached it: the wait begins now.
    for (const Slot stamp : {Slot::LifeClockTime, Slot::GateWaitStartTime, Slot::BrewStartTime}) {
        // With a clock that starts at 4000, a stamp of 5000 is rewritten as 4000, and a stamp of
        // 3000 stays.
        if (readTime(stamp) > m_clock.start()) {
            writeTime(stamp, m_clock.start());
        }
    }
}

// The countdown runs in m_itemTime, so its last value is saved here. setOnlineTime also saves the
// time seen, which works because m_clock outlives the destructor's body.
BubbleDataMgr::~BubbleDataMgr() {
    setFlag();
    setShowFlag();
    setDailyLogicReward();
    setOnLine();
    setOnlineTime(m_itemTime);
}

// The time for waits and rewards comes from m_clock, which takes the saved stamps into account;
// getCalendarTime asks the engine's clock directly.
TimeStamp BubbleDataMgr::getCurrentTime() {
    return getInstance()->m_clock.now();
}

void BubbleDataMgr::saveTimeSeen() {
    Store::get().setString(kTimeSeenKey, formatted("%ld", static_cast<long>(m_clock.now())));
    Store::get().flush();
}

TimeStamp BubbleDataMgr::getCalendarTime() {
    return Clock::get().seconds();
}

std::tm BubbleDataMgr::localTime(TimeStamp time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm calendar{};
    // localtime_r fills the caller's own struct, where localtime would share a static one.
    localtime_r(&seconds, &calendar);
    return calendar;
}

bool BubbleDataMgr::isLaterDay(TimeStamp time, TimeStamp than) {
    const std::tm day = localTime(time);
    const std::tm earlier = localTime(than);
    // The year is compared before the day within it, so 1 January (day 0) counts as later than 31
    // December (day 364 or 365). Two times on the same local day give false, whatever the hour.
    return std::pair(day.tm_year, day.tm_yday) > std::pair(earlier.tm_year, earlier.tm_yday);
}

// A count out of range is ignored, not clamped, so the stored lives stay as they were.
void BubbleDataMgr::setLife(int lives) {
    if (lives >= 0 && lives <= getMaxPower()) {
        writeInt(Slot::Lives, lives);
    }
}

// Does nothing once the last level is open. The potion unlock uses >=, so it is set again at every
// later level; the gate's wait starts only on reaching a level in kGateLevels, which has to stay
// sorted for the binary search.
void BubbleDataMgr::lvUnlock() {
    if (m_unlockedLevel == kLastLevel) {
        return;
    }
    ++m_unlockedLevel;
    if (m_unlockedLevel >= kPotionUnlockLevel) {
        setLockMagic(true);
    }
    if (std::ranges::binary_search(kGateLevels, m_unlockedLevel)) {
        starLockTime(getCurrentTime());
    }
    writeInt(Slot::UnlockedLevel, m_unlockedLevel);
}

// A level without a saved score reads as 0.
int BubbleDataMgr::getLvScore(int level) const {
    return std::clamp(Store::get().getInt(scoreKey(level), 0), 0, kMostCount);
}

// Overwrites the stored score without comparing, so a lower one replaces a higher one.
void BubbleDataMgr::setLvScore(int level, int score) {
    writeLevelResult(scoreKey(level), score);
}

int BubbleDataMgr::getLvStar(int level) const {
    return std::clamp(Store::get().getInt(starKey(level), 0), 0, kMaxStars);
}

void BubbleDataMgr::setLvStar(int level, int stars) {
    writeLevelResult(starKey(level), stars);
}

int BubbleDataMgr::getItemNumByTag(ItemTag item) const {
    switch (item) {
    case ItemTag::Rainbow:
        return getRainBowBallNumber();
    case ItemTag::Fire:
        // Called without an argument, this overload returns the count of fire balls; the one that
        // takes a count stores it.
        return setFireBallNumber();
    case ItemTag::Magic:
        return getMagicBallNumber();
    }
    return 0;
}

void BubbleDataMgr::setItemNumByTag(ItemTag item, int count) {
    switch (item) {
    case ItemTag::Rainbow:
        return setRainBowBallNumber(count);
    case ItemTag::Fire:
        return setFireBallNumber(count);
    case ItemTag::Magic:
        return setMagicBallNumber(count);
    }
}

bool BubbleDataMgr::getItemIsLockByTag(ItemTag item) const {
    switch (item) {
    case ItemTag::Rainbow:
        return isWinLockRain();
    case ItemTag::Fire:
        return isWinLockFire();
    case ItemTag::Magic:
        return isWinLockMagic();
    }
    return false;
}

void BubbleDataMgr::setLockFlag(int gate) {
    m_gateFlags.set(gate);
    setFlag();
}

int BubbleDataMgr::GetRewardItem() const {
    const int reward = readInt(Slot::NextOnlineReward, kOnlineRewardUnset, kOnlineRewardUnset, kOnlineRewardsDone);
    // Values between the unset mark and the first reward name no reward, so they count as unset.
    return reward < kFirstOnlineReward ? kOnlineRewardUnset : reward;
}

// The countdown and the time seen are saved together, so that the stored time is as recent as the
// countdown.
void BubbleDataMgr::setOnlineTime(float seconds) {
    saves().setFloatSave(Slot::OnlineCountdown, seconds);
    saveTimeSeen();
}

void BubbleDataMgr::setRewardItemTime(float seconds) {
    saves().setFloatSave(Slot::OnlineStepLength, seconds);
}

void BubbleDataMgr::setShowFree(bool available) {
    m_showFree = available;
    writeBool(Slot::FreeGift, available);
}

// Replaces the table that AlgorithmFunc's level readers take from getm_propslist, so it has to run
// before them for each level.
void BubbleDataMgr::Readm_propslist(int level) {
    m_propslist = CCSVReader::getInstance()->parserCsvFile(formatted("LevelData/Level_%03d.csv", level));
}

void BubbleDataMgr::ReadButtonList() {
    m_buttonList = CSVReader::getInstance()->parserCsvFile("CSV/LevelMapData.csv");
}

void BubbleDataMgr::ReadArmatureList() {
    m_armatureList = CSVReader::getInstance()->parserCsvFile("env.csv");
}

int BubbleDataMgr::readInt(Slot slot, int fallback, int least, int most) {
    return std::clamp(saves().getIntSave(slot, fallback), least, most);
}

bool BubbleDataMgr::readBool(Slot slot, bool fallback) {
    return saves().getBoolSave(slot, fallback);
}

TimeStamp BubbleDataMgr::readTime(Slot slot) {
    return parseTime(saves().getStringSave(slot));
}

TimeStamp BubbleDataMgr::readTime(const char* key) {
    return parseTime(Store::get().getString(key));
}

// Empty or unreadable text gives 0, as does a negative number. A number too large for strtoll
// comes back as the largest long long and is clamped to kLatestTime.
TimeStamp BubbleDataMgr::parseTime(const std::string& text) {
    return std::clamp<TimeStamp>(std::strtoll(text.c_str(), nullptr, 10), 0, kLatestTime);
}

// The cast to 32 unsigned bits keeps a negative int from spreading its sign into higher bits: a
// saved -1 gives 32 set bits, no more.
BubbleDataMgr::Bits BubbleDataMgr::readBits(Slot slot) {
    return static_cast<std::uint32_t>(saves().getIntSave(slot, 0));
}

void BubbleDataMgr::writeInt(Slot slot, int value) {
    saves().setIntSave(slot, value);
}

void BubbleDataMgr::writeBool(Slot slot, bool value) {
    saves().setBoolSave(slot, value);
}

void BubbleDataMgr::writeTime(Slot slot, TimeStamp time) {
    saves().setStringSave(slot, std::to_string(time));
}

// With bit 31 set the saved int is negative; readBits turns it back into the same bits.
void BubbleDataMgr::writeBits(Slot slot, Bits bits) {
    writeInt(slot, static_cast<int>(bits.to_ulong()));
}

} // namespace hexpot
