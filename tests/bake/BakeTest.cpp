/*
 * Writes small art, font, animation, level and table sources into a temporary folder, bakes them,
 * and checks the resulting pixels, JSON, lists and error messages. The fixture's lookups go from
 * pictures.json to a sheet and on to its texture, so they need a bake that has succeeded. Bakes
 * within one test share their output and cache folders, which lets a test see what a later bake
 * redoes, removes or refuses.
 */
#include "bake/Bake.h"

#include "bake/json/Json.h"
#include "bake/raster/Image.h"
#include "contentlist/ContentList.h"
#include "driver/TempFolder.h"

#include <gmock/gmock.h>
#include <png.h>

#include <sstream>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

std::string svg(const std::string& sheet, const std::string& body) {
    return "<svg data-sheet='" + sheet + "'>\n" + body + "</svg>";
}

std::string square(const std::string& name, const std::string& fill = "red") {
    return "<symbol data-name='" + name + "' viewBox='0 0 8 8'><rect width='8' height='8' fill='" + fill +
           "'/></symbol>";
}

// A gradient with a single stop paints one flat colour, so any pixel filled through this id tells
// which definition of it was used.
std::string paint(const std::string& id, const std::string& colour) {
    return "<defs><linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient></defs>";
}

class Bake : public testing::Test {
protected:
    void write(const std::string& source, const std::string& text) { folder.write("content/" + source, text); }

    /// Returns the progress shown.
    std::string bake() {
        std::ostringstream progress;
        // The folders stay the same for the whole test, so a second call meets the output and
        // cache of the first.
        bakeAll({folder / "content", folder / "out", folder / "cache"}, progress);
        return progress.str();
    }

    std::string baked(const std::string& name) { return readFile(folder / ("out/" + name)); }
    Json bakedJson(const std::string& name) { return Json::parse(baked(name), name); }

    Image bakedImage(const std::string& name) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&png, (folder / ("out/" + name)).c_str()));
        // This must follow the reading of the header, which sets the format to the file's own. The
        // pixels are then converted to 8-bit RGBA with straight alpha, whatever the file stores.
        png.format = PNG_FORMAT_RGBA;
        Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
        // A row stride of 0 means tightly packed rows, so the image's pixels must lie in one
        // unbroken block of width times height. This call also releases what libpng holds for the
        // file.
        png_image_finish_read(&png, nullptr, &image.at(0, 0), 0, nullptr);
        return image;
    }

    Json frameOf(const std::string& picture) {
        // pictures.json gives the name of the sheet that holds a picture, and that sheet lists its
        // frames under the same picture name.
        return bakedJson(bakedJson("pictures.json")[picture].string())["frames"][picture];
    }

    /// Looks a picture up as the game does; x and y count from its top left in texture pixels.
    Pixel pixelOf(const std::string& picture, int x, int y) {
        // Coordinates are added to the corner of the picture's rect and are not limited to it, so
        // a negative x or y reads the border around the picture.
        const Json sheet = bakedJson(bakedJson("pictures.json")[picture].string());
        const Json::List& rect = sheet["frames"][picture]["rect"].list();
        return bakedImage(sheet["texture"].string())
            .at(static_cast<int>(rect[0].number()) + x, static_cast<int>(rect[1].number()) + y);
    }

    hexpot::TempFolder folder;
};

