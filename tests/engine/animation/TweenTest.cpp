// Tweens: easing curves, loops, relative moves, sequences, killing, links and time.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/animation/TweenRunner.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnchorTweens.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Ease;
using engine::LoopType;

// Drives tweens through scene frames and checks the values, callbacks and handle states they leave
// behind. The fixture owns a scene and one float: Linear builds a tween that reads and writes that
// float, and Run advances the scene, which steps the tweens started so far. A test starts its
// tweens, runs some frames and compares the outcome with figures worked out by hand. Setters and
// callbacks capture locals by reference, so no frame may step a tween once the locals it uses are
// out of scope. The curve tests call the easing functions directly and need no scene.
class Tweens : public ::testing::Test {
protected:
    Tweens() { scene.FinishLoading(); }
    // Frames of a quarter second: every time below is exact in binary.
    void Run(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i)
            scene.Frame(dt);
    }
    engine::Tween Linear(float to, float duration) {
        return engine::To([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }

    engine::Scene scene;
    float value = 0;
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // Walks the enumerators by number, so it relies on them being contiguous from 0 with
    // InOutBounce last; a curve added after that one would go untested until this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        std::string name(engine::EaseName(ease));
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(engine::Evaluate(ease, 0), 0);
        EXPECT_FLOAT_EQ(engine::Evaluate(ease, 1), 1);
        EXPECT_EQ(engine::ParseEase(name), ease);
    }
    // Parsing is case sensitive, and text that names no curve gives nullopt instead of falling
    // back to a default.
    EXPECT_EQ(engine::ParseEase("outquad"), std::nullopt);
    EXPECT_EQ(engine::ParseEase(""), std::nullopt);
}

TEST(Ease, KnownMidValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The polynomial entries can be checked by hand: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125,
    // InOutQuint at 0.75 is 1 - 16 * 0.25^5 = 0.984375, and InBounce at 0.5 mirrors OutBounce, 1 -
    // 0.765625 = 0.234375. InBack is negative at 0.5 because it first pulls back below its start.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InOutSine, 0.5f, 0.5f},        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},    {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
        // The sine, circle and back entries are rounded decimals, hence a tolerance and not an
        // exact comparison.
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    // Overshooting curves leave [0, 1] in between.
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // The mirror image of the OutElastic entry above: 1 - 1.25 = -0.25 at 0.9.
    EXPECT_LT(engine::Evaluate(Ease::InElastic, 0.9f), 0.0f);
}

TEST_F(Tweens, DefaultEaseIsOutQuadAndCompletionRunsOnce) {
    int completed = 0;
    engine::Tween t =
        engine::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f).OnComplete([&] {
            ++completed;
        });
    // Half the duration: OutQuad at 0.5 is 0.75, so the value is 7.5, where a linear tween would
    // give 5.
    Run(2);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(t.IsPlaying());
    // Two frames finish the tween and two more run past its end, so a second completion call would
    // show up in the counter.
    Run(4);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, LoopsRestartOrGoBackAndForthWithOneStepCallbackPerPass) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> values;  // after each frame
        int steps;
        bool completes;
    };
    // On the frame that ends a pass, Restart already shows the start of the next pass (0 on the
    // fourth frame), except after the last pass, which rests at 1. Yoyo shows the turning point
    // instead, and two passes bring it back to 0. The endless case runs ten frames, two and a half
    // passes, hence two step callbacks and no completion.
    const Case cases[] = {
        {LoopType::Restart, 2, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1, 1}, 2, true},
        {LoopType::Yoyo, 2, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}, 2, true},
        {LoopType::Yoyo, -1, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops);
        // A tween starts from what its getter returns, and the Restart case leaves 1 behind.
        value = 0;
        int steps = 0, completed = 0;
        engine::Tween t =
            Linear(1, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
                ++completed;
            });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Run(1);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completed, c.completes ? 1 : 0);
        EXPECT_EQ(t.IsActive(), !c.completes);
        // The endless tween would otherwise keep references to this iteration's counters; for the
        // finished ones the call has no effect.
        t.Kill();
    }
}

