/*
 * Turns a save slot into its key through BubbleSaveMap, then reads or writes the value under that
 * key in the engine's Store. Reads pass the caller's fallback on to the store, and no value is
 * range-checked or cached here. Each setter writes first and flushes next, so a series of writes
 * costs one flush apiece.
 */
#include "data/BubbleSaveMgr.h"

#include "data/Prelude.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"

namespace hexpot {

int BubbleSaveMgr::getIntSave(BUBBLE_SAVE_ID id, int fallback) const {
    return Store::get().getInt(BubbleSaveMap::getSaveKey(id), fallback);
}

float BubbleSaveMgr::getFloatSave(BUBBLE_SAVE_ID id, float fallback) const {
    // The slot is logged on both sides of the key lookup, so a log that stops after one line
    // points to the lookup.
    const auto logSlot = [id] { logInfo("BUBBLE_SAVE_ID==%d", static_cast<int>(id)); };
    logSlot();
    const char* key = BubbleSaveMap::getSaveKey(id);
    logSlot();
    return Store::get().getFloat(key, fallback);
}

bool BubbleSaveMgr::getBoolSave(BUBBLE_SAVE_ID id, bool fallback) const {
    return Store::get().getBool(BubbleSaveMap::getSaveKey(id), fallback);
}

std::string BubbleSaveMgr::getStringSave(BUBBLE_SAVE_ID id) const {
    return Store::get().getString(BubbleSaveMap::getSaveKey(id));
}

void BubbleSaveMgr::setIntSave(BUBBLE_SAVE_ID id, int value) {
    Store::get().setInt(BubbleSaveMap::getSaveKey(id), value);
    Store::get().flush();
}

void BubbleSaveMgr::setFloatSave(BUBBLE_SAVE_ID id, float value) {
    Store::get().setFloat(BubbleSaveMap::getSaveKey(id), value);
    Store::get().flush();
}

void BubbleSaveMgr::setBoolSave(BUBBLE_SAVE_ID id, bool value) {
    Store::get().setBool(BubbleSaveMap::getSaveKey(id), value);
    Store::get().flush();
}

void BubbleSaveMgr::setStringSave(BUBBLE_SAVE_ID id, const std::string& value) {
    Store::get().setString(BubbleSaveMap::getSaveKey(id), value);
    Store::get().flush();
}

} // namespace hexpot
