// The real program as a screen reader meets it, over its accessibility tree: what shows is what is
// read (the panel under the first-run flow is not), the bars and the onboarding faces hold their
// texts, the chosen tiles and swatch say so, every control of the pages has a name, and the
// reader's Press, Toggle and Increase do what a click or a drag does.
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

#include <memory>

#include <algorithm>
#include <functional>

namespace {

constexpr int readerPatience = ProgramPanel::patience; // ms; for a loaded machine, never a timing assertion
constexpr std::uint32_t returnKey = 0xff0d;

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

bool press(AccessibleTree& tree, const QString& name, const QString& role = QStringLiteral("push button"))
{
    return actOn(tree, AccessibleTree::named(name, role), QStringLiteral("Press"), QLatin1Char('"') + name + u'"');
}

bool onScreen(const AccessibleTree::Items& items, const Match& match)
{
    return std::any_of(items.begin(), items.end(), match);
}

// The index of the first item on screen that `match` describes, -1 for none.
int indexOf(const AccessibleTree::Items& items, const Match& match)
{
    const auto at = std::find_if(items.begin(), items.end(), match);
    return at == items.end() ? -1 : int(at - items.begin());
}

Match with(const Match& match, AccessibleItem::State state)
{
    return [match, state](const AccessibleItem& item) { return match(item) && item.has(state); };
}

QJsonObject teleprompterSettings()
{
    return QJsonDocument::fromJson(
               TestFiles::read(App::supportDirectory() + QStringLiteral("/Teleprompter/settings.json")))
        .object();
}

} // namespace

// The real program, read as a screen reader reads it. The pointer waits away from the notch.
class ScreenReaderProgramX11 : public ::testing::Test {
protected:
    // Starts the program on a first run (`firstRun`), or with the first run behind it and the panel
    // opening on `tool` (the default one when empty); its tree, or nothing when it cannot be read.
    AccessibleTree* start(bool firstRun, const QString& tool = {})
    {
        if (!driver.isAvailable())
            return nullptr;
        if (!firstRun)
            ProgramPanel::prepareHome(tool);
        driver.moveTo(ProgramPanel::topCentre().x(), ProgramPanel::topCentre().y() + 500);
        program = std::make_unique<ProgramUnderTest>();
        return program->started() ? &program->tree() : nullptr;
    }

    XTestDriver driver;
    TemporaryHome home;
    std::unique_ptr<ProgramUnderTest> program;
};

TEST_F(ScreenReaderProgramX11, TheFirstRunFlowIsReadAloneAndWhole)
{
    // A fresh home: the first run.
    AccessibleTree* reader = start(true);
    ASSERT_TRUE(reader);
    AccessibleTree& tree = *reader;
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Make the notch yours")),
                                          QStringLiteral("the first step's title")));
    // Read once the favourites are seeded (the counter tells).
    ASSERT_TRUE(tree.waitUntil(
        [](const AccessibleTree::Items& items) {
            return onScreen(items, AccessibleTree::nameContains(QStringLiteral("of 5 selected")));
        },
        readerPatience))
        << "the favourites' counter in the tree; on screen:\n" << tree.lastRead().toStdString();
    AccessibleTree::Items items = tree.read();

    // The header and the page under the flow are hidden from the reader as from the eye.
    for (const QString& beneath : {QStringLiteral("Menu"), QStringLiteral("Keep open"), QStringLiteral("More Tools")})
        EXPECT_FALSE(onScreen(items, AccessibleTree::named(beneath))) << beneath.toStdString()
                                                                      << " under the flow; on screen:\n"
                                                                      << tree.lastRead().toStdString();

    // The face holds its texts.
    const int face = indexOf(items, AccessibleTree::named(QStringLiteral("Getting started")));
    ASSERT_GE(face, 0) << tree.lastRead().toStdString();
    for (const Match& text : {AccessibleTree::named(QStringLiteral("1 of 2"), QStringLiteral("label")),
                              AccessibleTree::nameContains(QStringLiteral("Choose up to five tools"), QStringLiteral("label")),
                              AccessibleTree::nameContains(QStringLiteral("of 5 selected"), QStringLiteral("label"))})
        EXPECT_EQ(AccessibleTree::below(items, face, text).size(), 1) << tree.lastRead().toStdString();

    // Chosen tiles are selected, the others not; a Press chooses one as a click does.
    const auto tile = [](const QString& title) { return AccessibleTree::named(title, QStringLiteral("push button")); };
    EXPECT_TRUE(onScreen(items, with(tile(QStringLiteral("Clipboard")), AccessibleItem::selected)))
        << tree.lastRead().toStdString();
    EXPECT_TRUE(onScreen(items, tile(QStringLiteral("Emoji"))));
    EXPECT_FALSE(onScreen(items, with(tile(QStringLiteral("Emoji")), AccessibleItem::selected)));
    ASSERT_TRUE(press(tree, QStringLiteral("Emoji")));
    EXPECT_TRUE(ProgramPanel::waitForItem(tree, with(tile(QStringLiteral("Emoji")), AccessibleItem::selected),
                                          QStringLiteral("the Emoji tile chosen by a Press")));

    // The second step, by a Press on "Continue": its tips are read in the face.
    ASSERT_TRUE(press(tree, QStringLiteral("Continue")));
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Getting around")),
                                          QStringLiteral("the second step's title")));
    items = tree.read();
    const int secondFace = indexOf(items, AccessibleTree::named(QStringLiteral("Getting started")));
    ASSERT_GE(secondFace, 0);
    for (const QString& tip : {QStringLiteral("Find a tool"), QStringLiteral("Keep it open"), QStringLiteral("Make room")})
        EXPECT_EQ(AccessibleTree::below(items, secondFace, AccessibleTree::named(tip, QStringLiteral("label"))).size(), 1)
            << tip.toStdString() << "; on screen:\n" << tree.lastRead().toStdString();
    EXPECT_EQ(AccessibleTree::below(items, secondFace, AccessibleTree::named(QStringLiteral("2 of 2"))).size(), 1);
}

