#pragma once

#include <gtest/gtest.h>

#include "driver/Driver.h"

namespace hexpot {

/// A test with a driver of its own, which fails on every bad-content line that it has not taken.
template <class AnyDriver>
class TestWith : public testing::Test {
protected:
    template <class... Args>
    explicit TestWith(Args&&... args) : driver(std::forward<Args>(args)...) {}

    ~TestWith() override {
        for (const std::string& line : driver.takeBadContent()) {
            ADD_FAILURE() << "bad content: " << line;
        }
    }

    AnyDriver driver;
};

using DriverTest = TestWith<Driver>;

} // namespace hexpot
