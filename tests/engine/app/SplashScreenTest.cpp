#include "engine/app/SplashScreen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The card is over once its time has passed in real time, or when a press skips it; before any
// card is started there is nothing to wait for.
TEST(SplashScreenTest, FinishesAfterItsTimeOrWhenSkipped) {
    SplashScreen::Start(1.0f);
    EXPECT_FALSE(SplashScreen::IsFinished());
    EXPECT_FLOAT_EQ(SplashScreen::Progress(), 0.0f);
    SplashScreen::Advance(0.5f);
    EXPECT_FALSE(SplashScreen::IsFinished());
    EXPECT_FLOAT_EQ(SplashScreen::Progress(), 0.5f);
    SplashScreen::Advance(-3.0f);  // time never runs backwards
    EXPECT_FLOAT_EQ(SplashScreen::Progress(), 0.5f);
    SplashScreen::Advance(0.5f);
    EXPECT_TRUE(SplashScreen::IsFinished());
    SplashScreen::Advance(10.0f);
    EXPECT_FLOAT_EQ(SplashScreen::Progress(), 1.0f);

    SplashScreen::Start(5.0f);
    SplashScreen::Skip();
    EXPECT_TRUE(SplashScreen::IsFinished());

    SplashScreen::Start(0.0f);
    EXPECT_TRUE(SplashScreen::IsFinished());
}

}  // namespace
}  // namespace engine
