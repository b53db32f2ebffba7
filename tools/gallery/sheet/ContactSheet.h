#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/Driver.h"

namespace hexpot {

/// What previews are shown against: the night sky of the game.
constexpr engine::Color kNightBlue{0x1c, 0x1a, 0x4a};

/// One picture that shows many things side by side, in labelled rows: the moments of a movement, or boards.
class ContactSheet {
public:
    struct Moment {
        std::string caption;
        /// In no scene, so it stands still.
        engine::RefPtr<engine::Node> node;
    };

    /// With no zoom, each row is shown at its own size, or smaller if it would not fit on one line.
    explicit ContactSheet(std::optional<float> zoom = {}) : m_zoom(zoom) {}

    void addRow(std::string title, std::vector<Moment> moments) {
        m_rows.push_back({std::move(title), std::move(moments)});
    }
    /// Adds a row for each movement of the file's armature, or only for the one named.
    void addArmature(const std::string& file, const std::string& onlyMovement = {});
    void addParticles(const std::string& file);

    /// Throws DriverError when the file cannot be written.
    void save(Driver& driver, const std::string& path) const;

private:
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
