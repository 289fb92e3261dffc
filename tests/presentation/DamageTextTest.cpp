// Damage numbers: which digits show, where they sit, how they rise and fade, and when they go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "presentation/DamageText.h"

namespace {

// A quarter second is exact in binary and the stops given to RunUntil are multiples of it, so
// frames land on the checked times without drift.
constexpr float kFrame = 0.25f;
constexpr float kDigitWidth = 8 / engine::Sprite::kPixelsPerUnit;  // 8 px wide digits
const engine::Vec3 kHitPoint{10, 5, 0};

struct DamageTextScene {
    engine::Scene scene;
    engine::SceneObject& field = scene.CreateObject("DamageTextField");
    engine::SceneObject& prototype = scene.CreateTemplate("DamageText");
    DamageText& settings = prototype.AddComponent<DamageText>();

    DamageTextScene() {
        // The list index is the digit's value, so the templates go in from 0 to 9; the frame
        // number repeats that value, which lets Shown read it back.
        for (int d = 0; d < 10; ++d) {
            auto& digit =
                scene.CreateTemplate("Digit" + std::to_string(d)).AddComponent<engine::SpriteRenderer>();
            digit.sprite.source = {0, 0, 8, 8};
            digit.sprite.frame = d;  // tells the digits apart
            settings.numImgList.emplace_back(digit);
        }
        settings.parents = &prototype;
        settings.up = 1;
        settings.upTime = 0.5f;
        settings.timeLag = 1;
        settings.fadeDelay = 1;
        settings.fadeTime = 0.5f;
        settings.destroyWaitTime = 0.5f;
        scene.FinishLoading();
    }