TEST_F(Bake, ASheetHoldsStraightAlphaWithNoDarkFringe) {
    // The view box starts at -4, -6 and the scale is 2, so its 20 units become 40 texture pixels.
    // The rectangle fills the left 10 units, which are pixels 0 to 19.
    write("art/a.svg", svg("Sheets/one", square("other", "blue") + R"(
        <symbol data-name="half" viewBox="-4 -6 20 10" data-scale="2" data-slice="1 2 3 4">
          <rect x="-4" y="-6" width="10" height="10" fill="#f00" opacity="0.2"/>
        </symbol>)"));
    bake();

    const Json frame = frameOf("half");
    // Size and pivot stay in view box units, untouched by the scale. The pivot is the drawing's
    // origin counted from the bottom left: 4 from the left, and 10 - 6 = 4 from the bottom.
    EXPECT_EQ(frame.without("rect").serialize(), R"({"size":[20,10],"pivot":[4,4],"slice":[1,2,3,4]})"
                                                 "\n");
    EXPECT_EQ(frame["rect"].list()[2].number(), 40);
    // An opacity of 0.2 gives an alpha of 51 out of 255, while red stays at 255; premultiplied
    // colour would have red at 51 too.
    EXPECT_EQ(pixelOf("half", 19, 5), (Pixel{255, 0, 0, 51}));
    // The first clear pixel keeps the red of its neighbour, because filtering blends the two and a
    // black one would darken the edge.
    EXPECT_EQ(pixelOf("half", 20, 5), (Pixel{255, 0, 0, 0})) << "colour bleeds into the transparent side";
    EXPECT_EQ(pixelOf("other", -2, -2), kBlue) << "edges are extruded";
    EXPECT_EQ(pixelOf("other", 9, 9), kBlue);
}

TEST_F(Bake, ASourcesIdsArePrivateAndOverrideTheKits) {
    // The kit's tile refers to "ink" without fixing which one. The first source defines its own
    // blue ink and the second has none, so the same tile must come out blue in one and red in the
    // other, though both land in sheet S.
    write("art/kit/palette.svg",
          svg("", paint("ink", "red") + "<defs><rect id='tile' width='8' height='8' fill='url(#ink)'/></defs>"));
    const std::string tile = "' viewBox='0 0 8 8'><use href='#tile'/></symbol>";
    write("art/a.svg", svg("S", paint("ink", "blue") + "<symbol data-name='a" + tile));
    write("art/b.svg", svg("S", "<symbol data-name='b" + tile));
    // The lists of data-each advance together: x goes with red and y with blue, which makes two
    // pictures and not four.
    write("art/c.svg",
          svg("", R"(<symbol data-name="{n}.png" data-each="n=x|y; c=red|blue" viewBox="0 0 3 2" fill="{c}">
        <rect width="3" height="2"/></symbol>)" +
                      square("photo.jpg")));
    bake();

    EXPECT_EQ(pixelOf("a", 4, 4), kBlue);
    EXPECT_EQ(pixelOf("b", 4, 4), kRed);
    EXPECT_EQ(bakedImage("x.png").at(2, 1), kRed);
    EXPECT_EQ(bakedImage("y.png").at(2, 1), kBlue);
    // These two bytes open every JPEG file, so the extension in the symbol's name chose the
    // format.
    EXPECT_THAT(baked("photo.jpg"), testing::StartsWith("\xff\xd8"));
}

TEST_F(Bake, OnlyWhatChangedIsRedoneAndNothingStaleRemains) {
    write("art/kit/palette.svg", svg("", paint("ink", "red")));
    write("art/a.svg", svg("A", square("a", "url(#ink)")));
    write("art/b.svg", svg("Old/B", square("b", "lime")));
    bake();
    // Progress names what is baked anew, so an empty text means that nothing was redone.
    EXPECT_EQ(bake(), "");

    // Only a.svg paints with the kit's ink, so a change of the kit must reach it and its sheet and
    // leave b.svg alone.
    write("art/kit/palette.svg", svg("", paint("ink", "blue")));
    EXPECT_THAT(bake(),
                AllOf(HasSubstr("a.svg"), HasSubstr("A.plist"), Not(HasSubstr("b.svg")), Not(HasSubstr("B.plist"))));
    EXPECT_EQ(pixelOf("a", 4, 4), kBlue);

    // One source and one output vanish. The sheet without a source must go along with its emptied
    // folder, and the lost texture must come back although its source is unchanged.
    fs::remove(folder / "content/art/b.svg");
    fs::remove(folder / "out/A.png");
    bake();
    EXPECT_FALSE(fs::exists(folder / "out/Old"));
    EXPECT_EQ(pixelOf("a", 4, 4), kBlue);
}

TEST_F(Bake, AFolderOfSomeoneElsesFilesIsLeftAlone) {
    // The output folder holds a file that no bake put there, so the bake must refuse before it
    // clears anything away.
    folder.write("out/letter.txt", "keep");
    EXPECT_THROW(bake(), SourceError);
    EXPECT_EQ(baked("letter.txt"), "keep");
}

