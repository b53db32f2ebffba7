#pragma once

#include <string>

#include "data/SaveSlots.h"
#include "data/Singleton.h"

namespace hexpot {

/// Typed access to the save slots. Every write is on disk when it returns. Only BubbleDataMgr uses it.
class BubbleSaveMgr : public Singleton<BubbleSaveMgr> {
public:
    int getIntSave(BUBBLE_SAVE_ID id, int fallback) const;
    float getFloatSave(BUBBLE_SAVE_ID id, float fallback) const;
    bool getBoolSave(BUBBLE_SAVE_ID id, bool fallback) const;
    /// Empty when the slot has never been written.
    std::string getStringSave(BUBBLE_SAVE_ID id) const;

    void setIntSave(BUBBLE_SAVE_ID id, int value);
    void setFloatSave(BUBBLE_SAVE_ID id, float value);
    void setBoolSave(BUBBLE_SAVE_ID id, bool value);
    void setStringSave(BUBBLE_SAVE_ID id, const std::string& value);
};

} // namespace hexpot
