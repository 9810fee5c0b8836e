#include "FakeAudioOutput.hpp"
#include "tools/planning/NoiseEngine+Generator.hpp"
#include "tools/planning/NoiseEngine.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

std::uint32_t bitsOf(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

} // namespace

// The expected samples were computed independently, one single-precision rounding per operation,
// in exactly the order the filters are written.
TEST(NoiseGenerator, SeedOneGivesTheSameBitsOnEveryProcessor)
{
    struct Row {
        FocusSound kind;
        std::uint32_t samples[3];
    };
    const Row rows[] = {
        {FocusSound::white, {0x3838D293, 0x3C349AA6, 0xBE897B13}},
        {FocusSound::brown, {0x3710F579, 0x3B0E3496, 0xBD4EF149}},
        {FocusSound::pink, {0x37BF5C46, 0x3BBB6ED8, 0xBE0AE4AD}},
    };
    const std::uint32_t states[] = {270369, 67634689, 2647435461u};
    for (const Row& row : rows) {
        SCOPED_TRACE(FocusSounds::rawValue(row.kind).toStdString());
        NoiseEngine::Generator generator(row.kind, 1);
        for (int i = 0; i < 3; ++i) {
            const float sample = generator.nextSample();
            EXPECT_EQ(generator.seed, states[i]) << "state " << i;
            EXPECT_EQ(bitsOf(sample), row.samples[i]) << "sample " << i << " = " << sample;
        }
    }
}

TEST(NoiseGenerator, WhiteValueReadsTheStateAsSignedAndRoundsToNearest)
{
    struct Row {
        std::uint32_t state;
        float white;
    };
    const Row rows[] = {
        {270369, 270369 * 0x1p-31f},
        {0x7FFFFFFF, 1.0f},            // rounds up to 2^31
        {2147483584u, 1.0f},            // the smallest of the 64 that round to 1
        {2147483583u, 0.99999994f},     // the one below does not
        {0x80000000u, -1.0f},           // the top bit makes it negative
        {0xFFFFFFFFu, -0x1p-31f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        EXPECT_EQ(bitsOf(NoiseEngine::Generator::white(row.state)), bitsOf(row.white));
    }
}

TEST(NoiseGenerator, RenderPutsEachSampleOnEveryChannelAndZeroFramesWriteNothing)
{
    NoiseEngine::Generator rendered(FocusSound::pink, 99);
    NoiseEngine::Generator reference(FocusSound::pink, 99);

    float untouched[4] = {7, 7, 7, 7};
    rendered.render(untouched, 0, 2);
    EXPECT_EQ(rendered.seed, 99u);
    for (float value : untouched)
        EXPECT_EQ(value, 7);

    float frames[6];
    rendered.render(frames, 3, 2);
    for (int i = 0; i < 3; ++i) {
        const float expected = reference.nextSample();
        EXPECT_EQ(bitsOf(frames[2 * i]), bitsOf(expected));
        EXPECT_EQ(bitsOf(frames[2 * i + 1]), bitsOf(expected));
    }
}

TEST(NoiseGenerator, AMillionSamplesStayFiniteAndWithinFullScale)
{
    for (FocusSound kind : {FocusSound::white, FocusSound::brown, FocusSound::pink}) {
        SCOPED_TRACE(FocusSounds::rawValue(kind).toStdString());
        NoiseEngine::Generator generator(kind, 0xDEADBEEF);
        float loudest = 0;
        for (int i = 0; i < 1'000'000; ++i) {
            const float sample = generator.nextSample();
            ASSERT_TRUE(std::isfinite(sample));
            loudest = std::max(loudest, std::abs(sample));
        }
        EXPECT_LE(loudest, 1.0f);
        EXPECT_GT(loudest, 0.05f) << "not silent";
    }
}

namespace {
class NoiseEngineTest : public ::testing::Test {
protected:
    NoiseEngine make()
    {
        return NoiseEngine(output, [this] {
            ++seedsDrawn;
            return nextSeed;
        });
    }

    FakeAudioOutput output;
    std::uint32_t nextSeed = 1;
    int seedsDrawn = 0;
};
} // namespace

TEST_F(NoiseEngineTest, VolumeIsClampedToTheUnitRangeWithNaNAsSilence)
{
    struct Row {
        float asked, applied;
    };
    const Row rows[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                        {std::numeric_limits<float>::infinity(), 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asked);
        FakeAudioOutput fresh;
        NoiseEngine engine(fresh);
        engine.play(FocusSound::brown, row.asked);
        EXPECT_EQ(engine.volume(), row.applied);
        ASSERT_TRUE(fresh.volume);
        EXPECT_EQ(*fresh.volume, row.applied) << "the new stream starts at the clamped volume";
    }
}

TEST_F(NoiseEngineTest, TheSameSoundAgainKeepsItsGeneratorAndOnlyChangesTheVolume)
{
    NoiseEngine engine = make();
    engine.play(FocusSound::brown, 0.4f);
    const auto source = output.source;
    output.pull(10);

    engine.play(FocusSound::brown, 0.8f);
    EXPECT_EQ(output.starts, 1);
    EXPECT_EQ(output.source, source);
    EXPECT_EQ(output.volume, 0.8f);
    EXPECT_EQ(seedsDrawn, 1);
    EXPECT_EQ(engine.playing(), FocusSound::brown);

    // The generator went on from where it was: frame 11 of the seed-1 sequence.
    NoiseEngine::Generator reference(FocusSound::brown, 1);
    for (int i = 0; i < 10; ++i)
        reference.nextSample();
    EXPECT_EQ(bitsOf(output.pull(1)[0]), bitsOf(reference.nextSample()));
}

TEST_F(NoiseEngineTest, AnotherSoundStopsTheOldStreamAndStartsAFreshGenerator)
{
    NoiseEngine engine = make();
    engine.play(FocusSound::brown, 0.5f);
    nextSeed = 2;
    engine.play(FocusSound::pink, 0.5f);
    EXPECT_EQ(output.calls, (QStringList{"stop", "volume 0.5", "start 0.5", "stop", "volume 0.5", "start 0.5"}));
    EXPECT_EQ(engine.playing(), FocusSound::pink);
    EXPECT_EQ(seedsDrawn, 2);
    NoiseEngine::Generator reference(FocusSound::pink, 2);
    EXPECT_EQ(bitsOf(output.pull(1)[0]), bitsOf(reference.nextSample()));
}

TEST_F(NoiseEngineTest, OffStopsLikeStopAndTheVolumeStaysForTheNextStart)
{
    NoiseEngine engine = make();
    engine.play(FocusSound::white, 0.7f);
    engine.play(FocusSound::off, 0.2f);
    EXPECT_FALSE(output.playing());
    EXPECT_EQ(engine.playing(), FocusSound::off);
    EXPECT_EQ(output.calls.last(), "stop");
    EXPECT_EQ(engine.volume(), 0.7f) << "off does not touch the volume";

    engine.stop(); // already silent: harmless
    engine.setVolume(0.3f);
    engine.play(FocusSound::white, 0.3f);
    EXPECT_EQ(output.volume, 0.3f);
    // Starting again from silence draws a new generator.
    EXPECT_EQ(seedsDrawn, 2);
}

TEST_F(NoiseEngineTest, ZeroFramesDoNotAdvanceTheGenerator)
{
    NoiseEngine engine = make();
    engine.play(FocusSound::white, 1);
    ASSERT_TRUE(output.source);
    output.source->render(nullptr, 0);
    const std::vector<float> frames = output.pull(3);
    const std::uint32_t expected[] = {0x3838D293, 0x3C349AA6, 0xBE897B13};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bitsOf(frames[2 * i]), expected[i]);
        EXPECT_EQ(bitsOf(frames[2 * i + 1]), expected[i]);
    }
}