TEST_F(Bake, DigitsAreCentredInTheLineBoxAndAStripHasEqualCells) {
    // One source makes two fonts. The value of "kind" is filled into the key as well as the text,
    // giving "file": "digits-file" for the first and "strip": "digits-strip" for the second.
    write("fonts/f.json", R"({"each": [{"kind": "file"}, {"kind": "strip"}], "{kind}": "digits-{kind}", "size": 40,
        "family": "Dosis ExtraBold", "fill": "#ff0000", "outline": "#0000ff", "outlineWidth": 3, "characters": "01 "})");
    bake();

    const Json font = bakedJson("digits-file");
    // A space moves the pen on but has nothing to draw, so it has an advance and no picture.
    EXPECT_FALSE(font["glyphs"][" "].find("picture"));
    EXPECT_GT(font["glyphs"][" "]["advance"].number(), 0);
    const Json zero = frameOf(font["glyphs"]["0"]["picture"].string());
    // The distance from the pivot to the picture's middle: a size of 20 with a pivot of -3 gives
    // 13. It should be half the advance across and half the line height upwards, within a unit for
    // rounding.
    const auto centre = [&](int axis) {
        return zero["size"].list()[axis].number() / 2 - zero["pivot"].list()[axis].number();
    };
    EXPECT_NEAR(centre(0), font["glyphs"]["0"]["advance"].number() / 2, 1);
    EXPECT_NEAR(centre(1), font["lineHeight"].number() / 2, 1);

    const Json::List size = frameOf("digits-strip")["size"].list();
    // The strip has one cell for each of its three characters, the space included. The division
    // drops a remainder, so the check below it proves that the width splits evenly.
    const int cell = static_cast<int>(size[0].number()) / 3;
    const int middle = static_cast<int>(size[1].number()) / 2;
    EXPECT_EQ(size[0].number(), 3 * cell);
    // Going right through the first cell's zero, the blue outline comes before the red fill. The
    // first column of the next cell must be clear, or neighbouring digits would touch.
    EXPECT_EQ(pixelOf("digits-strip", 2, middle), kBlue);
    EXPECT_EQ(pixelOf("digits-strip", 7, middle), kRed);
    EXPECT_EQ(pixelOf("digits-strip", cell, middle).alpha, 0);
}

TEST_F(Bake, TheGamesListsFollowFromTheSources) {
    write("art/a.svg", svg("Sheets/one", square("p")));
    // Cat draws "p", so its row in the list names the sheet that holds "p", and its file name
    // follows from its own name. Rare gives its file name and opts out of preloading: it is baked
    // but not listed.
    write("animations/a.json", R"([{"name": "Cat", "bones": [{"name": "root"}, {"name": "b", "pictures": ["p"]}]},
                                   {"name": "Rare", "file": "r.ExportJson", "preload": false}])");
    // Level 2 stands before level 1, yet the headers must come out in order of id.
    write("levels/a.txt", "level 2 wheel\nB O\nlevel 1 goal 11\nB");
    write("tables/t.csv", "1,2");
    bake();

    EXPECT_THAT(baked("gameEffect.csv"),
                testing::EndsWith("\nfile,plist,texture\nCat/Cat.ExportJson,Sheets/one.plist,Sheets/one.png\n"));
    EXPECT_EQ(bakedJson("r.ExportJson")["name"].string(), "Rare");
    EXPECT_EQ(baked("levelHeaders.json"), R"({"levelHeaders":[{"id":1,"levelHeader":{"gameData":"classic"}},)"
                                          R"({"id":2,"levelHeader":{"gameData":"wheel"}}]})"
                                          "\n");
    // The wheel's O is written at column 1, row 0, and is moved to column 5, row 6.
    EXPECT_THAT(baked("LevelData/Level_002.csv"), HasSubstr("51,5,6,0"));
    EXPECT_EQ(baked("t.csv"), "1,2");
}

TEST_F(Bake, ItListsEveryFileItBakedLastAndABakeThatFailsLeavesNoList) {
    write("art/a.svg", svg("Sheets/one", square("p")));
    write("art/b.svg", svg("", square("photo.jpg")));
    write("levels/a.txt", "level 1 goal 11\nB");
    write("tables/t.csv", "1,2");
    bake();

    const auto list = contentlist::ContentList::parse(baked(contentlist::ContentList::kFileName));
    std::vector<std::string> names;
    for (const fs::path& path : listFiles(folder / "out")) {
        const std::string name = path.lexically_relative(folder / "out").generic_string();
        if (name != contentlist::ContentList::kFileName) {
            names.push_back(name);
            const std::string bytes = readFile(path);
            // at() throws for a file that the list lacks, and faultIn() returns an empty text when
            // the bytes match their entry.
            const contentlist::Listing& listing = list.files.at(name);
            EXPECT_EQ(listing.faultIn(bytes), "") << name;
        }
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"Sheets/one.plist", "photo.jpg", "LevelData/Level_001.csv", "t.csv"}));
    // Every file was found in the list above, so equal counts mean that the list names no file
    // that is absent.
    EXPECT_EQ(names.size(), list.files.size());

    write("levels/a.txt", "level 1 goal 11 goal 12\nB");
    EXPECT_THROW(bake(), SourceError);
    // The list from the successful bake must be gone as well, or it would vouch for a folder whose
    // bake did not finish.
    EXPECT_FALSE(fs::exists(folder / ("out/" + std::string(contentlist::ContentList::kFileName))));
}

