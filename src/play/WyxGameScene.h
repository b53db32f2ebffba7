#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/BubbleHost.h"
#include "board/NormalDATA.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "play/BoardMap.h"
#include "services/PlayHost.h"
#include "services/ScreenTextures.h"

namespace hexpot {

class GameBottomPanel;
class GameTopPanel;
class NodeLine;
class QvGameSet;
class ShootPanel;
class TheBianfu;
class TheBianfuControl;
class WyxGamePotAfter;
class WyxGamePotBefore;
class gamePhysicalNode;
enum class LeadType;
enum class QueueSlot;

/// What a level hands to the player on the first visit.
enum class UnlockTag { AddBall = 0, FireBall = 1, Lava = 2, Sprite = 3, MagicBall = 4, RainbowBall = 5 };

/// The play layer: the whole state of a level in play, and its rules. Each topic below has a source file of its own.
///
/// Two rules hold throughout. Whatever keeps a bubble keeps it by a RefPtr. And a cell leaves the board once: through
/// `claim`, which says yes only to the first who asks, or through `cutLoose`.
class WyxGameScene : public Layer, public PlayHost, public BubbleHost {
public:
    /// Its tag in its scene.
    static constexpr int kTag = 10;

    /// Plays the level file last read into the player data. Null, with the reason in the log, if that is unplayable.
    static Scene* scene(int level, PotionNumber potion, bool addTen, bool lava, bool sprite);
    /// Takes the level and the player's choices from the player data, where `scene` has put them.
    WyxGameScene();

    void update(float dt) override;

    // PlayHost

    void game_pause() override;
    void show_gameover() override;
    void Item_Buy_effect(ItemTag item) override;
    void back_use_item_ball() override;
    void add_five_ball_and_lava() override;
    void cancle_rebirth(BubbleNum counts) override;
    void collect_star(int star) override;
    void online_geprops() override;

    // BubbleHost, and what the drop zone reports

    void play_wall_sound(WallKind kind) override;
    float flightCeiling() const override;
    bool stopsFlight(const Bubble& ball) override;
    std::vector<RefPtr<Armature>>& comboEffectPool() override { return m_lianji_vt; }
    /// `level` is the number of bats that the ball has struck before.
    void play_bianfu_sound(int level);
    void Bat_add_score(TheBianfu* bat, int points);
    void Ball_touch_pot(Vec2 position, BallType type);

    // The state of play

    const NormalDATA& levelData() const { return m_level_data; }
    int score() const { return m_score; }
    int stars() const { return m_stars; }
    int combo() const { return m_combo; }
    bool isFrenzy() const { return m_frenzy; }
    int goalProgress() const { return m_goal_progress; }
    bool isGoalReached() const { return m_goal_reached; }
    /// From the end of the opening until the level is won or the shots have run out.
    bool isPlaying() const { return m_game_running; }
    /// Whether a touch would begin to aim now.
    bool canAim() const;
    /// No shot, row clear, turn of the wheel, bat or extra ball is under way, and no cell waits to fall.
    bool isAtRest() const;
    const Bubbles& fallingBalls() const;
    const Bubbles& queue() const { return m_shoot_vt; }
    const BoardMap& board() const { return m_board; }
    Node* boardNode() const { return m_bubble_parent; }
    /// Cells that are off the board and hover until their bats find them a place.
    const Bubbles& waitingBats() const { return m_dropped_bat_vt; }

    // Where things are, and where a shot goes

    Vec2 launcherPoint() const;
    Vec2 toBoard(Vec2 screenPoint) const;
    Vec2 fromBoard(Vec2 boardPoint) const;
    /// The cell that stops an ordinary ball which has come to this screen point, or null.
    Bubble* cellHitAt(Vec2 point);
    /// The place which that ball then takes.
    Vec2 Straighten_pos(const Bubble& hit, Vec2 point, Vec2 velocity) const;
    /// The row that a magic ball clears when this cell stops it.
    int magicRowOf(const Bubble& hit) const;
    /// The row that the guide has lit for a magic ball, if any.
    std::optional<int> litRow() const { return m_aim_row; }
    const NodeLine& guide() const { return *m_line; }

private:
    friend class NodeLine;

    // SetUp.cpp