TEST_F(Tweens, RelativeMoveStartsFromWhereTheObjectIsWhenItsDelayEnds) {
    auto& gem = scene.CreateObject("gem");
    gem.SetPosition({1, 2, 0});
    // The delay takes two frames. The start is read when it ends, so the move runs from 5 to 8,
    // not from 2 to 5.
    engine::DoMoveY(gem, 3, 1).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    Run(1);
    gem.SetPosition({4, 5, 0});  // moved by someone else during the delay
    // One of these frames uses up the delay and two move the object: 5 + 3 * 0.5 = 6.5.
    Run(3);
    EXPECT_FLOAT_EQ(gem.position().y, 6.5f);
    gem.SetPosition({7, gem.position().y, 0});  // x belongs to others: the tween leaves it
    Run(3);
    EXPECT_EQ(gem.position(), (engine::Vec3{7, 8, 0}));
}

TEST_F(Tweens, RelativeYoyoColourComesBackToItsStart) {
    auto& box = scene.CreateObject("box");
    auto& sprite = box.AddComponent<engine::SpriteRenderer>();
    sprite.color = {0.5f, 0.5f, 0.5f, 1};
    // With SetRelative the colour is an offset per channel: red rises by 0.25, blue falls by 0.5,
    // and the zeros leave green and alpha as they are.
    engine::Tween pulse = engine::DoColor(sprite, engine::Color{0.25f, 0, -0.5f, 0}, 0.5f)
                              .SetRelative()
                              .SetEase(Ease::Linear)
                              .SetLoops(-1, LoopType::Yoyo);
    Run(2);
    // Two frames make one pass, so this is the far end of the yoyo; the next two frames lead back.
    EXPECT_EQ(sprite.color, (engine::Color{0.75f, 0.5f, 0, 1}));
    Run(2);
    EXPECT_EQ(sprite.color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    pulse.Kill();
}

TEST_F(Tweens, FadeYoyoOfFourPassesEndsWhereItStarted) {
    auto& barrier = scene.CreateObject("barrier");
    auto& sprite = barrier.AddComponent<engine::SpriteRenderer>();
    // Each pass lasts exactly one frame, so every sample falls on a turning point. An even number
    // of passes ends at the starting alpha, which is 1 here.
    engine::DoFade(sprite, 0, 0.25f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        Run(1);
        alphas.push_back(sprite.color.a);
    }
    EXPECT_EQ(alphas, (std::vector<float>{0, 1, 0, 1}));
}

TEST_F(Tweens, AnchoredMoveOfOneAxisKeepsTheOther) {
    auto& logo = scene.CreateObject("logo");
    auto& rect = logo.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({30, -200});
    engine::Tween t = engine::DoAnchorPosY(rect, 100, 1).SetEase(Ease::Linear).SetLink(logo);
    // Halfway from -200 to 100 is -50.
    Run(2);
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vec2{30, -50}));
    // Complete applies the end value at once, with no further frame.
    t.Complete();
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vec2{30, 100}));
}

