#include "fuzz/ReaderBench.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>

#include "board/AlgorithmFunc.h"
#include "board/Bubble.h"
#include "contentlist/ContentList.h"
#include "data/BubbleDataMgr.h"
#include "data/LvlHeaders.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureData.h"
#include "engine/backend/Canvas.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Store.h"
#include "engine/ui/Layout.h"

namespace hexpot {
namespace {

/// Only this corner of the screen is drawn, since filling pixels finds nothing and is slow.
constexpr Size kDrawnSize{96, 96};
constexpr float kStepSeconds = 0.3f;
constexpr int kStepsPerMovement = 2;
/// Of a file's balls, movements or frames.
constexpr std::size_t kMostTried = 6;
/// Stands in for the texture of every sheet, since it is decoded anew each time.
constexpr const char* kSmallTexture = "title/icon.png";
/// Late enough to have its colours shuffled and its shots cut.
constexpr int kLevel = 50;

/// An engine with an empty scene, which finds files in `overrides` before the content.
class Stage {
public:
    Stage(const std::string& contentFolder, const std::string& overrides, const std::string& saveFolder)
        : m_engine({contentFolder, saveFolder, {}}) {
        Files::get().prependSearchPath(overrides);
        Director::get().setAnimationInterval(kStepSeconds);
        clear();
    }
    ~Stage() { BubbleDataMgr::deleteInstance(); }

    void show(Node* node) {
        node->setPosition(kDrawnSize.centre());
        Director::get().runningScene()->addChild(node);
    }

    void play() {
        for (int step = 0; step < kStepsPerMovement; ++step) {
            m_engine.step();
        }
        DrawList list;
        m_engine.draw(list);
        (m_canvas ? *m_canvas : m_canvas.emplace(Canvas::Method::Software)).render(list, kDrawnSize, kBlack);
    }

    void clear() {
        Director::get().replaceScene(Scene::create());
        m_engine.step();
    }

private:
    Engine m_engine;
    std::optional<Canvas> m_canvas;
};

void useLevel(Stage& stage, const std::string& file) {
    CSVReader::getInstance()->parserCsvFile(file);
    playerData().Readm_propslist(kLevel);
    const NormalDATA level = AlgorithmFunc::GetGameData(kLevel);
    for (const BallProperty& ball : std::span(level.m_balls).first(std::min(level.m_balls.size(), kMostTried))) {
        stage.show(Bubble::create(ball));
    }
    stage.play();
}

void useHeaders(Stage& /*stage*/, const std::string& /*file*/) {
    LvlHeaders().readJson();
}

void useLayout(Stage& stage, const std::string& file) {
    Layout* layout = Layout::load(file);
    stage.show(layout);
    for (const std::string& name : layout->animationNames()) {
        layout->playAnimation(name);
    }
    Input::get().touchBegan(0, kDrawnSize.centre());
    Input::get().touchMoved(0, {kDrawnSize.width, kDrawnSize.height});
    stage.play();
    Input::get().touchEnded(0, kDrawnSize.centre());
}

void useArmature(Stage& stage, const std::string& file) {
    const auto data = std::make_shared<const ArmatureData>(readArmature(Json::load(file)));
    auto* armature = make<Armature>(data);
    stage.show(armature);
    for (std::size_t index = 0; index < std::min(data->movements.size() + 1, kMostTried); ++index) {
        armature->play(static_cast<int>(index));
        stage.play();
    }
}

void useSheet(Stage& stage, const std::string& file) {
    Pictures::get().addSheet(file, kSmallTexture);
    auto frames = Json::load(file)["frames"].members();
    frames.resize(std::min(frames.size(), kMostTried));
    for (const auto& [name, frame] : frames) {
        stage.show(Sprite::create(name));
        Image* stretched = Image::create(name);
        stretched->setContentSize(kDrawnSize);
        stage.show(stretched);
    }
    stage.play();
}

/// The engine has read the file as its save, rescuing what it could; the player data reads every slot, and a
/// step writes back what it changed.
void useSave(Stage& stage, const std::string& /*file*/) {
    BubbleDataMgr::createInstance();
    BubbleDataMgr& player = playerData();
    // As one event of the game changes them.
    const Store::Batch event;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        player.setLvScore(level, player.getLvScore(level) + 1);
        player.setLvStar(level, player.getLvStar(level));
    }
    player.setGold(player.getGold() + player.getLife() + player.getLvLock());
    player.setItemTime(player.getItemTime() + 1);
    stage.play();
    BubbleDataMgr::deleteInstance();
}

/// The engine started on the file as the content's list, which held every listed file to it; what it found there is
/// read, and so checked once more.
void useContentList(Stage& /*stage*/, const std::string& file) {
    const Files& files = Files::get();
    const auto list = contentlist::ContentList::parse(files.read(file).value_or(""));
    std::size_t tried = 0;
    for (const auto& [name, listing] : list.files) {
        if (tried++ == kMostTried) {
            break;
        }
        if (!files.read(name) && !files.checkedPath(name).empty()) {
            throw std::logic_error(name + " is found, but cannot be read");
        }
    }
}

struct Reader {
    std::string_view name;
    const char* file;
    void (*use)(Stage&, const std::string& file);
    /// What it reads stays cached for the life of the engine.
    bool needsFreshEngine = false;
    /// The file is the engine's save, in the folder of its own.
    bool isSave = false;
    /// The file is the list of the content that the engine starts on, in a folder of links to the baked files.
    bool isContentList = false;
};

constexpr std::array<Reader, 7> kReaders{{
    {"level", "LevelData/Level_050.csv", useLevel},
    {"headers", "levelHeaders.json", useHeaders},
    {"layout", "fuzzed.json", useLayout},
    {"armature", "fuzzed.ExportJson", useArmature},
    {"sheet", "fuzzed.plist", useSheet, true},
    {"save", "save/save.db", useSave, true, true},
    {"list", "content-list.txt", useContentList, true, false, true},
}};

const Reader& readerNamed(std::string_view name) {
    const auto* found = std::ranges::find(kReaders, name, &Reader::name);
    if (found == kReaders.end()) {
        throw std::invalid_argument("there is no reader \"" + std::string(name) + '"');
    }
    return *found;
}

} // namespace