    void addDropZone();
    Sprite* addDarkOverlay(int z, int opacity);
    void GameLayerInitail();
    void addLauncherParticles();
    void init_data(int level);
    void init_Witch_cat();
    void init_Bubble();
    Vec2 boardOrigin() const;
    void addLevelBall(BallProperty ball);
    void init_ui();
    void addRoof();
    void init_top();
    bool isMode(LevelMode mode) const { return m_level_data.m_mode == mode; }
    Vec2 screenCentre() const { return m_visible_size.centre(); }
    /// A member that a timeline can call.
    using Step = void (WyxGameScene::*)();
    Action invoke(Step step) {
        return call([this, step] { (this->*step)(); });
    }

    const Size m_visible_size;
    const float m_width;
    const float m_height;
    const int m_level;
    NormalDATA m_level_data;
    BoardMap m_board;
    /// The parent of every cell. It scrolls, or turns as a wheel.
    Node* m_bubble_parent = nullptr;
    /// One above each column, in classic mode.
    std::vector<Sprite*> m_roof_star_vt;
    Armature* m_witch = nullptr;
    GameTopPanel* m_top_panel = nullptr;
    GameBottomPanel* m_bottom_panel = nullptr;
    ShootPanel* m_shoot_panel = nullptr;

    // Opening.cpp

    void startOpening();
    void Check_poplayer_end();
    /// After the cutscene: the music, and the unlock if the level has one.
    void Check_has_leader();
    void ReadyGo_game();
    /// Brings the queue into the launcher.
    void Cohesion_ball();
    void Start_Cohesion_ball();
    void End_Cohesion_ball();
    void End_all_other_item();
    void startGameBefore();
    void StartGame();
    void delay_init_bianfu();
    /// Opens the level's tip.
    void FBguide();
    /// Once the tip is gone, the touch that closed it has been dealt with, wherever it went.
    void forgetTipTouch();

    /// The level shows a tip when play starts.
    bool m_tutorial = false;
    WeakPtr<Node> m_tip;
    /// Play has begun: the first shot may be aimed.
    bool m_play_begun = false;

    // Pictures.cpp

    /// Tells the loader, every step, what the level may come to draw soon.
    void nameComingPictures();

    /// Those of the board's pictures that the level can draw.
    std::vector<std::string> m_board_sheets;
    /// What the level last told the loader, which a step in which nothing has changed tells again.
    std::optional<LevelMoment> m_named_moment;
    /// Which popups are among the level's children, as of a count of their changes.
    struct PopupsSeen {
        std::uint64_t changes = ~std::uint64_t{0};
        bool reward = false;
        bool pause = false;
    } m_popups_seen;
    /// Of the tip that the level shows; empty for none.
    std::string m_tip_picture;
    /// What the level hands over while it opens.
    std::optional<UnlockTag> m_unlock;
    /// Its end's cutscene has begun, or the player has quit: nothing leads back into play.
    bool m_level_over = false;
    /// The won popup or the failed one is up.
    bool m_result_shown = false;
    WeakPtr<Node> m_gift;
    /// The online gift has given the elf, whose popup follows in a moment.
    bool m_gift_reward_coming = false;

    // Unlocks.cpp

    /// False when the level has nothing new to show.
    bool presentUnlock();
    void Unlock_Item_Arm(UnlockTag unlock);
    void animationEvent_Item_lock(Armature* gift, UnlockTag unlock);
    void Unlock_Item(UnlockTag unlock);
    void Lead_item_use(UnlockTag unlock);

    /// The level opened with the show of an item ball, which is now in the launcher.
    bool m_item_intro_shown = false;

    // Potions.cpp

    /// Darkens the screen and shows the potion's banner; takes as long as that lasts.
    Action potionBanner(Step showBanner);
    void show_magic_shcool_byTag(int tag);
    void show_magic_shcool_see();
    void show_magic_shcool_firerain();
    void show_magic_shcool_aim();
    void Start_Oracle();
    void Change_ball();
    void Start_aim();
    void Draw_aim();
    void Draw_aim_left();
    void moveDemoAim(float sideways);
    void End_aim();
    /// False without the yellow potion.
    bool use_Sparksrain();
    void use_FireRain();
    void use_firerainAction();
    void use_firerainAction_bomb();
    void use_firerain();
    void End_use_firerain();
    void MagicBomb_action(Node* parent, float scale, Vec2 pos);
    void Magic_bomb_action();