TEST_F(Tweens, LoopingSequenceReplaysItsLeadingPauseAndRelativeMoves) {
    auto& crate = scene.CreateObject("crate");
    engine::Sequence bob = engine::MakeSequence();
    // The parts add up to 0.5 + 1 + 0.5 + 1 = 3 seconds, or twelve frames a pass. The two moves
    // cancel out, so the crate is back at its starting height when the next pass begins.
    bob.AppendInterval(0.5f)
        .Append(engine::DoMoveY(crate, 1, 1).SetRelative().SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(engine::DoMoveY(crate, -1, 1).SetRelative().SetEase(Ease::Linear));
    int passes = 0;
    bob.SetLoops(-1).SetLink(crate).OnStepComplete([&] { ++passes; });
    EXPECT_FLOAT_EQ(bob.Duration(), 3);

    std::vector<float> heights;
    // Eighteen frames are one and a half passes: the whole cycle, then its first six entries
    // again, with a single step callback.
    for (int i = 0; i < 18; ++i) {
        Run(1);
        heights.push_back(crate.position().y);
    }
    const std::vector<float> cycle = {0, 0, 0.25f, 0.5f, 0.75f, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0};
    std::vector<float> expected(cycle.begin(), cycle.end());
    expected.insert(expected.end(), cycle.begin(), cycle.begin() + 6);
    EXPECT_EQ(heights, expected);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(scene.System<engine::TweenRunner>().count(), 1);  // the moves inside belong to the sequence

    // The sequence is linked to the crate, so removing the crate ends it even though it loops for
    // ever, and the runner is left empty.
    engine::Destroy(crate);
    Run(2);
    EXPECT_FALSE(bob.IsActive());
    EXPECT_EQ(scene.System<engine::TweenRunner>().count(), 0);
}

TEST_F(Tweens, SequenceRunsCallbacksAndTweensAtTheirPlaces) {
    std::vector<std::string> log;
    engine::Sequence s = engine::MakeSequence();
    // Without the prepended pause, "start" falls at 0, "mid" at 0.5, the tween from 0.5 to 1 and
    // "end" at 1. Join starts its part together with the tween before it, so "joined" comes at
    // 0.75. PrependInterval then shifts everything by 0.25 although it is called last, which puts
    // "joined" on the fourth frame and "end" on the fifth.
    s.AppendCallback([&] { log.push_back("start"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("mid"); })
        .Append(Linear(1, 0.5f))
        .Join(engine::DelayedCall(0.25f, [&] { log.push_back("joined"); }))
        .AppendCallback([&] { log.push_back("end"); })
        .PrependInterval(0.25f)
        .OnComplete([&] { log.push_back("done"); });
    std::vector<std::string> frames;
    for (int i = 0; i < 6; ++i) {
        Run(1);
        char line[8];
        std::snprintf(line, sizeof line, "%.2f", value);
        std::string frame = line;
        for (const auto& entry : log)
            frame += " " + entry;
        frames.push_back(frame);
        // Emptied after each frame, so an entry shows up only in the frame that logged it.
        log.clear();
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"0.00 start", "0.00", "0.00 mid", "0.50 joined",
                                                "1.00 end done", "1.00"}));
}

TEST_F(Tweens, CompletingASequenceRunsWhatIsLeftOfIt) {
    std::vector<std::string> log;
    engine::Sequence s = engine::MakeSequence();
    s.Append(Linear(1, 1))
        .AppendCallback([&] { log.push_back("call"); })
        .Append(engine::DelayedCall(1, [&] { log.push_back("delayed"); }))
        .OnComplete([&] { log.push_back("done"); });
    Run(1);
    // Only a quarter of the first tween has run. Complete brings it to its end, then runs the
    // remaining callback and delayed call in order, and the sequence's own OnComplete last.
    s.Complete();
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"call", "delayed", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, ASecondTweenEndsOnTheSixtiethFrameOfASixtiethOfASecond) {
    bool completed = false;
    Linear(1, 1).OnComplete([&] { completed = true; });
    // 1/60 has no exact binary form, so sixty of them may add up to slightly less or more than 1.
    // The tween must still end on frame 60, neither one early nor one late.
    Run(59, 1.0f / 60);
    EXPECT_FALSE(completed);
    Run(1, 1.0f / 60);
    EXPECT_TRUE(completed);
}

