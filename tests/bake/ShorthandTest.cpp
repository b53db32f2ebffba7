/*
 * Expands shorthand JSON against a fixed set of templates and compares the text that comes out.
 * Both results and errors pass through expanded(), which turns either into a string, so each test
 * is a table of source and expected text. The templates are parsed anew for each case, so no case
 * affects the next.
 */
#include "bake/json/Shorthand.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

constexpr auto kTemplates = R"({
    "box": {"size": [1, 2], "look": {"a": 1, "b": 2}, "children": [{"name": "{name}-lid"}], "with": {"name": "box"}},
    "red box": {"use": "box", "look": {"b": "{picture}"}, "with": {"picture": "ui/{hue}", "hue": "red"}},
    "pair": {"each": [{"n": 1}, {"n": 2}], "n": "{n}"},
    "loop": {"use": "loop"},
    "nest": {"children": [{"use": "nest"}]},
})";

std::string expanded(const std::string& source) {
    Shorthand shorthand;
    shorthand.addTemplates(Json::parse(kTemplates, "templates.json"));
    try {
        return Json(shorthand.expandSource(Json::parse(source, "source.json"))).serialize();
    } catch (const SourceError& error) {
        return error.what();
    }
}

TEST(Shorthand, IsWrittenOut) {
    // Objects merge by key, so "look" with b 3 over a 1, b 2 gives a 1, b 3; lists under
    // "children" are joined, and other values replace the template's. A string that is just "{at}"
    // becomes the value itself, here a list, while "{n} of {n}" becomes text.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"use": "box", "size": [0.1], "look": {"b": 3}, "children": [{}],} // note)",
         R"([{"size":[0.1],"look":{"a":1,"b":3},"children":[{"name":"box-lid"},{}]}])"},
        {R"({"use": "red box", "with": {"hue": "blue", "name": "x"}})",
         R"([{"size":[1,2],"look":{"a":1,"b":"ui/blue"},"children":[{"name":"x-lid"}]}])"},
        {R"({"with": {"at": [1, 2], "n": 3}, "at": "{at}", "bone{n}": "{n} of {n}"})",
         R"([{"at":[1,2],"bone3":"3 of 3"}])"},
        {R"({"with": {"k": 1}, "inner": {"with": {"k": "{k}0"}, "k": "{k}"}, "k": "{k}"})",
         R"([{"inner":{"k":"10"},"k":1}])"},
        {R"({"each": [{"a": "x"}, {"a": "y"}], "list": [{"each": [{"b": 1}, {"b": 2}], "v": "{a}{b}"}]})",
         R"([{"list":[{"v":"x1"},{"v":"x2"}]},{"list":[{"v":"y1"},{"v":"y2"}]}])"},
        {R"({"each": [{"kind": "box", "name": "n"}], "use": "{kind}", "size": 0, "look": 0})",
         R"([{"size":0,"look":0,"children":[{"name":"n-lid"}]}])"},
        {R"([{"use": "pair"}, {"text": "{|}"}])", R"([{"n":1},{"n":2},{"text":"{|}"}])"},
    };
    for (const auto& [source, result] : cases) {
        EXPECT_EQ(expanded(source), result + '\n') << source;
    }
}

TEST(Shorthand, AFaultIsReportedWhereItWasWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"a\": 1\n\"b\": 2}", "source.json:3: Missing a comma"},
        {"{\"a\": 1,\n\"a\": 2}", "source.json:2: \"a\" is given twice"},
        {"{\n\"use\": \"bx\"}", "source.json:2: unknown template \"bx\""},
        {"{\n\n\"a\": \"{b}.png\"}", "source.json:3: no value is given for {b}"},
        {R"({"use": "loop"})", "templates.json:5: a template uses itself"},
        {R"({"use": "nest"})", "templates.json:6: a template"},
    };
    for (const auto& [source, report] : cases) {
        EXPECT_THAT(expanded(source), testing::StartsWith(report)) << source;
    }
}

} // namespace
} // namespace bake