TEST_F(Bake, ABadSourceStopsItWithFileLineAndReason) {
    const auto armature = [](const std::string& rest) {
        return R"({"name": "A", "bones": [{"name": "b"})" + ('\n' + rest);
    };
    const struct {
        std::string file;
        std::string text;
        std::string reason;
    } cases[] = {
        {"art/bad.svg", svg("S", "<g></svg>"), "mismatch"},
        {"art/bad.svg", svg("S", square("p")), "\"p\" is also defined at"},
        {"art/bad.svg", svg("S", square("q", "url(#private)")), "unknown id \"#private\""},
        {"art/bad.svg", svg("S", square("q", "{hue}")), "{hue}"},
        {"art/bad.svg", svg("", square("q")), "needs a data-sheet"},
        {"art/bad.svg", svg("S", "<symbol data-name='q' viewBox='0 0 8'/>"), "viewBox"},
        {"art/bad.svg", svg("S", "<g data-each='a=1|2; b=3'/>"), "data-each"},
        {"art/bad.svg", svg("S", "<text font-family='Nonesuch'/>"), "\"Nonesuch\" is not installed"},
        {"art/bad.svg", svg("S", "<symbol data-name='q' viewBox='0 0 4096 1'/>"), "does not fit"},
        {"art/bad.svg", svg("S", "<path d='Q Q Q M0 100V-1170H720V100Z'/>"), "must begin with \"M\""},
        {"art/bad.svg", svg("S", "<g><path d='M0 0 L 5'/></g>"), "\"L\" needs 2 numbers, at the end"},
        {"art/bad.svg", svg("S", "<polygon points='0 0 5'/>"), "pairs"},
        {"fonts/bad.json", "{\"file\": \"f\", \"size\": 9,\n\"family\": \"Nonesuch Bold\"}", "is not installed"},
        {"animations/bad.json", armature(R"(, {"picture": "q"}]})"), "unknown picture \"q\""},
        {"animations/bad.json", armature(R"(, {"name": "c", "parent": "x"}]})"), "unknown bone \"x\""},
        {"animations/bad.json", armature(R"(, {"name": "c", "parent": "d"}, {"name": "d", "parent": "c"}]})"),
         "ancestor"},
        {"animations/bad.json", armature(R"(], "movements": [{"tracks": {"x": {}}}]})"), "unknown bone \"x\""},
        {"animations/bad.json", armature(R"(], "movements": [{"tracks": {"b": {"x": [[0, 1, "up"]]}}}]})"), "easing"},
        {"layouts/bad.json", "{\"file\": \"l\", \"children\": [\n{\"font\": \"f.fnt\"}]}", "unknown font"},
        {"layouts/bad.json", "\n{\"file\": \"../l\"}", "plain relative"},
        {"particles/bad.json", "{\"file\": \"e\",\n\"picture\": 3}", "expected a string"},
        {"levels/bad.txt", "\nlevel 1 shots 2", "rule \"shots\""},
        {"levels/bad.txt", "\nlevel 9 goal 11\nB", "is also baked from"},
    };
    // These sources are sound by themselves. They supply the picture "p" and level 9 that bad
    // sources define again, and an id that must stay unknown outside its own file.
    write("art/a.svg", svg("S", paint("private", "red") + square("p")));
    write("levels/a.txt", "level 9 goal 11\nB");
    for (const auto& [file, text, reason] : cases) {
        write(file, text);
        EXPECT_THAT([this] { bake(); },
                    testing::ThrowsMessage<SourceError>(AllOf(HasSubstr(file + ":2: "), HasSubstr(reason))))
            << text;
        // Without this the faulty file would remain and could stop the bakes of later cases with
        // the wrong message.
        fs::remove(folder / ("content/" + file));
    }
}

} // namespace
} // namespace bake
