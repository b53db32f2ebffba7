#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/Driver.h"

namespace hexpot {

/// What previews are shown against: the night sky of the game.
constexpr engine::Color kNightBlue{0x1c, 0x1a, 0x4a};

/// One picture that shows how things move: a labelled row of moments for each movement or emitter.
class ContactSheet {
public:
    /// With no zoom, each row is shown at its own size, or smaller if it would not fit on one line.
    explicit ContactSheet(std::optional<float> zoom = {}) : m_zoom(zoom) {}

    /// Adds a row for each movement of the file's armature, or only for the one named.
    void addArmature(const std::string& file, const std::string& onlyMovement = {});
    void addParticles(const std::string& file);

    /// Throws DriverError when the file cannot be written.
    void save(Driver& driver, const std::string& path) const;

private:
    struct Moment {
        float seconds = 0;
        /// In no scene, so it stands still.
        engine::RefPtr<engine::Node> node;
    };
    struct Row {
        std::string title;
        std::vector<Moment> moments;
    };

    /// Hangs the row from `top` in the page, and returns how far it reaches to the right and down.
    engine::Size layOut(const Row& row, engine::Node& page, float top) const;

    std::optional<float> m_zoom;
    std::vector<Row> m_rows;
};

} // namespace hexpot