    const bool m_potion_red;
    const bool m_potion_yellow;
    const bool m_potion_blue;
    Vec2 m_demo_aim_pos;
    /// The fire rain's targets, and how many of them have been struck.
    Bubbles m_firerain_vt;
    std::size_t m_firerain_count = 0;

    // Boosters.cpp

    void use_lave();
    /// False without the booster.
    bool use_addtenball();
    void bomb_action();
    void use_addten();
    void Start_AddBall();
    void Start_ButterflyElf();
    void Sprite_bian();
    void Sprite_feixin(Armature* elf);
    /// The elf's spell on a board that hangs from the ceiling.
    void Find_one_ButterflyElf();
    /// Her spell on a wheel.
    void Find_ButterflyElf();
    void enchantCell(std::span<const BallType> gifts);
    void Show_Sprite_change_light(Vec2 cellPos);
    void recallButterflyElf();

    bool m_use_lava;
    bool m_use_add_ten;
    bool m_use_sprite;
    /// The lowest row at the elf's last visit.
    int m_elf_row = 0;
    /// She comes again when the board has risen by this many rows.
    static constexpr int m_elf_row_step = 16;

    // FrameLoop.cpp

    void updatePlay(float dt);
    void Countdown(float dt);
    void Item_shake_rand(float dt);
    void Tishi_change_ball_effect(float dt);
    void updateAllBlack();
    void LightIngAll_black() { ++m_dark_count; }
    void LightIngAll_black_off() { --m_dark_count; }

    bool m_game_running = false;
    // Idle seconds towards each hint.
    float m_item_shake_time = 0;
    float m_swap_hint_time = 0;
    // Frames of play since each kind of sound was last heard, and since the start.
    int m_bat_hit_sound_frames = 0;
    int m_wall_sound_frames = 0;
    int m_bat_sound_frames = 0;
    int m_splash_frames = 0;
    /// Dims the screen while any potion or row clear holds it.
    Sprite* m_dark_overlay = nullptr;
    int m_dark_count = 0;

    // Aiming.cpp

    void listenForAiming();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    bool mayBeginAimAt(Vec2 point);
    bool isOnSwapHint(Vec2 point) const;
    bool cancelsAim(Vec2 point) const;
    void aimThrough(Vec2 point);
    void auxiliaryLine(Vec2 point);
    /// Traces the guide again every frame while a finger aims.
    void followHeldAim();
    void fireshoot_lizi(Vec2 direction);
    void highlightRowOf(const Bubble* target);
    void clearRowHighlight();
    void hideAim();
    /// No finger that is down now will fire.
    void abandonAim();
    /// Touches stay off once the goal is reached.
    void setTouch(bool on) { m_touch_on = on && !m_goal_reached; }

    NodeLine* m_line = nullptr;
    Node* m_launcher_particles = nullptr;
    bool m_touch_on = false;
    /// The tip that is up wants the touch that closes it to fire nothing.
    bool m_swallow_next_touch = false;
    /// Fingers that began to aim since the last release. Only a single one fires.
    int m_touch_count = 0;
    /// Seconds since the last shot was resolved.
    float m_land_time = 0;
    /// False when the finger is below the launcher and the shot goes away from it.
    bool m_aim_up = false;
    Vec2 m_aim_dir;
    BallType m_touch_ball_type = BallType::Blue;
    /// The row that is lit as the target of a magic ball.
    std::optional<int> m_aim_row;

    // Queue.cpp

    void fillQueue();
    Bubble* makeQueueBall(BallType type) const;
    /// The ball in the launcher is at place 0, whether or not another is in flight. Null past the end.
    Bubble* waitingBall(std::size_t place) const;
    std::size_t shownPlaces() const { return m_potion_red ? 3 : 2; }
    QueueSlot slotOf(std::size_t place) const;
    void putInSlot(Bubble* ball, QueueSlot slot);
    void ball_change(Bubble* ball, QueueSlot slot);
    void End_Change_ball();
    void moveQueueToSlots();
    void advanceQueue();
    void show_ball();
    /// The swap.
    void ball_change();
    void ball_change(TouchEventType event);
    /// The player's shot.
    void shoot();
    /// The first ball leaves the launcher and the others move up.
    void gamelayer_fireshoot();
    void endFlight();
    void update_shoot_num();
    void update_shoot_color();
    void change_halo();
    void removeHalo();

