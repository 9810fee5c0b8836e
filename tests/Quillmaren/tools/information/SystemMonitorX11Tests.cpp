// The system page of the real program shows this machine's figures as they change: the CPU and
// memory figures read off the screen move while busy processes and a large allocation run beside it.
#include "ChildProcess.hpp"
#include "ProgramUnderTest.hpp"
#include "ScreenPictures.hpp"
#include "ScreenText.hpp"
#include "TemporaryHome.hpp"

#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

namespace {

// The percentages read on the page, in reading order (the CPU tile comes first).
QStringList percentages(const QString& text)
{
    QStringList found;
    static const QRegularExpression percent(QStringLiteral("(\\d{1,3})\\s?%"));
    for (auto match = percent.globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

} // namespace

TEST(SystemMonitorX11, TheCpuAndMemoryFiguresChangeUnderLoad)
{
    TemporaryHome home;
    ASSERT_TRUE(ProgramUnderTest::prepareProfile(QStringLiteral("system")));
    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    const QRect area = ScreenText::panelArea();

    const auto showsFigures = [](const QString& text) {
        return text.contains(QStringLiteral("CPU")) && text.contains(QStringLiteral("Memory"))
            && percentages(text).size() >= 2;
    };
    const QString first = ScreenText::waitFor(area, showsFigures, ChildProcess::patience);
    ASSERT_TRUE(showsFigures(first)) << first.toStdString();
    ScreenPictures::keepAsIs(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("system-before"));

    // Two gigabytes written by this test, and every processor kept busy with what no other process
    // wants (niced: the program and the test still get their turns), until both figures have
    // moved. A machine that other work already keeps at 100% cannot show the CPU figure rise.
    std::vector<char> held(std::size_t(2) << 30, 'x');
    std::vector<std::unique_ptr<ChildProcess>> busy;
    for (int i = 0; i < QThread::idealThreadCount(); ++i) {
        busy.push_back(std::make_unique<ChildProcess>(QStringLiteral("nice"),
                                                      QStringList{"-n", "19", "sh", "-c", "while :; do :; done"}));
    }
    const QString cpuBefore = percentages(first).value(0);
    const QString memoryBefore = percentages(first).value(1);
    const bool saturated = cpuBefore == QLatin1String("100");
    const QString second = ScreenText::waitFor(
        area,
        [&](const QString& text) {
            return showsFigures(text) && (saturated || percentages(text).value(0) != cpuBefore)
                && percentages(text).value(1) != memoryBefore;
        },
        2 * ChildProcess::patience);
    ScreenPictures::keepAsIs(QStringLiteral(QUILLMAREN_SCREENSHOTS), QStringLiteral("system-under-load"));
    busy.clear();
    std::vector<char>().swap(held);
    ASSERT_TRUE(showsFigures(second)) << second.toStdString();
    std::cout << "[ shown ] CPU " << cpuBefore.toStdString() << "% then " << percentages(second).value(0).toStdString()
              << "%, memory " << memoryBefore.toStdString() << "% then " << percentages(second).value(1).toStdString()
              << "% under load\n";
    EXPECT_NE(percentages(second).value(1), memoryBefore) << first.toStdString() << "\n---\n" << second.toStdString();
    if (saturated && percentages(second).value(0) == cpuBefore) {
        GTEST_SKIP() << "other work keeps every processor of this machine busy: the CPU figure stays at 100% (the "
                        "memory figure moved from " << memoryBefore.toStdString() << "% to "
                     << percentages(second).value(1).toStdString() << "%)";
    }
    EXPECT_NE(percentages(second).value(0), cpuBefore) << first.toStdString() << "\n---\n" << second.toStdString();
    EXPECT_TRUE(program.quit());
}
