/*
 * Drives the strip with the level, goal, score and star bar. The constructor finds the widgets by
 * name, and init_ui must then supply the level's star scores before updataStarBar can return a
 * meaningful percentage. That method reports newly passed stars to the play layer and returns a
 * target, which Update_Score_bar approaches one step per call. A fairy from show_ghostFly ends its
 * flight in collect_light, which can also be called directly.
 */
#include "screens/play_ui/GameTopPanel.h"

#include <algorithm>
#include <utility>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "screens/play_ui/BarPulse.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/PlayHost.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr int kSparksZ = 2;
constexpr int kGoalLightZ = 7;
// Above the goal light, so that an arriving fairy is not covered by a light still playing.
constexpr int kFairyZ = 11;

constexpr int kProgressLight = 0;
constexpr int kGoalReachedLight = 1;

constexpr Color kStarAhead{143, 211, 13};
constexpr Color kStarEarned{75, 27, 141};

/// By LevelMode.
constexpr std::array<const char*, 4> kGoalIcons{"Image_holes", "Image_save", "Image_ghost", "Image_hit"};

} // namespace

GameTopPanel::GameTopPanel() : m_root(addLayout(this, "Dovrane_gamelayer_1/Dovrane_gamelayer_1.ExportJson")) {
    m_root->setPosition(visibleSize().at({0.5f, 1}));
    m_panelScale = barHeight() / m_root->widget("Image_top_bg")->contentSize().height;
    m_root->setScaleY(m_panelScale);
    m_scoreLabel = unstretched<Label>("AtlasLabel_scroe");
    m_roof = m_root->widget("Image_roof");
    m_roof->setVisible(false);
    setUpLevelBadge();
    setUpGoal();
    setUpStarBar();
}

template <class T>
T* GameTopPanel::unstretched(const std::string& name) {
    T* widget = m_root->widget<T>(name);
    widget->setScaleX(m_panelScale);
    return widget;
}

void GameTopPanel::setUpLevelBadge() {
    Widget* badge = unstretched("Image_level");
    badge->setPosition(badge->position() + Vec2{0, 15});
    m_levelNumber = m_root->widgetIn<Label>(*badge, "AtlasLabel_num");
    // The point lies below the badge's origin: a badge of 100 by 40 gives (50, -20), less the
    // offset (28, -23).
    m_levelNumber->setPosition(badge->contentSize().at({0.5f, -0.5f}) - Vec2{22, 3});
}

void GameTopPanel::setUpGoal() {
    for (std::size_t mode = 0; mode < kGoalIcons.size(); ++mode) {
        m_goalIcons.at(mode) = unstretched(kGoalIcons.at(mode));
        m_goalIcons.at(mode)->setVisible(false);
    }
    unstretched("Image_collect_all")->setVisible(false);
    m_goalCounter = unstretched<Label>("AtlasLabel_target");
}

void GameTopPanel::setUpStarBar() {
    m_starBar = m_root->widget<LoadingBar>("ProgressBar_star");
    m_barSparks = ParticleSystem::create("jdt.plist");
    m_barSparks->setPosition({barX(0), m_starBar->position().y});
    m_barSparks->setVisible(false);
    m_root->addChild(m_barSparks, kSparksZ);
    for (std::size_t star = 1; star <= m_starButtons.size(); ++star) {
        m_starButtons.at(star - 1) = unstretched(formatted("Button_star_%zu", star));
    }
    for (std::size_t star = 1; star <= m_starMarkers.size(); ++star) {
        m_starMarkers.at(star - 1) = unstretched(formatted("Image_star_%zu_bg", star));
    }
}

void GameTopPanel::Set_level_number(int level) {
    m_levelNumber->setNumber(level);
}

void GameTopPanel::init_ui(const NormalDATA& level) {
    init_tagPic(level.m_mode);
    showGoal(0, level.m_goal);
    init_StarBar(level);
}

void GameTopPanel::showGoal(int progress, int target) {
    m_goalCounter->setText(formatted("%d:%d", progress, target));
}

void GameTopPanel::init_tagPic(LevelMode mode) {
    // This shows an icon but hides none, so it relies on setUpGoal having hidden them all and on
    // one level per panel. A mode without an icon shows nothing.
    if (const auto index = static_cast<std::size_t>(mode); index < m_goalIcons.size()) {
        m_goalIcons.at(index)->setVisible(true);
    }
}