TEST_F(NoiseEngineTest, AFailedStartLeavesThePlayerSilentAndTheNextPlayTriesAgain)
{
    NoiseEngine engine = make();
    output.failNextStart = QStringLiteral("no audio output device");
    testing::internal::CaptureStdout();
    engine.play(FocusSound::brown, 0.4f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[!] focus sound failed: no audio output device\n");
    EXPECT_EQ(engine.playing(), FocusSound::off);

    engine.play(FocusSound::brown, 0.4f);
    EXPECT_EQ(output.starts, 2);
    EXPECT_TRUE(output.playing());
    EXPECT_EQ(engine.playing(), FocusSound::brown);
}

TEST(FocusSound, RawValuesLabelsAndStrictDecoding)
{
    EXPECT_EQ(FocusSounds::allCases(),
              (std::array{FocusSound::off, FocusSound::brown, FocusSound::pink, FocusSound::white}));
    const std::pair<FocusSound, const char*> labels[] = {{FocusSound::off, "Off"},
                                                         {FocusSound::brown, "Brown noise"},
                                                         {FocusSound::pink, "Pink noise"},
                                                         {FocusSound::white, "White noise"}};
    for (const auto& [sound, label] : labels) {
        EXPECT_EQ(FocusSounds::label(sound), QString::fromLatin1(label));
        const JSONCoding::Json json = JSONCoding::encode(sound);
        EXPECT_EQ(json, FocusSounds::rawValue(sound).toStdString());
        EXPECT_EQ(JSONCoding::decode<FocusSound>(json), sound);
    }
    for (const char* text : {"rain", "Brown", "", " off"})
        EXPECT_THROW(JSONCoding::decode<FocusSound>(JSONCoding::Json(text)), JSONCoding::DecodeError) << text;
    EXPECT_THROW(JSONCoding::decode<FocusSound>(JSONCoding::Json(1)), JSONCoding::DecodeError);
}