    /// A fired ball stays the first element until its flight is over.
    Bubbles m_shoot_vt;
    bool m_ball_flying = false;
    bool m_swap_allowed = true;
    static constexpr float m_queue_move_time = 0.2f;
    std::optional<BallType> m_halo_type;
    /// In the key order of the first cell of each.
    std::vector<BallType> m_board_colours_vt;

    // Items.cpp

    void init_Item_ui();
    void Buy_ItemProp(ItemTag item, TouchEventType event);
    void Buy_GameLayer_itemProp(ItemTag item, bool fromShop);
    void Use_ball_item(ItemTag item);
    void exchangeItemBall(ItemTag item);
    void presentItemBall();
    /// The item whose ball is in the launcher.
    std::optional<ItemTag> loadedItem() const;
    bool check_noMoneyUseItem() const;
    void payForLoadedItem();
    void Stop_item_action();
    /// Suggests an item, once, when the queue runs low.
    void lead_item();

    bool m_item_loaded = false;
    /// The item last asked for.
    ItemTag m_buy_item = ItemTag::Rainbow;
    /// The queue length at which an item is suggested; 0 for never.
    int m_item_hint_threshold = 0;
    bool m_item_hint_done = false;

    // ExtraBalls.cpp

    void add_ball(int count, Vec2 from);
    void flyExtraBall(Vec2 from);
    /// An extra ball joins the queue.
    void updataBall();
    void add_ball_end();

    /// Asked for and not yet in the queue.
    int m_extra_balls_due = 0;
    /// Arrivals until input is released.
    int m_add_ball_pending = 0;
    bool m_input_blocked = false;
    /// The balls on their way are those of a continue.
    bool m_rebirth_refill = false;

    // Collision.cpp

    Vec2 GetPosFromAngle(Vec2 offset) const;
    Vec2 GetPosFromBackAngle(Vec2 offset) const;
    /// The cells that a shot can hit, in key order.
    const Bubbles& Check_Side_Vt();
    void Check_CanSee_bubble_vt();
    void Check_blow();
    void check_impact();
    void Shoot_ball_death();
    /// Lands the ball if it has reached a cell.
    void check_by_side();
    void land(Bubble* ball, Bubble* hit);
    void landMagicBall(Bubble* ball, const Bubble& hit);
    /// True when a bomb went off.
    bool check_ball_around(Bubble* ball);
    /// Has a fire ball burn the cell that it has reached.
    void check_normal();
    void burn(Bubble* cell);
    static void nudge(Bubble* cell, Action motion);

    /// Between the centres of a ball and the cell it touches.
    const float m_hit_distance;
    /// What a shot can hit, as of that revision of the board.
    Bubbles m_side_vt;
    std::optional<unsigned> m_side_revision;
    /// The highest resting place of a cell above the board's origin, as the board stood at that revision and turn.
    struct TopCell {
        unsigned revision = 0;
        float rotation = 0;
        std::optional<float> height;
    };
    mutable std::optional<TopCell> m_top_cell;
    /// What a fire ball can burn.
    Bubbles m_visible_vt;
    /// Where the last shot touched the board, on the screen, and where it came to rest, on the board.
    Vec2 m_collide_pos;
    Vec2 m_snap_pos;
    bool m_fire_boss_hit = false;

    // Resolution.cpp

    void Check_After_fireshoot();
    void settleLandedBall(Bubble* ball);
    /// The sea-horses in view change colour.
    void DiscolorType_change();

    RefPtr<Bubble> m_shot_ball;
    /// What the ball was when it was fired.
    BallType m_shot_type = BallType::Blue;
    bool m_landing_pending = false;
    /// The shot was an item ball, or was swallowed: gears and monsters sit it out.
    bool m_item_ball_used = false;
    bool m_erased_this_shot = false;

    // Matching.cpp