TEST_F(ScreenReaderProgramX11, TheBarsTheQuestionAndTheQuickGuideHoldTheirTexts)
{
    AccessibleTree* reader = start(false, QStringLiteral("todos"));
    ASSERT_TRUE(reader);
    AccessibleTree& tree = *reader;

    // Each bar is one element holding its text and its button.
    const auto barHolds = [&](const Match& text, const QString& button) {
        const auto found = ProgramPanel::waitForItem(tree, text, QStringLiteral("the bar's text"));
        if (!found)
            return false;
        const AccessibleTree::Items items = tree.read();
        const int at = indexOf(items, text);
        if (at < 0 || items[at].parent < 0)
            return false;
        const AccessibleItem& bar = items[items[at].parent];
        EXPECT_EQ(bar.role, QStringLiteral("panel")) << tree.lastRead().toStdString();
        return AccessibleTree::below(items, items[at].parent, AccessibleTree::named(button)).size() == 1;
    };
    // The tip that pinning brings.
    ASSERT_TRUE(press(tree, QStringLiteral("Keep open")));
    EXPECT_TRUE(barHolds(AccessibleTree::nameContains(QStringLiteral("stays open"), QStringLiteral("label")),
                         QStringLiteral("Dismiss this tip")))
        << tree.lastRead().toStdString();
    ASSERT_TRUE(press(tree, QStringLiteral("Dismiss this tip")));

    // The notice of a focus session started from a task.
    ASSERT_TRUE(ProgramPanel::clickItem(driver, tree, AccessibleTree::named(QStringLiteral("Add a task")),
                                        QStringLiteral("the add field")));
    ProgramPanel::type(driver, QStringLiteral("write report"));
    driver.tap({returnKey});
    ASSERT_TRUE(press(tree, QStringLiteral("Focus on this task")));
    EXPECT_TRUE(barHolds(AccessibleTree::named(QStringLiteral("Focus started for write report"), QStringLiteral("label")),
                         QStringLiteral("Dismiss confirmation")))
        << tree.lastRead().toStdString();
    ASSERT_TRUE(press(tree, QStringLiteral("Dismiss confirmation")));

    // Asked for another while that session runs: the question and its text are in the dialog.
    ASSERT_TRUE(press(tree, QStringLiteral("To-Dos")));
    ASSERT_TRUE(press(tree, QStringLiteral("Focus on this task")));
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Start New Session")),
                                          QStringLiteral("the question")));
    {
        const AccessibleTree::Items asked = tree.read();
        const int at = indexOf(asked, [](const AccessibleItem& item) { return item.role == QStringLiteral("dialog"); });
        ASSERT_GE(at, 0) << tree.lastRead().toStdString();
        for (const QString& text : {QStringLiteral("Start a new focus session?"),
                                    QStringLiteral("This replaces your current timer with a focus session for this task.")})
            EXPECT_EQ(AccessibleTree::below(asked, at, AccessibleTree::named(text, QStringLiteral("label"))).size(), 1)
                << text.toStdString() << "; on screen:\n" << tree.lastRead().toStdString();
    }
    ASSERT_TRUE(press(tree, QStringLiteral("Cancel")));

    // The quick guide, from the settings: its texts in it, the panel under it hidden.
    ASSERT_TRUE(press(tree, QStringLiteral("Menu")));
    ASSERT_TRUE(press(tree, QStringLiteral("Settings")));
    ASSERT_TRUE(press(tree, QStringLiteral("Quick Guide")));
    ASSERT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Done")), QStringLiteral("the guide")));
    const AccessibleTree::Items items = tree.read();
    const int guide = indexOf(items, AccessibleTree::named(QStringLiteral("Quick Guide"), QStringLiteral("panel")));
    ASSERT_GE(guide, 0) << tree.lastRead().toStdString();
    for (const QString& text : {QStringLiteral("Find a tool"), QStringLiteral("Keep it open"), QStringLiteral("Make room"),
                                QStringLiteral("Customize your tools in Settings → Tools.")})
        EXPECT_EQ(AccessibleTree::below(items, guide, AccessibleTree::named(text, QStringLiteral("label"))).size(), 1)
            << text.toStdString() << "; on screen:\n" << tree.lastRead().toStdString();
    EXPECT_FALSE(onScreen(items, AccessibleTree::named(QStringLiteral("Menu")))) << tree.lastRead().toStdString();
    EXPECT_FALSE(onScreen(items, AccessibleTree::named(QStringLiteral("Launch at Login"))));
    ASSERT_TRUE(press(tree, QStringLiteral("Done")));
    EXPECT_TRUE(ProgramPanel::waitForItem(tree, AccessibleTree::named(QStringLiteral("Menu")),
                                          QStringLiteral("the header back after the guide")));
}

