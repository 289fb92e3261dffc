// A recording's start names the screen a replay lays its UI out on: only one a window could have.
#include "app/Recording.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>

namespace {

// A whole, sealed recording of no frames that started on `viewport`.
std::string RecordingOn(engine::RectF viewport) {
    RecordingStart start;
    start.viewport = viewport;
    const std::string text = FormatStart(start);
    return text + SealedLine(FormatEnd(0, "0123456789abcdef"), Checksum(text));
}

}  // namespace

TEST(Recording, OnlyAScreenAWindowCouldHaveIsReplayed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        engine::RectF viewport;
        bool read;
    } cases[] = {
        {{0, 0, 1080, 1920}, true},   {{230, 0, 540, 960}, true},   {{0, 0, 0, 1920}, false},
        {{-1, 0, 1080, 1920}, false}, {{nan, 0, 540, 960}, false},  {{0, 0, 540, nan}, false},
        {{0, 0, 20000, 1920}, false}, {{0, 8000, 540, 960}, false},
    };
    for (const auto& c : cases) {
        const std::variant<Recording, std::string> parsed = ParseRecording(RecordingOn(c.viewport));
        const engine::RectF& v = c.viewport;
        EXPECT_EQ(std::holds_alternative<Recording>(parsed), c.read)
            << v.x << " " << v.y << " " << v.w << " " << v.h;
        if (const auto* message = std::get_if<std::string>(&parsed)) {
            EXPECT_EQ(*message, "the recording's start is damaged");
        }
    }
}
