// The real program as a screen reader meets it, over its accessibility tree: the reader's Press,
// Toggle and Increase do what a click or a drag does.
#include "ProgramPanel.hpp"
#include "ProgramUnderTest.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "XTestDriver.hpp"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int readerPatience = ProgramPanel::patience; // ms; for a loaded machine, never a timing assertion

using Match = AccessibleTree::Match;

// Waits for the item and does its action, as a screen reader does on the user's command.
bool actOn(AccessibleTree& tree, const Match& match, const QString& action, const QString& what)
{
    const auto item = ProgramPanel::waitForItem(tree, match, what);
    if (!item)
        return false;
    const bool done = tree.act(*item, action);
    EXPECT_TRUE(done) << "the action \"" << action.toStdString() << "\" on " << what.toStdString();
    return done;
}

QJsonObject teleprompterSettings()
{
    return QJsonDocument::fromJson(
               TestFiles::read(App::supportDirectory() + QStringLiteral("/Teleprompter/settings.json")))
        .object();
}

} // namespace

TEST(ScreenReaderProgramX11, APressToggleOrStepDoesWhatTheClickOrDragDoes)
{
    XTestDriver driver;
    ASSERT_TRUE(driver.isAvailable());
    TemporaryHome home;
    ProgramPanel::prepareHome();
    driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 500);
    const QString autostart = home.configHome() + QStringLiteral("/autostart/org.quillmaren.Quillmaren.desktop");

    ProgramUnderTest program;
    ASSERT_TRUE(program.started());
    AccessibleTree& tree = program.tree();

    // In order: each action on the item named, and what the user then has.
    struct Step {
        QString target;
        QString role;
        QString action;
        std::function<bool()> done;
        const char* what;
    };
    const auto shows = [&](const QString& name) {
        return [&tree, name] { return tree.waitFor(AccessibleTree::named(name), readerPatience).has_value(); };
    };
    const auto holds = [](const std::function<bool()>& condition) {
        return [condition] { return QTest::qWaitFor(condition, readerPatience); };
    };
    const QString button = QStringLiteral("push button");
    const Step steps[] = {
        {"Keep open", button, "Press", shows("Unpin panel"), "the header's pin pins the panel"},
        {"Clipboard", button, "Press", shows("Search"), "a tab shows its tool's page"},
        {"More Tools", button, "Press", shows("Teleprompter"), "the tools grid"},
        {"Teleprompter", button, "Press", shows("Mirror"), "a tile of the grid shows its page"},
        {"Mirror", "check box", "Toggle", holds([] { return teleprompterSettings()["isMirrored"].toBool(); }),
         "the teleprompter's switch stores its setting"},
        {"Mirror", "check box", "Press", holds([] { return !teleprompterSettings()["isMirrored"].toBool(true); }),
         "and back"},
        {"Speed", "slider", "Increase", holds([] { return teleprompterSettings()["speed"].toDouble() > 40.5; }),
         "the speed slider steps up and stores the speed"},
        {"Menu", button, "Press", shows("Settings"), "the header's menu"},
        {"Settings", button, "Press", shows("Launch at Login"), "a tile of the menu"},
        {"Launch at Login", "check box", "Press", holds([&] { return QFile::exists(autostart); }),
         "the settings' switch writes the autostart entry"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The settings' switches are push buttons or check boxes to the bridge; either is theirs.
        const Match target = [&](const AccessibleItem& item) {
            return item.name == step.target
                && (item.role == step.role || (step.role == "check box" && item.role == "push button"));
        };
        ASSERT_TRUE(actOn(tree, target, step.action, step.target));
        EXPECT_TRUE(step.done()) << "on screen:\n" << tree.lastRead().toStdString();
    }
}