struct ReaderBench::State {
    State(std::string_view name, std::string content) : reader(readerNamed(name)), contentFolder(std::move(content)) {
        if (reader.isContentList) {
            listedContent.linkTo(contentFolder);
        }
    }
    ~State() { setLogSink(std::move(previousSink)); }

    const Reader& reader;
    std::string contentFolder;
    LogSink previousSink = setLogSink([](LogLevel, const std::string&) {});
    TempFolder folder;
    /// For the list: links to the baked files.
    TempFolder listedContent;
    std::optional<Stage> stage;
};

ReaderBench::ReaderBench(std::string_view reader, std::string contentFolder)
    : m_state(std::make_unique<State>(reader, std::move(contentFolder))) {}

ReaderBench::~ReaderBench() = default;

void ReaderBench::feed(std::string_view bytes) {
    State& state = *m_state;
    const Reader& reader = state.reader;
    if (reader.isSave) {
        // Left by the last input: its log, and the damaged files set aside.
        state.stage.reset();
        std::filesystem::remove_all(state.folder / "save");
    }
    const TempFolder& home = reader.isContentList ? state.listedContent : state.folder;
    // Never through a link, into the baked content.
    std::filesystem::remove(home / reader.file);
    home.write(reader.file, std::string(bytes));
    if (reader.isContentList) {
        state.stage.reset();
        try {
            state.stage.emplace(home.path(), state.folder.path(), "");
        } catch (const std::runtime_error&) {
            // The start is refused, naming the file, as the game refuses it.
            return;
        }
        reader.use(*state.stage, home / reader.file);
        return;
    }
    if (!state.stage || reader.needsFreshEngine) {
        state.stage.emplace(state.contentFolder, state.folder.path(), reader.isSave ? state.folder / "save" : "");
    }
    reader.use(*state.stage, reader.file);
    state.stage->clear();
}

} // namespace hexpot
