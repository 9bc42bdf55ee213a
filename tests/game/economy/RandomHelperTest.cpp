// The weighted index draw and the weight changes after a station draw, with scripted random values.
#include <gtest/gtest.h>

#include <vector>

#include "Helpers/RandomHelper.h"
#include "engine/Random.h"
#include "engine/ScriptedRandom.h"

namespace {

// Hands out one fixed value and remembers the range it was asked for.
class RecordingRandom final : public engine::RandomSource {
public:
    explicit RecordingRandom(float value) : _value(value) {}
    float Value() override { return _value; }
    // Keeps the bounds for the assertions and returns the fixed value without checking that it
    // lies between them.
    float Range(float min, float max) override {
        Min = min;
        Max = max;
        return _value;
    }
    // The integer overload answers with the lower bound and leaves Min and Max as they are.
    int Range(int min, int) override { return min; }
    // Starts at -1 so that a draw that never happened cannot pass for a range beginning at zero.
    float Min = -1.0f;
    float Max = -1.0f;

private:
    float _value;
};

// Puts a scripted generator in place of the process-wide default, so a test decides every value
// drawn. TearDown clears the pointer because _random dies with the fixture and the default would
// otherwise point at a destroyed object.
class RandomHelperTest : public testing::Test {
protected:
    void SetUp() override { engine::Random::SetDefault(&_random); }
    void TearDown() override { engine::Random::SetDefault(nullptr); }
    engine::ScriptedRandom _random;
};

// One draw: the weights, the scripted value and the index expected from them.
struct IndexCase {
    std::vector<float> Weights;
    float Drawn;
    int Index;
};

// The value is compared with the running sums of the weights. For {1, 2, 3} these are 1, 3 and 6:
// 0.999 is below 1 and gives index 0, while 1.0 is not and goes on to index 1.
TEST_F(RandomHelperTest, DrawnValueFallsIntoTheWeightItIsStrictlyBelow) {
    const IndexCase cases[] = {
        {{1, 2, 3}, 0.0f, 0},    {{1, 2, 3}, 0.999f, 0}, {{1, 2, 3}, 1.0f, 1}, {{1, 2, 3}, 2.5f, 1},
        {{1, 2, 3}, 3.0f, 2},    {{1, 2, 3}, 5.99f, 2},  // the upper end is reached only by the last step
        {{1, 2, 3}, 6.0f, 2},    {{0, 1}, 0.0f, 1},      // a zero weight is never hit
        {{0.5f, 0}, 0.5f, 1},    {{4}, 4.0f, 0},         // nothing below: the last index
        {{0, 0, 0}, 0.0f, 2},
    };
    for (const IndexCase& c : cases) {
        _random.PushFloats({c.Drawn});
        EXPECT_EQ(RandomHelper::GetRandomIndex(c.Weights), c.Index) << "drawn " << c.Drawn;
    }
    // No draw went beyond the one value pushed for its case.
    EXPECT_EQ(_random.Underruns(), 0u);
}

// An empty list gives -1. Nothing was scripted, so zero underruns shows that no value was asked
// for.
TEST_F(RandomHelperTest, NoWeightsDrawNothing) {
    EXPECT_EQ(RandomHelper::GetRandomIndex({}), -1);
    EXPECT_EQ(_random.Underruns(), 0u);
}

// The upper bound must equal the weights added as floats in list order; a sum in double, or in
// another order, may round differently in the last bit.
TEST(RandomHelperRangeTest, DrawsBetweenZeroAndTheSingleFloatSumOfTheWeights) {
    RecordingRandom random(0.0f);
    engine::Random::SetDefault(&random);
    const std::vector<float> weights = {0.1f, 0.2f, 0.3f, 1.1f};
    RandomHelper::GetRandomIndex(weights);
    // This test has no fixture to clean up after it, so the default is cleared here before the
    // local generator goes out of scope.
    engine::Random::SetDefault(nullptr);
    float sum = 0.0f;
    for (const float w : weights) sum += w;
    EXPECT_EQ(random.Min, 0.0f);
    EXPECT_EQ(random.Max, sum);
}

// A drawn weight is halved and then held at 0.01 or more: 0.03 gives 0.015, but 0.015 would give
// 0.0075 and becomes 0.01. A weight not drawn gains 0.1, so a station at zero can come up again.
TEST(RandomHelperWeightTest, DrawHalvesOthersGrowAndNoneFallsBelowAHundredth) {
    struct Case {
        float Weight;
        bool IsDrawn;
        float After;
    };
    const Case cases[] = {
        {1.0f, true, 0.5f},   {1.0f, false, 1.1f},   {0.015f, true, 0.01f}, {0.02f, true, 0.01f},
        {0.03f, true, 0.015f}, {0.0f, false, 0.1f}, {0.0f, true, 0.01f},   {2.0f, false, 2.1f},
        {1.1f, false, 1.1f + 0.1f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RandomHelper::GetWeightAfterDraw(c.Weight, c.IsDrawn), c.After) << c.Weight << " " << c.IsDrawn;
}

}  // namespace

namespace {

// Both way points are null, so such a station suits code that works on Id and weight alone. The
// weight sits in the attached record, which must be set before the weight is read.
std::shared_ptr<RealStation> WeightedStation(const std::string& id, float weight) {
    auto station = std::make_shared<RealStation>(std::array<WayPointPtr, 2>{}, id, "loc", 0.0f);
    station->RealStationData = std::make_shared<RealStationData>(id, weight);
    return station;
}

// Candidates and registry are separate lists. The draw picks among a, b and c, where 1.5 lies
// between the running sums 1 and 2; the weight changes then go over the whole registry, so the
// station that was no candidate gains 0.1 too.
TEST_F(RandomHelperTest, StationDrawHalvesTheDrawnWeightAndRaisesTheOthersAcrossTheRegistry) {
    const auto a = WeightedStation("a", 1.0f);
    const auto b = WeightedStation("b", 1.0f);
    const auto c = WeightedStation("c", 1.0f);
    const auto locked = WeightedStation("locked", 0.3f);
    const std::vector<std::shared_ptr<RealStation>> registry = {a, b, c, locked};

    _random.PushFloats({1.5f});  // falls into b
    EXPECT_EQ(RandomHelper::GetPseudoRandomStation({a, b, c}, registry), b);
    EXPECT_EQ(a->WeightToDropInTask(), 1.1f);
    EXPECT_EQ(b->WeightToDropInTask(), 0.5f);
    EXPECT_EQ(c->WeightToDropInTask(), 1.1f);
    EXPECT_EQ(locked->WeightToDropInTask(), 0.3f + 0.1f);
    EXPECT_EQ(b->RealStationData->WeightToDropInTask, 0.5f);  // written through to the save record
}

// 2e38 + 2e38 is 4e38, above the largest float of about 3.4e38, so the sum is infinite and there
// is no range to draw from. The index draw answers -1, the station draw null, and the weights stay
// as they were.
TEST_F(RandomHelperTest, WeightsWhoseSumIsNoFloatDrawNothingAndChangeNothing) {
    EXPECT_EQ(RandomHelper::GetRandomIndex({2e38f, 2e38f}), -1);
    const auto a = WeightedStation("a", 3e38f);
    const auto b = WeightedStation("b", 3e38f);
    EXPECT_EQ(RandomHelper::GetPseudoRandomStation({a, b}, {a, b}), nullptr);
    EXPECT_EQ(a->WeightToDropInTask(), 3e38f);
    EXPECT_EQ(_random.Underruns(), 0u);
}

TEST_F(RandomHelperTest, AStationDrawnAgainAndAgainStopsAtAHundredth) {
    const auto low = WeightedStation("low", 0.015f);
    const auto high = WeightedStation("high", 0.0f);
    _random.PushFloats({0.0f});
    // Zero is strictly below 0.015, so low is drawn: its half, 0.0075, is lifted to 0.01, and high
    // goes from 0 to 0.1.
    EXPECT_EQ(RandomHelper::GetPseudoRandomStation({low, high}, {low, high}), low);
    EXPECT_EQ(low->WeightToDropInTask(), 0.01f);
    EXPECT_EQ(high->WeightToDropInTask(), 0.1f);
    // Another object with the same Id is the same station.
    const auto twin = WeightedStation("low", 9.0f);
    _random.PushFloats({0.0f});
    // The drawn station is found in the registry by Id. So low is treated as drawn, halved and
    // held at 0.01; matched by pointer it would have risen to 0.11.
    EXPECT_EQ(RandomHelper::GetPseudoRandomStation({twin}, {low, high}), twin);
    EXPECT_EQ(low->WeightToDropInTask(), 0.01f);
    EXPECT_EQ(twin->WeightToDropInTask(), 9.0f);  // not in the registry: untouched
}

}  // namespace