    void check_pop(Bubble* ball);
    /// Returns the points.
    int popGroup(const Bubbles& group);
    void check_lavapop(Bubble* ball);
    void deley_drop_lava(const Bubbles& chain);
    void Check_Zombie(Bubble* zombie);

    /// Chains that are off the board and yet to fall.
    int m_lava_chains_waiting = 0;

    // Dropping.cpp

    /// Lists a cell for erasing. True if it was alive until now, and so is the caller's to dispose of.
    bool claim(Bubble* cell);
    /// Claims a cell and has it die where it is.
    bool destroyCell(Bubble* cell);
    /// Claims a cell and leaves its fate to `dropBall`.
    void releaseCell(Bubble* cell);
    /// Takes cells off the board at once and leaves their fate to `dropBall`.
    void cutLoose(const Bubbles& cells);
    /// A cell that has left the board falls, explodes, clears its row, opens its cage or waits for its bat.
    void dropBall(Bubble* cell);
    /// Puts a new or returning cell on the board.
    void joinBoard(Bubble* cell);
    /// Erases the listed cells from the board.
    void Check_m_erasr_vt();
    void clearRound_cloud(Vec2 place);
    /// Cuts loose whatever no longer hangs from an anchor.
    void check_Drops();
    /// Settles the board: leaves no cell listed, cut off or waiting to be freed.
    void End_fireshoot_check();
    /// Hands the lowest few of the cells that wait to fall to the drop zone.
    void Unite_Drop_ball();
    void startFalling(Bubble* cell);

    /// Cells that have died or been handed on, but still hold their place.
    Bubbles m_erasr_vt;
    Bubbles m_anchor_vt;
    Bubbles m_drop_queue_vt;

    // Scroll.cpp

    /// Starts the scroll.
    void check_poplayer();
    /// How long it would take.
    float check_poplayer_times() const;
    /// `slack` is how much deeper the board could hang; below 0 it has to rise.
    float scrollDuration(float slack) const;
    Vec2 boardHome() const;
    void findLowestRow();

    /// Pixels per second.
    static constexpr float kScrollSpeed = 600;
    float m_scroll_speed = kScrollSpeed;
    /// Seconds for which the next scroll waits, so that a pop is seen to its end.
    float m_scroll_wait = 0;
    bool m_yellow_scroll_done = false;
    /// What is in view is counted from this row. It is found at each aim and each scroll, so a shot is judged by the
    /// view that the player had. For a wheel it stays 0.
    int m_lowest_row = 0;

    // LevelEnd.cpp

    void Check_is_overGame();
    void Check_no_shoot_ball();
    void delay_show_gamewinLayer();
    void show_gamewin();
    void show_gamelost();

    bool m_no_shot_handled = false;
    bool m_gameover_shown = false;
    BubbleNum m_rebirth_counts;

    // Dialogs.cpp

    void addSettingsPanel();
    void enableSettingsPanel();
    /// Puts the gear's drawer away and makes the gear ignore touches.
    void disableSettingsPanel();
    /// No finger that is down when a dialog opens will fire.
    void openDialog(Node* dialog, int z);
    Node* openTutorial(LeadType tip);
    /// Offers `m_buy_item`.
    void show_windows_buy_Gold();
    void openOnlineReward();
    void delay_show_rebirth();
    void openWinLayer(BubbleNum counts);
    void openFailedLayer(BubbleNum counts);

    QvGameSet* m_settings = nullptr;

    // features/Scoring.cpp

    void addScore(int points);
    void change_m_is_shake() { m_is_shake = false; }
    /// Flies a star that has been won to the bar.
    void startStart(Armature* star);
    void collect_star_end(Armature* star);
    // The shot scored, or it broke the combo.
    void comb();
    void comb_false();
    /// Shows the next hint once the last has gone.
    void limit_comb();
    void show_comb_by_tag(int tag);
    void Hot_animationEvent(Armature& hint);

    int m_score = 0;
    int m_stars = 0;
    /// Where the score bar is heading.
    int m_score_percent = 0;
    /// The score label is pulsing.
    bool m_is_shake = false;
    /// Scoring shots in a row.
    int m_combo = 0;
    std::deque<int> m_comb_hint_vt;
    bool m_comb_hint_free = true;

