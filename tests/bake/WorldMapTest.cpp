/*
 * Builds small worlds from JSON and checks what the map baker makes of them: where levels and
 * gates stand on the road, where scenery goes, and which rows the tables for the game hold. A
 * world leads to a road, the road to stops, and the world, road and stops together to props. The
 * row tests call the table writers directly, with chosen heights on both sides of a page edge.
 */
#include "bake/map/Scenery.h"
#include "bake/map/Tables.h"

#include <gmock/gmock.h>

namespace bake::map {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Two screens high, under a top bar and a column of buttons, with a gate before level 3.
World worldOf(int levels, const std::string& road, const std::string& more = {}) {
    // The text of more is spliced in ahead of "road", so unless it is empty it must end with a
    // comma.
    return readWorld(Json::parse(
        R"({"gates": [3], "covers": [[0, 1150, 720, 1280]], "fixed buttons": [[570, 620, 720, 1150]], "levels": )" +
            std::to_string(levels) + R"(, "regions": [{"name": "field", "height": 2560, )" + more + R"("road": )" +
            road + "}]}",
        "world.json"));
}

std::vector<Stop> stopsOf(const World& world) {
    return placeStops(world, Road(world));
}

TEST(MapStops, SpreadEvenlyFromEndToEndWithMoreRoomRoundAGate) {
    // Four levels and the gate make five stops on 440 of road. Plain gaps are 100 and the two
    // beside the gate 120: 100 + 120 + 120 + 100 = 440.
    std::vector<double> heights;
    const std::vector<Stop> stops = stopsOf(worldOf(4, "[[300, 100], [300, 320], [300, 540]]"));
    for (const Stop& stop : stops) {
        heights.push_back(stop.at.y);
    }
    EXPECT_THAT(heights, testing::Pointwise(testing::DoubleNear(2), {100, 200, 320, 440, 540}));
    EXPECT_TRUE(stops[2].isGate);
    EXPECT_EQ(stops[3].level, 3);
}

TEST(MapStops, AreRefusedIfTheyOverlapOrCannotBeSeen) {
    struct Case {
        int levels;
        const char* road;
        const char* fault;
    };
    // The map scrolls by at most 2560 - 1280 = 1280. A stop at 2400 therefore comes no lower than
    // 1120, too close to the bar at 1150, and one at [640, 2000] no lower than 720, inside the
    // column of buttons.
    for (const Case& bad : {
             Case{2, "[[300, 100], [300, 185]]",
                  "level 2 at [300, 185] overlaps level 1"}, // a number on the stars below
             Case{3, "[[100, 100], [340, 100]]", "the gate before level 3"},
             Case{8, "[[100, 100], [600, 150], [100, 120]]", "overlaps"}, // the road doubles back
             Case{2, "[[300, 2000], [300, 2400]]", "cannot be scrolled into full view"},
             Case{2, "[[300, 2000], [640, 2000]]", "cannot be scrolled into full view"},
             Case{2, "[[20, 500], [300, 500]]", "cannot be scrolled into full view"},
             // Scrolled into view below the column, but scrolled on it passes under the buttons.
             Case{2, "[[640, 900], [640, 1800]]", "level 1 at [640, 900] passes under the fixed button at [570, 620]"},
         }) {
        EXPECT_THAT([&] { stopsOf(worldOf(bad.levels, bad.road)); }, ThrowsMessage<SourceError>(HasSubstr(bad.fault)))
            << bad.road;
    }
    // So low that the map cannot lift it to the column.
    EXPECT_NO_THROW(stopsOf(worldOf(2, "[[640, 100], [300, 400]]")));
}

TEST(MapScenery, KeepsOffTheRoadAndOutOfClearings) {
    // The landmark is 200 wide about x 100, so it takes the strip from 0 to 200 over the full
    // height.
    const World world = worldOf(2, "[[360, 100], [360, 2000]]", R"(
        "landmarks": [{"at": [100, 0], "size": [200, 2560]}],
        "scenery": [{"part": "bush", "size": [40, 40], "count": 80}],)");
    const std::vector<Prop> props = arrangeProps(world, Road(world), stopsOf(world));
    EXPECT_EQ(props.size(), 80U);
    for (const Prop& prop : props) {
        // The band reaches 25 to either side of the road at x 360.
        EXPECT_FALSE(prop.area().overlaps({335, 100, 385, 2000}));
        EXPECT_GE(prop.area().left, 200);
    }
}

TEST(MapTables, MeasureFromThePagesThatTheGameCountsIn) {
    // Heights in the table count down from the top of a page: 1247 gives 0 on page 1, and 1248
    // gives 1279 on page 2. The gate, second in the list, gets no row.
    const std::string levels = levelTable({{1, false, {134, 1247}},
                                           {2, true, {0, 0}},
                                           {2, false, {134, 1248}},
                                           {102, false, {134, 4000}},
                                           {200, false, {134, 7800}}});
    EXPECT_THAT(levels, testing::EndsWith("page,\n1,100,0,1,\n2,100,1279,2,\n102,100,842,4,\n200,100,1112,7,\n"));

    // Here heights count upward with 245 added: 100 becomes 345, while 1200 becomes 1445, which is
    // 165 on the second page of 1280. The last column keeps the height as written.
    const std::string decorations = decorationTable(worldOf(2, "[[0, 0], [0, 1]]", R"("decorations": [
        {"armature": "owl", "at": [[10, 100]]}, {"particles": "snow.plist", "at": [[20, 1200]]}],)"));
    EXPECT_THAT(decorations, HasSubstr("\nowl,owl/owl.ExportJson,Animation1,10,345,1,1,field,100,\n"));
    EXPECT_THAT(decorations, HasSubstr("\n,snow.plist,,20,165,2,2,field,1200,\n"));
}

} // namespace
} // namespace bake::map
