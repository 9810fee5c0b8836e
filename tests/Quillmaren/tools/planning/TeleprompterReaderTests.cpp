#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/planning/TeleprompterReader.hpp"
#include "tools/planning/TeleprompterTool.hpp"

#include <gtest/gtest.h>

namespace {
class TeleprompterReaderTest : public ::testing::Test {
protected:
    TeleprompterReaderTest()
        : prompter(TeleprompterService::Setup{&scheduler, &scheduler, &writer}),
          reader(std::make_unique<TeleprompterReader>(&prompter, scheduler))
    {
        prompter.setScript(QStringLiteral("A script to read."));
        reader->startReading();
        reader->setReading(true);
    }

    void measure(double content, double viewport)
    {
        reader->setContentHeight(content);
        reader->setViewportHeight(viewport);
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    InlineWorkQueue writer;
    TeleprompterService prompter;
    std::unique_ptr<TeleprompterReader> reader;
};
} // namespace

TEST_F(TeleprompterReaderTest, ReadingStopsByItselfExactlyAtTheLimit)
{
    measure(1000, 200);
    EXPECT_EQ(reader->scrollLimit(), 950);
    const Date start = scheduler.now();
    reader->togglePlay();
    ASSERT_TRUE(prompter.isRunning());
    EXPECT_TRUE(reader->isWatching());

    // 950 points at 40 a second take 23.75 seconds; the stop comes within 0.15 seconds after.
    scheduler.advance(23.7);
    EXPECT_TRUE(prompter.isRunning());
    reader->refresh();
    EXPECT_NEAR(reader->shownOffset(), 948, 1e-4); // dates are seconds since 2001: microsecond steps
    while (prompter.isRunning() && scheduler.now() - start < 30)
        scheduler.advance(0.01);
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_LE(scheduler.now() - start, 23.75 + 0.15 + 1e-6);
    EXPECT_EQ(prompter.startOffset(), 950);
    EXPECT_EQ(reader->shownOffset(), 950);
    EXPECT_FALSE(reader->isWatching());
}

TEST_F(TeleprompterReaderTest, TheShownOffsetNeverPassesTheLimit)
{
    measure(1000, 200);
    prompter.setStartOffset(2000); // say, after a smaller text size
    reader->refresh();
    EXPECT_EQ(reader->shownOffset(), 950);
    // Play there stops again at once, resting at the limit.
    reader->togglePlay();
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_EQ(prompter.startOffset(), 950);

    // A text shorter than a quarter of the area: the limit is 0 and play stops at once.
    measure(40, 200);
    EXPECT_EQ(reader->scrollLimit(), 0);
    reader->togglePlay();
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_EQ(prompter.startOffset(), 0);
}

TEST_F(TeleprompterReaderTest, PlayWaitsForTheMeasurements)
{
    EXPECT_FALSE(reader->canPlay());
    reader->togglePlay();
    EXPECT_FALSE(prompter.isRunning());
    reader->setContentHeight(500);
    EXPECT_FALSE(reader->canPlay());
    reader->setViewportHeight(200);
    EXPECT_TRUE(reader->canPlay());
    reader->togglePlay();
    EXPECT_TRUE(prompter.isRunning());
    reader->togglePlay();
    EXPECT_FALSE(prompter.isRunning());
}

TEST_F(TeleprompterReaderTest, Actions)
{
    measure(1000, 200);
    // Back by three seconds' worth: from 50 at speed 40 to 0; from 500 within a limit of 300, 300.
    struct Back {
        double from;
        double content;
        double to;
    };
    const Back backs[] = {{50, 1000, 0}, {500, 350, 300}, {500, 1000, 380}};
    for (const Back& b : backs) {
        measure(b.content, 200);
        prompter.setStartOffset(b.from);
        reader->back();
        EXPECT_EQ(prompter.startOffset(), b.to) << b.from;
        EXPECT_FALSE(prompter.isRunning());
    }
    measure(1000, 200);

    // Back while running keeps running.
    prompter.setStartOffset(400);
    reader->togglePlay();
    reader->back();
    EXPECT_TRUE(prompter.isRunning());
    EXPECT_NEAR(prompter.currentOffset(), 280, 1e-4);

    // Start over: paused at the top, still reading; play then starts from the top.
    reader->startOver();
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_EQ(prompter.startOffset(), 0);
    EXPECT_FALSE(prompter.isEditing());
    EXPECT_EQ(reader->shownOffset(), 0);

    // Edit leaves the clock alone; the end watch stops with the reading view.
    reader->togglePlay();
    reader->edit();
    reader->setReading(false);
    EXPECT_TRUE(prompter.isEditing());
    EXPECT_TRUE(prompter.isRunning());
    EXPECT_FALSE(reader->isWatching());

    // Read after a run: paused at the top, reading.
    scheduler.advance(5);
    reader->startReading();
    EXPECT_FALSE(prompter.isEditing());
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_EQ(prompter.startOffset(), 0);
}

TEST_F(TeleprompterReaderTest, SpeedReadoutAndTextColumn)
{
    const std::pair<double, const char*> readouts[] = {{39.5, "40"}, {40.4, "40"}, {40.5, "41"}, {500, "500"},
                                                       {-3, "0"},    {1e20, "9999"}};
    for (const auto& [speed, shown] : readouts) {
        prompter.setSpeed(speed);
        EXPECT_EQ(reader->speedReadout(), QLatin1String(shown)) << speed;
    }
    EXPECT_EQ(TeleprompterReader::textColumnWidth(600), 300);
    EXPECT_EQ(TeleprompterReader::textColumnWidth(450), 200);
    EXPECT_TRUE(TeleprompterReader::isBlank(QStringLiteral("  \n")));
    EXPECT_FALSE(TeleprompterReader::isBlank(QStringLiteral(" a ")));

    // Read without what trails the last line, so that the end stops on it; each line an isolate
    // ("<" and ">" below) that reads in its own direction.
    const std::pair<const char*, const char*> scripts[] = {
        {"Hello", "<Hello>"}, {"Hello\n", "<Hello>"}, {"Hello\n\n\n \t\n", "<Hello>"},
        {"  Indented\n\nSecond\r\n", "<  Indented>\n\n<Second>"}, {"\n\n", ""}, {"", ""},
        {"\nFirst\r\nSecond", "\n<First>\r\n<Second>"},
        // Every other line break ends a line too, read as a line feed.
        {"\u05E9\u05DC\u05D5\u05DD.\u2028Hello.\u2029Next\rOld Mac\vtab\fform\u0085next",
         "<\u05E9\u05DC\u05D5\u05DD.>\n<Hello.>\n<Next>\n<Old Mac>\n<tab>\n<form>\n<next>"},
        {"a\r\rb", "<a>\n\n<b>"},
    };
    for (const auto& [script, read] : scripts)
        EXPECT_EQ(TeleprompterReader::readingText(QString::fromUtf8(script)),
                  QString::fromUtf8(read).replace(u'<', QChar(0x2068)).replace(u'>', QChar(0x2069)))
            << script;
}

TEST_F(TeleprompterReaderTest, GoingOffScreenPausesAndWritesThePendingScript)
{
    const PanelPage page = TeleprompterTool::page(prompter);
    measure(1000, 200);
    reader->togglePlay();
    prompter.setScript(QStringLiteral("edited, then the page went away"));
    scheduler.advance(3);
    EXPECT_EQ(writer.jobsQueued, 1); // the delayed write ran already

    prompter.setScript(QStringLiteral("edited again"));
    scheduler.advance(0.3);
    reader->setReading(false);
    EXPECT_FALSE(reader->isWatching()) << "off screen nothing watches for the end";
    page.disappeared();
    EXPECT_FALSE(prompter.isRunning());
    EXPECT_NEAR(prompter.startOffset(), 3.3 * 40, 1e-4);
    EXPECT_EQ(TestFiles::read(App::supportDirectory() + QStringLiteral("/Teleprompter/script.txt")), "edited again");
}