    // features/Frenzy.cpp

    /// Starts or ends the frenzy.
    void pat_shake(bool on);
    void startFrenzy();
    void addFrenzySky();
    void keepForFrenzy(Node* scenery, std::string name);
    void pat_shake_deley_close();
    Sprite* addWhiteScreen(int z);
    void All_white();
    void LightIngAll_white();

    bool m_frenzy = false;
    std::vector<RefPtr<Node>> m_frenzy_scenery;

    // features/ScoreLabels.cpp

    /// Scores at once, and shows the points at a screen point after the wait.
    void show_add_score(Vec2 position, int points, float wait);
    void Comb_effect(int cells, int points);
    /// Has a label pop up, rise and vanish in a puff.
    static Action Add_moveAction(Node* label, float scale, float wait);
    /// Adds to the running sum that a bat or a pot shows. False when it shows none.
    static bool addToRunningSum(const Node& holder, int points);
    void warmUpPools();
    // Each adds one object to a pool, in the order in which the pools stand below.
    void init_pool_0();
    void init_pool_1();
    void init_pool_2();
    void init_pool_4();
    static Label* makePotLabel();
    static Armature* makePotLight();

    // Pools: the pots' labels, the white and the golden labels of pops, the pots' lights and the combo effects.
    std::vector<RefPtr<Label>> m_dropScore_vt;
    std::vector<RefPtr<Label>> m_ClearScore_vt;
    std::vector<RefPtr<Label>> m_YellowClearScore_vt;
    std::vector<RefPtr<Armature>> m_water_bw_vt;
    std::vector<RefPtr<Armature>> m_lianji_vt;
    int m_pool_frame = 0;
    bool m_pools_ready = false;

    // features/Goal.cpp

    int measureGoal() const;
    /// Shows the progress towards the goal, and notices when it is reached.
    void check_tag();
    void reachGoal();
    void shoot_all_balls();
    void shoot_allBall_light();
    void shoot_allBall();
    void has_shoot_all_balls();
    void sendRoofStar(const Bubble& cell);
    void show_topStarFly(Vec2 from);
    void collect_light();

    int m_goal_progress = 0;
    bool m_goal_reached = false;
    /// Shines on the launcher, and times the bonus shots, for as long as those last.
    Armature* m_bonus_light = nullptr;

    // features/Cutscenes.cpp

    void playCutscene(const std::string& armature, Step atEnd);
    void stopCutscene();
    void StartCutscenes();
    void StartCutscenes_end();
    /// The witch finishes her cheer, then dashes off.
    void witchCelebrates();
    void animationEvent_after_shengli(MovementEvent event);
    void animationEvent_after_chongci();
    void EndCustscenes();
    void EndCutscenes_end();

    bool m_cutscene_on = false;
    bool m_win_cutscene = false;
    /// Darkens the screen behind a cutscene.
    Sprite* m_dark_overlay2 = nullptr;

    // features/Blasts.cpp

    /// Sets off a lightning, bomb or add-three cell. False for any other, and for one that is spent.
    bool triggerSpecialCell(Bubble* cell);
    void Deley_Light_or_magic(int row, bool magic);
    void Deley_play_lightingAction(int row);
    void Deley_play_MagicAction(int row);
    void clearOneFloor(int row);
    void dropOneFloor(int row);
    void Lighting_action(int row);
    void Magic_action(int row);
    void LightingDie_action();
    void playOverRow(const std::string& armature, int movement, int z, int row);
    /// Destroys the ring round a bomb or a meteor's target.
    void pop_round(const Bubble& centre);
    void scoreBlastedCell(const Bubble& cell, float wait);

    /// Seconds from one score label of a blast to the next.
    static constexpr float m_label_step = 0.08f;

    // features/Bosses.cpp

    void init_Boss();
    /// Groups the boss cells. A group of another size than seven is no boss.
    void check_roundBoss();
    void add_boss();
    void Boss_fly();
    void colourBoss(std::size_t boss, BallType colour);
    /// The boss that the fairy sits on, if the cell is one of its own.
    std::optional<std::size_t> activeBossAt(const Bubble* cell) const;
    void hit_boss(const Bubble* cell);
    void dropboss(const Bubble* cell);
    /// Returns the cells that it had.
    Bubbles defeatBoss(std::size_t boss);
    void BossanimationEvent(Armature& struck);
    void drop_round(const Bubble& bossCell);
    void taunt();