TEST_F(ScreenReaderProgramX11, APressToggleOrStepDoesWhatTheClickOrDragDoes)
{
    const QString autostart = home.configHome() + QStringLiteral("/autostart/org.quillmaren.Quillmaren.desktop");
    AccessibleTree* reader = start(false);
    ASSERT_TRUE(reader);
    AccessibleTree& tree = *reader;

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

TEST_F(ScreenReaderProgramX11, EveryControlOfThePagesHasAName)
{
    AccessibleTree* reader = start(false, QStringLiteral("shelf"));
    ASSERT_TRUE(reader);
    AccessibleTree& tree = *reader;

    struct Named {
        QString name;
        QString role;
    };
    struct Page {
        QString tool; // its tile in the tools grid; empty: the page the panel opened on
        QString opens; // a button of the page that brings up the part read; empty: none
        QList<Named> controls;
    };
    const QString button = QStringLiteral("push button");
    const QString field = QStringLiteral("text");
    const Page pages[] = {
        {{}, {}, {{"Nearby Devices", button}}},
        {"Converter", {}, {{"Swap", button}}},
        {"Emoji", {}, {{"Flags", button}}},
        {"Teleprompter", {}, {{"Read", button}, {"Speed", "slider"}, {"Size", "slider"}, {"Paste or type your script.", field}}},
        {"Quick Note", {}, {{"Jot something down. It saves as you type.", field}}},
        {"Shortcuts", {}, {{"Search shortcuts", field}}},
        {"To-Dos", {}, {{"Add a task", field}}},
        {"Weather", {}, {{"Use My Location", button}}},
        {"Clipboard", "Snippets", {{"New Snippet", button}}},
    };
    const QStringList controlRoles{"push button", "check box", "radio button", "toggle button", "slider", "text", "combo box"};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.tool.toStdString());
        if (!page.tool.isEmpty()) {
            ASSERT_TRUE(press(tree, QStringLiteral("More Tools")));
            ASSERT_TRUE(press(tree, page.tool));
        }
        if (!page.opens.isEmpty()) {
            ASSERT_TRUE(press(tree, page.opens));
        }
        for (const Named& control : page.controls) {
            const auto found = ProgramPanel::waitForItem(tree, AccessibleTree::named(control.name, control.role),
                                                         control.name);
            // A field a reader can type into says so.
            if (found && control.role == field) {
                EXPECT_TRUE(found->has(AccessibleItem::editable)) << found->describe().toStdString();
            }
        }
        for (const AccessibleItem& item : tree.read()) {
            if (controlRoles.contains(item.role)) {
                EXPECT_FALSE(item.name.isEmpty()) << "a control without a name: " << item.describe().toStdString()
                                                  << "\non screen:\n" << tree.lastRead().toStdString();
            }
        }
    }
}