void GameTopPanel::init_StarBar(const NormalDATA& level) {
    m_starScores = {level.m_star1, level.m_star2, level.m_star3};
    for (std::size_t i = 0; i < m_starMarkers.size(); ++i) {
        // Star scores of 300, 600 and 1000 put the first two stars at 0.3 and 0.6 of the bar.
        // Without the casts, integer division would give 0 for both. The third button keeps its
        // place from the layout.
        const float x = barX(static_cast<float>(m_starScores.at(i)) / static_cast<float>(level.m_star3));
        m_starButtons.at(i)->setPositionX(x);
        m_starMarkers.at(i)->setPositionX(x);
        m_starMarkers.at(i)->setColor(kStarAhead);
    }
}

float GameTopPanel::barX(float fraction) const {
    // The bar's position is taken as its middle: at x 300 with a width of 200, fraction 0 gives
    // 200 and fraction 1 gives 400.
    return m_starBar->position().x + m_starBar->contentSize().width * (fraction - 0.5f);
}

void GameTopPanel::Update_Score_bar(int targetPercent) {
    // The bar never moves back. From 40 to a target of 55 it takes fifteen calls, and the sparks
    // first appear with the first step.
    if (m_starBar->percent() < static_cast<float>(targetPercent)) {
        m_starBar->setPercent(m_starBar->percent() + 1);
        m_barSparks->setVisible(true);
        m_barSparks->setPositionX(barX(m_starBar->percent() / 100));
    }
}

int GameTopPanel::updataStarBar(PlayHost* scene, int score, int starsEarned) {
    const int fullScore = m_starScores.back();
    const int counted = std::min(score, fullScore);
    // Starts at the first star not yet earned, so the caller must raise starsEarned to avoid a
    // repeat. With scores 300, 600 and 1000, one star earned and a score of 1200, stars 2 and 3
    // are both collected in this call.
    for (auto i = static_cast<std::size_t>(starsEarned); i < m_starScores.size() && counted >= m_starScores.at(i);
         ++i) {
        if (i < m_starMarkers.size()) {
            m_starMarkers.at(i)->setColor(kStarEarned);
        }
        scene->collect_star(static_cast<int>(i) + 1);
    }
    // The long long keeps the product from overflowing an int once the score passes about 21
    // million. The cap above keeps the result at 100 or less.
    return static_cast<int>(100LL * counted / fullScore);
}

void GameTopPanel::collect_star_end(const Node* star) {
    // Tags count from 1 and the array from 0; a tag outside 1 to 3 is ignored.
    if (const int index = star->tag() - 1; index >= 0 && index < kMaxStars) {
        m_starButtons.at(index)->setBright(false);
        playSound(SoundTag::Star1 + index);
    }
}

void GameTopPanel::collect_light() {
    if (m_goalReached) {
        // The exchange sets the flag and returns its old value, so a light is added only when none
        // of its kind is playing. Its end handler clears the flag again. Progress lights have a
        // flag of their own, so one still playing does not hold back this one.
        if (!std::exchange(m_goalLightShowing, true)) {
            addGoalLight(kGoalReachedLight, &GameTopPanel::Armature_remove_selflast);
        }
    } else if (!std::exchange(m_lightShowing, true)) {
        addGoalLight(kProgressLight, &GameTopPanel::Armature_remove_self);
    }
    const auto pulseTwice = [this](Node* widget) { widget->run(repeat(2, barPulse(m_panelScale, 1.5f, 0.25f))); };
    pulseTwice(m_goalCounter);
    std::ranges::for_each(m_goalIcons, pulseTwice);
}

void GameTopPanel::addGoalLight(int movement, void (GameTopPanel::*ended)(Armature*)) {
    Armature* light = addArmature(this, "mubiaotexiao", movement, goalPoint(), kGoalLightZ);
    light->setPositionY(light->position().y - light->contentSize().height / 4);
    onMovementComplete(light, [this, ended, light] { (this->*ended)(light); });
}

void GameTopPanel::Armature_remove_self(Armature* light) {
    m_lightShowing = false;
    light->removeFromParent();
}

void GameTopPanel::Armature_remove_selflast(Armature* light) {
    m_goalLightShowing = false;
    light->removeFromParent();
}

void GameTopPanel::show_ghostFly(const Node* from) {
    Armature* fairy = addArmature(this, "xiaojingling", "shouji", from->position(), kFairyZ);
    fairy->setScale(1.1f);
    // A start at (500, 400) on a screen 640 wide gives (320, 300).
    const Vec2 dip{visibleSize().width / 2, from->position().y - 100};
    fairy->run(
        sequence(AlgorithmFunc::GetBezier(1, goalPoint(), dip, {}), call([this] { collect_light(); }), detach()));
}

Vec2 GameTopPanel::goalPoint() const {
    // The first icon's place serves for every mode, even while that icon is hidden.
    return widgetPoint(m_goalIcons.front(), this);
}

Vec2 GameTopPanel::starPoint(int star) const {
    return widgetPoint(m_starButtons.at(star - 1), this);
}

} // namespace hexpot