    /// The cells of each boss, and index for index its shield.
    std::vector<Bubbles> m_boss_group_vt;
    std::vector<Sprite*> m_shield_vt;
    Armature* m_fairy = nullptr;
    /// The shot struck the active boss with the wrong colour.
    bool m_boss_hit = false;

    // features/Animals.cpp

    void init_animal();
    void check_roundAnimal();
    void Animal_move(const Bubble* cell);
    void check_animal_drop();
    void openCage(Sprite* cage, const std::string& freedPicture);
    void Deley_animal_light(Vec2 place);

    /// The cells of each caged animal, and index for index its cage.
    std::vector<Bubbles> m_animal_group_vt;
    std::vector<Sprite*> m_cage_vt;
    /// Animal cells that have left the board, whose cages are yet to open.
    Bubbles m_hit_animal_vt;

    // features/Wheel.cpp

    void init_ghost();
    void ghost_rotary(float pushAngle, Vec2 hitPos);
    void start_check_blowwall() { m_wall_check_on = true; }
    void end_check_blowwall();
    void Check_blowtWall();
    void Check_blowWalls();
    bool Check_hit_wall(Vec2 boardPoint) const;
    void keep_ghost_on();
    void Check_Ghost_is_overgame();
    void show_ghostFly();

    Armature* m_ghost = nullptr;
    /// The wheel is turning.
    bool m_wall_check_on = false;

    // features/Gears.cpp

    /// Breaks the gears that have lost a neighbour, and turns the rest if asked.
    void Mouse_rotary(bool turn);
    void breakLooseGears();
    void turnGears();

    Bubbles m_gear_vt;

    // features/BatCells.cpp

    /// Whether a place lies next to an anchor.
    bool m_check_besideTag(Vec2 place) const;
    /// Whether a bat may settle, or a bubble grow, in a free place.
    bool isOpenToNewcomers(Vec2 place) const;
    /// Whether a place lies outside a wheel's room.
    bool Check_bat_fly_out(Vec2 place) const;
    void findEdgeSeeds();
    void resettleBats();
    void FlyingBatBall(const std::vector<Vec2>& targets);
    void Bat_fly_sound();
    void BatBall_Fly(Bubble* cell, Vec2 dest);
    void FlyingBatBall_EndEffect(Bubble* cell);
    /// The cell's bat, if it has one, lets go of it and flies off.
    void BatBall_FlyAway(Bubble* cell);
    void Check_Flying_bianfu();

    /// The places of the cells in view, shuffled. Newcomers go beside them.
    std::vector<Vec2> m_edge_seed_vt;
    Bubbles m_dropped_bat_vt;
    /// By destination.
    std::map<GridKey, RefPtr<Bubble>> m_bat_flight_map;

    // features/Monsters.cpp

    void updateMonstersInView();
    bool isInView(const Bubble& monster) const;
    void Check_ThreeEye();
    void Add_Game_ball(const std::vector<Vec2>& seeds);

    Bubbles m_three_eye_vt;
    /// The bubbles that this shot makes the monsters grow.
    int m_grow_count = 0;

    // features/BlackHole.cpp

    void swallow(Bubble* ball, Bubble* hole);
    void Black_hole(Vec2 place, Vec2 centre);

    // dropzone/Pots.cpp

    void ball_dropdown(Bubble* cell);
    void dropBall_last(Bubble* ball);
    void bringIntoDropZone(Bubble* ball, int z);
    void check_drop_into();
    void payForBall(const Bubble& ball, int pot);
    void show_waterFlower(int pot);
    void show_water_score(int pot, int points);
    void show_water_score_Node(Node* node, int points);

    gamePhysicalNode* m_physics = nullptr;
    TheBianfuControl* m_bat_control = nullptr;
    WyxGamePotAfter* m_pot_after = nullptr;
    WyxGamePotBefore* m_pot_before = nullptr;
    /// By colour.
    std::vector<int> m_pot_counts = std::vector<int>(kColourCount);
};

} // namespace hexpot