    DamageText& Hit(float damage, engine::Vec3 at = kHitPoint) {
        auto& number = *scene.Instantiate(prototype, at, 0, &field).GetComponent<DamageText>();
        number.PlayDamageTextAnimation(damage);
        return number;
    }
    void RunUntil(float seconds) {
        while (scene.clock().unscaledTime + 1e-4 < seconds)
            scene.Frame(kFrame);
    }
};

std::string Shown(const DamageText& number) {
    std::string digits;
    for (const auto& digit : number.numObjectList)
        digits += std::to_string(digit->GetComponent<engine::SpriteRenderer>()->sprite.frame);
    return digits;
}

float Height(const engine::Ref<engine::SceneObject>& digit) {
    return digit->position().y - kHitPoint.y;
}

TEST(DamageText, ShowsTheWholeDamageInARowCentredOnThreeDigits) {
    struct Case {
        float damage;
        std::string digits;
    };
    // The fraction is cut off, not rounded, zero still shows one digit, and a negative amount
    // shows none.
    for (const Case& c : std::vector<Case>{{0, "0"}, {7, "7"}, {12.9f, "12"}, {123, "123"}, {-5, ""}}) {
        SCOPED_TRACE(c.damage);
        DamageTextScene s;
        DamageText& number = s.Hit(c.damage);
        ASSERT_EQ(Shown(number), c.digits);
        for (std::size_t j = 0; j < number.numObjectList.size(); ++j) {
            const engine::SceneObject& digit = *number.numObjectList[j];
            EXPECT_TRUE(digit.IsDescendantOf(number.sceneObject()));
            // Places count from one width left of the hit point: j = 0, 1, 2 give -1, 0, +1
            // widths. A lone 7 therefore sits a full width to the left.
            EXPECT_NEAR(digit.position().x, kHitPoint.x + kDigitWidth * (static_cast<float>(j) - 1), 1e-4f);
            EXPECT_NEAR(digit.position().y, kHitPoint.y, 1e-4f);
            EXPECT_EQ(digit.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Forward");
        }
    }
}

TEST(DamageText, DigitsRiseFromTheRightOneAfterAnotherThenTheNumberGoesWithThem) {
    DamageTextScene s;
    DamageText& number = s.Hit(123);
    // Copied out because the list goes with the number; these Refs turn false once their objects
    // are destroyed, which the last checks rely on.
    const std::vector<engine::Ref<engine::SceneObject>> digits = number.numObjectList;
    const engine::Ref<engine::SceneObject> self = &number.sceneObject();

    s.RunUntil(1.5f);  // one lag: the units digit rises first
    EXPECT_GT(Height(digits[2]), 0);
    EXPECT_EQ(Height(digits[1]), 0);
    EXPECT_EQ(Height(digits[0]), 0);
    s.RunUntil(2.5f);
    EXPECT_GT(Height(digits[1]), 0);
    EXPECT_EQ(Height(digits[0]), 0);
    s.RunUntil(4.0f);  // every rise over, each by `up`
    for (const auto& digit : digits)
        EXPECT_NEAR(Height(digit), 1, 1e-4f);

    // 3 lags + rise + fade delay + fade + wait = 5.5 s.
    s.RunUntil(5.25f);
    // Stops here if the number went early, since the loop below reads through the digits.
    ASSERT_TRUE(self);
    for (const auto& digit : digits)
        EXPECT_EQ(digit->GetComponent<engine::SpriteRenderer>()->color.a, 0);
    s.RunUntil(5.75f);
    EXPECT_FALSE(self);
    for (const auto& digit : digits)
        EXPECT_FALSE(digit);
}

TEST(DamageText, FadeIsCalledAfterItsDelayInRealTimeWhateverTheTimeScale) {
    DamageTextScene s;
    s.scene.clock().timeScale = 0.5f;
    DamageText& number = s.Hit(7);
    const engine::SpriteRenderer& digit = *number.numObjectList[0]->GetComponent<engine::SpriteRenderer>();

    s.RunUntil(2.75f);  // the rise starts after 2 real seconds (one lag at half speed)
    EXPECT_EQ(digit.color.a, 1);
    // 3.75 real seconds are only 1.875 of game time, short of the 2 that the lag plus a scaled
    // delay would need, so a fade seen here must have counted its delay in real time.
    s.RunUntil(3.75f);  // a real second later the fade has begun; in game time it would wait on
    EXPECT_LT(digit.color.a, 1);
}

// The digits' boxes of two numbers, each grown by half the gaps that keep them apart.
bool Touch(const DamageText& a, const DamageText& b) {
    for (const auto& da : a.numObjectList) {
        const engine::RectF p = da->GetComponent<engine::SpriteRenderer>()->bounds();
        for (const auto& db : b.numObjectList) {
            const engine::RectF q = db->GetComponent<engine::SpriteRenderer>()->bounds();
            const bool side = p.x < q.x + q.w + kDigitWidth && q.x < p.x + p.w + kDigitWidth;
            const bool stack = p.y < q.y + q.h && q.y < p.y + p.h;
            if (side && stack) return true;
        }
    }
    return false;
}

// Several hits close together (the garlic's aura through a crowd) never merge into one longer
// number: a number that would touch one still rising beside it starts above that one's path.
TEST(DamageText, NumbersThatWouldTouchStackAboveOneAnotherAndOthersStayWhereTheyWereMade) {
    struct Case {
        const char* what;
        engine::Vec3 second;  // where the second hit lands
        float after;          // seconds after the first
        bool lifted;
    };
    const Case cases[] = {
        {"the same point at once", kHitPoint, 0, true},
        {"two digits to the right while the first rises", kHitPoint + engine::Vec3{2 * kDigitWidth, 0, 0}, 1.5f,
         true},
        {"a little below", kHitPoint - engine::Vec3{0, 2, 0}, 0.25f, true},
        {"well to the side", kHitPoint + engine::Vec3{8 * kDigitWidth, 0, 0}, 0, false},
        {"after the first has gone", kHitPoint, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamageTextScene s;
        engine::Ref<DamageText> first = &s.Hit(40);
        s.RunUntil(c.after);
        DamageText& second = s.Hit(40, c.second);
        EXPECT_EQ(second.numObjectList.front()->position().y > c.second.y + 1e-3f, c.lifted);
        for (int frame = 0; frame < 40 && first; ++frame) {
            EXPECT_FALSE(Touch(*first, second)) << "frame " << frame;
            s.scene.Frame(kFrame);
        }
    }
}

// A number clears every number in its way, however they stand; past five stacked in one place a
// new one is not shown at all.
TEST(DamageText, ANumberClearsEveryNumberInItsWayAndNoTowerGrowsPastSix) {
    DamageTextScene s;
    std::vector<engine::Ref<DamageText>> made;
    made.emplace_back(&s.Hit(40));
    made.emplace_back(&s.Hit(540));
    made.emplace_back(&s.Hit(5, kHitPoint + engine::Vec3{kDigitWidth, 0, 0}));
    for (int i = 0; i < 4; ++i)
        made.emplace_back(&s.Hit(12));
    s.scene.Frame(kFrame);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(static_cast<bool>(made[i]), i < 6) << i;
        for (std::size_t j = 0; j < i && made[i]; ++j)
            EXPECT_FALSE(Touch(*made[i], *made[j])) << i << " and " << j;
    }
    EXPECT_GT(made[2]->numObjectList.front()->position().y, made[1]->numObjectList.front()->position().y);
}

}  // namespace
