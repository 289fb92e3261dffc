// Reading numbers from the scene data: a number the field's type cannot hold is warned about and
// read as zero, never turned into garbage.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "assembly/SceneJson.h"

namespace {

using nlohmann::json;

// Wraps the literal as member "v" of a small object, so it goes through the JSON parser before Get
// converts it. The expected result is T{}: 0 for a number, an empty list for a vector.
template <class T>
void ExpectOutOfRange(const char* text) {
    engine::LogCapture log;
    const json data = json::parse(std::string("{\"v\": ") + text + "}");
    EXPECT_EQ(SceneJson::Get<T>(data, "v"), T{}) << text;
    EXPECT_TRUE(log.Contains("scene data: \"v\" is out of range")) << text;
}

template <class T>
void ExpectRead(const char* text, T expected) {
    engine::LogCapture log;
    const json data = json::parse(std::string("{\"v\": ") + text + "}");
    EXPECT_EQ(SceneJson::Get<T>(data, "v"), expected) << text;
    // A value that fits must leave the log empty, so a stray warning fails the test even when the
    // number is right.
    EXPECT_TRUE(log.lines().empty()) << text;
}

TEST(SceneJson, NumbersOutsideTheFieldsTypeReadAsZeroWithAWarning) {
    ExpectOutOfRange<int>("1e20");
    ExpectOutOfRange<int>("-3000000000");
    ExpectOutOfRange<int>("2147483648");
    ExpectOutOfRange<unsigned>("-1");
    ExpectOutOfRange<unsigned>("5e9");
    // Dropping the fraction leaves -2147483649, still one below the least 32-bit value, so
    // truncation does not bring it into range.
    ExpectOutOfRange<std::int32_t>("-2147483649.5");
    ExpectOutOfRange<float>("1e300");
    ExpectOutOfRange<float>("-1e39");
    // One bad element empties the whole list; the good 1 is not kept.
    ExpectOutOfRange<std::vector<float>>("[1, 1e300]");
}

TEST(SceneJson, NumbersAtTheEdgesOfTheFieldsTypeAreRead) {
    ExpectRead<int>("2147483647", 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    ExpectRead<int>("-2147483648", -2147483647 - 1);
    ExpectRead<int>("2147483647.5", 2147483647);  // the whole part
    ExpectRead<unsigned>("4294967295", 4294967295u);
    ExpectRead<float>("3.4e38", 3.4e38f);
    ExpectRead<float>("-2.5", -2.5f);
    ExpectRead<std::vector<float>>("[1, -2]", std::vector<float>{1, -2});
}

// The limit passed is 64 and it is inclusive: 64 is read, 2000000000 gives 0. A plain 0 is a valid
// count and stays silent, while a negative number, a string or a missing key gives 0 with a
// warning.
TEST(SceneJson, ACountOutsideItsBoundsMakesNothing) {
    const json data = json::parse(R"({"none": 0, "some": 8, "most": 64, "negative": -1, "many": 2000000000,
                                      "huge": 1e20, "text": "8"})");
    const struct {
        const char* key;
        int count;
        bool warned;
    } cases[] = {{"none", 0, false}, {"some", 8, false}, {"most", 64, false}, {"negative", 0, true},
                 {"many", 0, true},  {"huge", 0, true},  {"text", 0, true},   {"absent", 0, true}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(SceneJson::GetCount(data, c.key, 64), c.count) << c.key;
        EXPECT_EQ(!log.lines().empty(), c.warned) << c.key;
    }
}

}  // namespace
