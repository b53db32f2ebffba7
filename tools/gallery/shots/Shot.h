#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "driver/game/LevelDriver.h"

namespace hexpot {

/// One picture of the gallery.
struct Shot {
    /// "topic-what", which is also the file's name.
    std::string name;
    /// Takes a freshly launched game to the moment that is to be pictured.
    std::function<void(LevelDriver&)> arrange;
    StartAt start = StartAt::EmptyScene;
    /// For something that moves: a picture is taken this many seconds after that moment, for each entry, and its
    /// file is numbered from 1.
    std::vector<float> moments{};
};

inline Shot film(std::string name, std::function<void(LevelDriver&)> arrange, std::vector<float> moments) {
    return {.name = std::move(name), .arrange = std::move(arrange), .moments = std::move(moments)};
}

/// A topic's source file adds its shots to the gallery by defining a constant of this type.
class Shots {
public:
    Shots(std::initializer_list<Shot> shots) : Shots(std::vector<Shot>(shots)) {}
    explicit Shots(const std::vector<Shot>& shots) { all().insert(all().end(), shots.begin(), shots.end()); }

    static std::vector<Shot>& all() {
        static std::vector<Shot> shots;
        return shots;
    }
};

} // namespace hexpot