TEST_F(Tweens, KillLeavesTheValueAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float value;
        int completions;
    };
    // Two frames bring the value to 5. A plain Kill leaves it there without a completion call,
    // while Kill(true) jumps to 10 and completes once.
    for (const Case c : {Case{false, 5, 0}, Case{true, 10, 1}}) {
        SCOPED_TRACE(c.complete);
        value = 0;
        int completed = 0;
        engine::Tween t = Linear(10, 1).OnComplete([&] { ++completed; });
        Run(2);
        t.Kill(c.complete);
        t.Kill(true);  // an ended tween ignores everything
        Run(4);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(completed, c.completions);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(Tweens, CallbacksMayStartAndKillTweensDuringTheStep) {
    float other = 0;
    engine::Tween victim =
        engine::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 2.0f).SetEase(Ease::Linear);
    engine::Tween follower;
    // The victim was started first and has already taken its step in this frame when the callback
    // kills it, so it stops at 10 * 0.25 / 2 = 1.25 and not at 0.
    Linear(1, 0.25f).OnComplete([&] {
        victim.Kill();
        follower = Linear(2, 0.5f);
        follower.Kill();  // made and ended at once: nothing may run it
        follower = Linear(0, 0.5f);
    });
    Run(1);
    EXPECT_FLOAT_EQ(value, 1);  // the follower starts on the next step
    EXPECT_FLOAT_EQ(other, 1.25f);
    Run(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(other, 1.25f);
    EXPECT_FALSE(victim.IsActive());
}

TEST_F(Tweens, TweenOfARemovedObjectEndsSilently) {
    // Linked to another object, and a shortcut on the removed object itself.
    for (bool shortcut : {false, true}) {
        SCOPED_TRACE(shortcut);
        value = 0;
        auto& number = scene.CreateObject("number");
        // A child of the number, so destroying the number takes the digit and its tween along.
        auto& digit = scene.CreateObject("digit", &number);
        int completed = 0;
        engine::Tween t = shortcut ? engine::DoLocalMoveY(digit, 1, 1) : Linear(1, 1).SetLink(number);
        t.OnComplete([&] { ++completed; });
        Run(1);
        engine::Destroy(number);
        Run(1);
        // Read after the frame of the removal: what counts is that the value stays put from then
        // on.
        float left = value;
        EXPECT_FALSE(t.IsActive());
        Run(4);
        EXPECT_EQ(value, left);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(scene.System<engine::TweenRunner>().count(), 0);
    }
}

TEST_F(Tweens, TimeScaleZeroStopsScaledTweensOnly) {
    float real = 0;
    bool called = false;
    engine::Tween scaled = Linear(1, 1);
    // SetUpdate(true) puts a tween on real time, so this one and the delayed call below go on
    // while the scale is 0.
    engine::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    engine::DelayedCall(0.5f, [&] { called = true; }).SetUpdate(true);
    engine::Time::SetTimeScale(0);
    Run(2);
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_TRUE(called);
    // The time scale is global, so it has to be restored for later tests as well as for the check
    // below.
    engine::Time::SetTimeScale(1);
    // The scaled tween did not lose its place or skip ahead: its first quarter second starts now.
    Run(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(Tweens, IntTweenRoundsToNearest) {
    struct Case {
        int from, to;
        std::vector<int> values;
    };
    // Truncation would give 2 and 7 in the first row where rounding gives 3 and 8.
    const Case cases[] = {
        {0, 10, {3, 5, 8, 10}},  // 2.5 and 7.5 round away from zero
        {0, -10, {-3, -5, -8, -10}},
        {40, 0, {30, 20, 10, 0}},
    };
    for (const Case& c : cases) {
        int shown = c.from;
        // The setter writes to a local of this iteration. Four frames finish the tween, so a case
        // needs at least four values, or the tween would outlive that local.
        engine::To([&] { return shown; }, [&](int v) { shown = v; }, c.to, 1).SetEase(Ease::Linear);
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Run(1);
            seen.push_back(shown);
        }
        EXPECT_EQ(seen, c.values);
    }
}

}  // namespace
