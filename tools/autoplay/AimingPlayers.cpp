// The two players who look at the board.
#include <algorithm>

#include "autoplay/Glance.h"
#include "autoplay/Player.h"
#include "board/Items.h"

namespace hexpot::autoplay {
namespace {

/// Degrees. Nobody counts on a narrower gap.
constexpr float kNarrowestAim = 1;
/// Of two shots that are worth the same, this much for each degree makes the surer one win.
constexpr float kWorthOfWidth = 0.002f;

// How often the casual player, in per cent, ...
constexpr int kNoticesDirectShot = 85;
constexpr int kNoticesBankShot = 30;
constexpr int kThinksOfSwapping = 50;
/// Degrees. The error is the sum of two such, so small ones are the likeliest.
constexpr float kHandShake = 2;

struct Shot {
    float angle = 0;
    Prospect prospect{.worth = std::numeric_limits<float>::lowest()};
};

Shot bestOf(const std::vector<Shot>& shots) {
    return shots.empty() ? Shot{} : std::ranges::max(shots, {}, [](const Shot& shot) { return shot.prospect.worth; });
}

class AimingPlayer : public Player {
public:
    using Player::Player;

protected:
    const AimTable& aimTable() {
        if (!m_aimTable) {
            m_aimTable.emplace(m_game.layer());
        }
        return *m_aimTable;
    }

    std::vector<Aim> visibleAims(const Glance& glance) {
        std::vector<Aim> aims = aimTable().aims();
        std::erase_if(aims, [&](const Aim& aim) { return aim.width < kNarrowestAim || !glance.shows(aim.landing); });
        return aims;
    }

    BallType loadedBall() const { return m_game.layer().queue().front()->m_type; }

    /// The ball that a swap would load.
    std::optional<BallType> spareBall() const {
        const Bubbles& queue = m_game.layer().queue();
        return queue.size() < 2 || itemOf(loadedBall()) ? std::nullopt : std::optional(queue[1]->m_type);
    }

    static std::vector<Shot> judge(const Glance& glance, const std::vector<Aim>& aims, BallType ball) {
        std::vector<Shot> shots;
        for (const Aim& aim : aims) {
            shots.push_back({aim.angle, glance.judge(ball, aim.landing)});
            shots.back().prospect.worth += kWorthOfWidth * aim.width;
        }
        return shots;
    }

private:
    std::optional<AimTable> m_aimTable;
};

class SkilledPlayer : public AimingPlayer {
public:
    using AimingPlayer::AimingPlayer;

    void takeTurn() override {
        const Glance glance(m_game.layer());
        const std::vector<Aim> aims = visibleAims(glance);
        Shot shot = bestOf(judge(glance, aims, loadedBall()));
        if (const std::optional<BallType> spare = spareBall()) {
            if (const Shot other = bestOf(judge(glance, aims, *spare)); other.prospect.worth > shot.prospect.worth) {
                swapBalls();
                shot = other;
            }
        }
        // A ball that would only be in the way is better thrown past a wheel.
        const bool throwsAway = shot.prospect.worth < 0 && m_game.layer().levelData().m_mode == LevelMode::Wheel;
        m_game.fire(throwsAway ? aimTable().missingAngle().value_or(shot.angle) : shot.angle);
    }
};

class CasualPlayer : public AimingPlayer {
public:
    using AimingPlayer::AimingPlayer;

    void takeTurn() override {
        const Glance glance(m_game.layer());
        const std::vector<Aim> aims = noticed(visibleAims(glance));
        Shot shot = firstGood(judge(glance, aims, loadedBall()));
        if (const auto spare = spareBall(); spare && !shot.prospect.clears && m_dice.percent(kThinksOfSwapping)) {
            if (const Shot other = firstGood(judge(glance, aims, *spare)); other.prospect.clears) {
                swapBalls();
                shot = other;
            }
        }
        float angle = shot.angle + m_dice.within(kHandShake);
        angle += m_dice.within(kHandShake);
        m_game.fire(std::clamp(angle, -kFlattestAngle, kFlattestAngle));
    }

private:
    /// In the order in which the eye falls on them.
    std::vector<Aim> noticed(const std::vector<Aim>& aims) {
        std::vector<Aim> seen;
        for (const Aim& aim : aims) {
            if (m_dice.percent(aim.isBankShot ? kNoticesBankShot : kNoticesDirectShot)) {
                seen.insert(seen.begin() + m_dice.below(static_cast<int>(seen.size()) + 1), aim);
            }
        }
        return seen;
    }

    static Shot firstGood(const std::vector<Shot>& shots) {
        for (const bool Prospect::*good : {&Prospect::nearsGoal, &Prospect::clears}) {
            const auto found = std::ranges::find_if(shots, [good](const Shot& shot) { return shot.prospect.*good; });
            if (found != shots.end()) {
                return *found;
            }
        }
        return bestOf(shots);
    }
};

} // namespace

std::unique_ptr<Player> makeSkilledPlayer(LevelDriver& game, unsigned seed) {
    return std::make_unique<SkilledPlayer>(game, seed);
}

std::unique_ptr<Player> makeCasualPlayer(LevelDriver& game, unsigned seed) {
    return std::make_unique<CasualPlayer>(game, seed);
}

} // namespace hexpot::autoplay
