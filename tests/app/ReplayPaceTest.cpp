// A replay in a window: real time times the chosen speed buys recorded frames, none are skipped
// or doubled, and a long stall is not caught up on in one picture.
#include <gtest/gtest.h>

#include "app/ReplayPace.h"

namespace {

constexpr float kStep = 1.0f / 60;

// Recorded frames played in `pictures` display frames of `seconds` each.
int FramesPlayed(ReplayPace& pace, int pictures, double seconds) {
    int played = 0;
    for (int i = 0; i < pictures; ++i) {
        pace.Pass(seconds);
        while (pace.Take(kStep))
            ++played;
    }
    return played;
}

TEST(ReplayPace, EachSpeedPlaysItsShareOfTheRecording) {
    struct Case {
        int key;
        int speed;
    };
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{4, 8}}) {
        ReplayPace pace(1);
        ASSERT_TRUE(pace.ChooseSpeed(c.key));
        EXPECT_EQ(pace.speed(), c.speed);
        // Ten seconds of a 144 Hz display: the recording's 600 frames times the speed, give or take one.
        EXPECT_NEAR(FramesPlayed(pace, 1440, 1.0 / 144), 600 * c.speed, 1) << "key " << c.key;
    }
}

TEST(ReplayPace, OtherKeysAndSpeedsLeaveItAlone) {
    ReplayPace pace(3);
    EXPECT_EQ(pace.speed(), 1);
    ASSERT_TRUE(pace.ChooseSpeed(2));
    for (int key : {0, 5, 9, -1})
        EXPECT_FALSE(pace.ChooseSpeed(key));
    EXPECT_EQ(pace.speed(), 2);
    EXPECT_EQ(ReplayPace(8).speed(), 8);
}

TEST(ReplayPace, AStallIsNotCaughtUpInOnePicture) {
    ReplayPace pace(8);
    // Five seconds without a picture (the load, a dragged window): at most a tenth of a second's
    // worth at 8x, 48 frames, then the ordinary pace again.
    EXPECT_LE(FramesPlayed(pace, 1, 5.0), 48);
    EXPECT_NEAR(FramesPlayed(pace, 60, 1.0 / 60), 480, 1);
    // A clock that goes back plays nothing.
    EXPECT_EQ(FramesPlayed(pace, 1, -3.0), 0);
}

TEST(ReplayPace, ARecordedHitchLongerThanTheCatchUpStillPlays) {
    ReplayPace pace(1);
    int played = 0;
    for (int picture = 0; picture < 60 && played == 0; ++picture) {
        pace.Pass(1.0 / 60);
        if (pace.Take(0.5f)) ++played;
    }
    EXPECT_EQ(played, 1) << "a recorded half-second frame never played";
    pace.Pass(2.0 / 60);
    EXPECT_TRUE(pace.Take(kStep)) << "the frames after the hitch play at the ordinary pace";
}

}  // namespace
