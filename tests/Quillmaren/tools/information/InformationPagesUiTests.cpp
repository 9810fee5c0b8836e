// The now-playing, system monitor and mirror pages over real services with fake platform
// facilities, in a window of their own.
#include "app/AppServices.hpp"
#include "InformationTesting.hpp"
#include "notch/NotchViewModel.hpp"
#include "TemporaryHome.hpp"
#include "shell/ToolSession.hpp"
#include "storage/UserDefaults.hpp"
#include "tools/information/CameraService.hpp"
#include "tools/information/ConverterModel.hpp"
#include "tools/information/CurrencyService.hpp"
#include "tools/information/MirrorTool.hpp"
#include "tools/information/NowPlayingService.hpp"
#include "tools/information/SystemService.hpp"
#include "tools/information/SystemTool.hpp"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

QString text(const PageWindow& window, const char* name)
{
    QQuickItem* item = window.item(name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

bool shown(const PageWindow& window, const char* name)
{
    QQuickItem* item = window.item(name);
    return item && item->isVisible();
}

class InformationPagesUi : public ::testing::Test {
protected:
    // The converter's page on `category`, active for keys, in a window that reaches far below the
    // page, as the panel's window does below the panel.
    std::unique_ptr<PageWindow> converterPage(const QString& category, ToolSession& session)
    {
        UserDefaults::standard().setValue(QStringLiteral("converterCategory"), category);
        auto window = std::make_unique<PageWindow>(
            QStringLiteral("tools/information/ConverterView.qml"),
            QVariantMap{{"currency", QVariant::fromValue(fixture.services()->currency())},
                        {"session", QVariant::fromValue(&session)}},
            QSize(608, 236));
        if (window->page()) {
            window->window().resize(608, 600);
            window->window().requestActivate();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window->window()));
        }
        return window;
    }

    TemporaryHome home;
    InformationPanel fixture;
};

} // namespace

TEST_F(InformationPagesUi, NowPlayingFollowsTheService)
{
    NowPlayingService& nowPlaying = *fixture.services()->nowPlaying();
    {
        PageWindow window(QStringLiteral("tools/information/NowPlayingView.qml"),
                          {{"nowPlaying", QVariant::fromValue(&nowPlaying)}});
        ASSERT_TRUE(window.page());
        EXPECT_TRUE(shown(window, "nowPlayingEmpty"));
        EXPECT_EQ(text(window, "emptyStateTitle"), "Nothing is playing");

        fixture.setTrack(QVariantMap{{"title", "<b>Not bold</b>"}, {"artist", "Band"}, {"isPlaying", true},
                                     {"duration", 200}});
        EXPECT_FALSE(shown(window, "nowPlayingEmpty"));
        EXPECT_TRUE(shown(window, "nowPlayingPlayer"));
        EXPECT_EQ(text(window, "trackTitle"), "<b>Not bold</b>");
        EXPECT_EQ(window.item("trackTitle")->property("textFormat").toInt(), Qt::PlainText);
        EXPECT_TRUE(shown(window, "trackArtist"));
        EXPECT_FALSE(shown(window, "trackAlbum"));
        EXPECT_TRUE(shown(window, "artworkPlaceholder"));
        EXPECT_EQ(text(window, "totalLabel"), "03:20");

        // A track kept from before the service gave up still shows; without one, the message does.
        fixture.giveUpNowPlaying();
        EXPECT_TRUE(shown(window, "nowPlayingPlayer"));
        nowPlaying.stop();
        EXPECT_EQ(text(window, "emptyStateTitle"), "Now Playing isn't available");
    }
}

TEST_F(InformationPagesUi, ACancelledScrubberDragLetsTheBarFollowTheTrackAgain)
{
    NowPlayingService& nowPlaying = *fixture.services()->nowPlaying();
    fixture.setTrack(QVariantMap{{"title", "Song"}, {"isPlaying", false}, {"duration", 200}, {"elapsed", 50}});
    PageWindow window(QStringLiteral("tools/information/NowPlayingView.qml"),
                      {{"nowPlaying", QVariant::fromValue(&nowPlaying)}});
    ASSERT_TRUE(window.page());
    auto* model = window.page()->property("model").value<QObject*>();
    QQuickItem* bar = window.item("progressArea");
    QQuickItem* fill = window.item("progressFill");
    ASSERT_TRUE(model && bar && fill);
    const double resting = fill->width();

    // The user drags the bar to three quarters...
    const QPoint start = bar->mapToScene(QPointF(bar->width() * 0.7, bar->height() / 2)).toPoint();
    QTest::mousePress(&window.window(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&window.window(), start + QPoint(int(bar->width() * 0.05), 0));
    ASSERT_TRUE(model->property("dragging").toBool());
    EXPECT_GT(fill->width(), resting);

    // ...when the player stops: the bar goes with the track, and the drag is cancelled.
    fixture.setTrack(QVariant());
    EXPECT_FALSE(model->property("dragging").toBool());
    QTest::mouseRelease(&window.window(), Qt::LeftButton, {}, start);

    // The next track shows its own place, and keeps following it.
    fixture.setTrack(QVariantMap{{"title", "Next"}, {"isPlaying", false}, {"duration", 200}, {"elapsed", 50}});
    EXPECT_DOUBLE_EQ(fill->width(), resting) << "the bar shows the track, not the dragged place";
    fixture.setTrack(QVariantMap{{"title", "Next"}, {"isPlaying", false}, {"duration", 200}, {"elapsed", 150}});
    EXPECT_NEAR(fill->width(), bar->width() * 0.75, 1);
}

TEST_F(InformationPagesUi, TheCurrencyMenuStaysInThePageAndScrollsToItsLastCurrencyByKeyboard)
{
    // Four times as many currencies as the page has room for.
    fixture.services()->currency()->setRates(everyCurrency(fixture.scheduler.now() - 3600, 40));
    ToolSession session;
    const std::unique_ptr<PageWindow> converter = converterPage(QStringLiteral("currency"), session);
    PageWindow& window = *converter;
    ASSERT_TRUE(window.page());
    ASSERT_TRUE(session.from());
    EXPECT_EQ(session.from()->symbol, QStringLiteral("USD"));

    QQuickItem* button = window.item("fromMenu");
    ASSERT_TRUE(button);
    auto* menu = button->findChild<QObject*>(QStringLiteral("unitMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(window.click("fromMenu"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 5000));

    // All of it within the page: cut to the page's height, scrolling the rest.
    auto* list = menu->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(list && list->parentItem());
    const QRectF page = window.page()->mapRectToScene(QRectF(0, 0, window.page()->width(), window.page()->height()));
    const QRectF shown = list->parentItem()->mapRectToScene(
        QRectF(0, 0, list->parentItem()->width(), list->parentItem()->height()));
    EXPECT_TRUE(page.contains(shown)) << "menu " << shown.y() << "+" << shown.height() << " in a page of " << page.height();
    const int count = menu->property("count").toInt();
    ASSERT_GT(count, 40);
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height());
    EXPECT_TRUE(list->property("interactive").toBool());

    // Down to the very last currency, which comes into view.
    for (int i = 0; i < count && menu->property("currentIndex").toInt() < count - 1; ++i)
        QTest::keyClick(&window.window(), Qt::Key_Down);
    ASSERT_EQ(menu->property("currentIndex").toInt(), count - 1);
    QQuickItem* last = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, last), Q_ARG(int, count - 1));
    ASSERT_TRUE(last);
    const auto inView = [&] {
        const QRectF at = last->mapRectToItem(list, QRectF(0, 0, last->width(), last->height()));
        return at.top() >= -0.5 && at.bottom() <= list->height() + 0.5;
    };
    EXPECT_TRUE(QTest::qWaitFor(inView, 5000)) << "the list follows the highlight down to the last entry";

    const auto code = QRegularExpression(QStringLiteral("\\((\\w+)\\)$")).match(last->property("text").toString());
    ASSERT_TRUE(code.hasMatch()) << last->property("text").toString().toStdString();
    QTest::keyClick(&window.window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 5000));
    ASSERT_TRUE(session.from());
    EXPECT_EQ(session.from()->symbol, code.captured(1));
}

// The two unit menus hold an entry for each of some 160 currencies, made while the menus are
// closed. Typing an amount, swapping or choosing a unit changes what the entries mark, never the
// entries themselves: only new rates, another category or another locale make them anew.
TEST_F(InformationPagesUi, TheUnitMenusKeepTheirEntriesWhileTheAmountAndThePairChange)
{
    fixture.services()->currency()->setRates(everyCurrency(fixture.scheduler.now() - 3600));
    ToolSession session;
    const std::unique_ptr<PageWindow> converter = converterPage(QStringLiteral("currency"), session);
    PageWindow& window = *converter;
    ASSERT_TRUE(window.page());
    QQuickItem* amount = window.item("amountField");
    QQuickItem* result = window.item("result");
    ASSERT_TRUE(amount && result);

    struct Menu {
        const char* button;
        QObject* menu = nullptr;
        QList<QPointer<QQuickItem>> entries;
        // The text of the one checked entry of the "All Currencies" section, or what is wrong.
        QString checked() const
        {
            QStringList marked;
            for (const QPointer<QQuickItem>& entry : entries) {
                if (entry && entry->objectName().startsWith(QLatin1String("unit_")) && entry->property("checked").toBool())
                    marked << entry->property("text").toString();
            }
            return marked.size() == 1 ? marked.first() : QStringLiteral("%1 marked").arg(marked.size());
        }
    };
    Menu menus[] = {{"fromMenu", nullptr, {}}, {"toMenu", nullptr, {}}};
    for (Menu& m : menus) {
        QQuickItem* button = window.item(m.button);
        ASSERT_TRUE(button);
        m.menu = button->findChild<QObject*>(QStringLiteral("unitMenu"));
        ASSERT_TRUE(m.menu);
        const int count = m.menu->property("count").toInt();
        ASSERT_GT(count, 150);
        for (int i = 0; i < count; ++i) {
            QQuickItem* entry = nullptr;
            QMetaObject::invokeMethod(m.menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
            m.entries << entry;
        }
    }

    // An entry of the "All Currencies" section of `m`, by its currency's code.
    const auto entryFor = [](const Menu& m, const char* code) -> QQuickItem* {
        for (const QPointer<QQuickItem>& entry : m.entries) {
            if (entry && entry->objectName() == QLatin1String("unit_currency.") + QLatin1String(code))
                return entry;
        }
        return nullptr;
    };
    // What a click on the entry does (the menu is closed): the check mark toggles, the entry triggers.
    const auto choose = [](QQuickItem* entry) {
        ASSERT_TRUE(entry);
        QMetaObject::invokeMethod(entry, "toggle");
        QMetaObject::invokeMethod(entry, "triggered");
    };
    const struct Case {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"typing an amount",
         [&] {
             amount->forceActiveFocus();
             amount->setProperty("cursorPosition", amount->property("length"));
             QTest::keyClick(&window.window(), Qt::Key_2);
             QTest::keyClick(&window.window(), Qt::Key_5);
         }},
        {"swapping the units", [&] { EXPECT_TRUE(window.click("swapButton")); }},
        {"choosing a source", [&] { choose(entryFor(menus[0], "JPY")); }},
        {"choosing a target", [&] { choose(entryFor(menus[1], "CHF")); }},
        {"choosing the chosen target again", [&] { choose(entryFor(menus[1], "CHF")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const QString before = session.input() + ConverterModel::unitLabel(*session.from()) +
                               ConverterModel::unitLabel(*session.to());
        c.make();
        QCoreApplication::processEvents();
        ASSERT_TRUE(session.from() && session.to());
        if (!QByteArray(c.change).endsWith("again")) {
            EXPECT_NE(session.input() + ConverterModel::unitLabel(*session.from()) + ConverterModel::unitLabel(*session.to()),
                      before)
                << "the change was not made";
        }
        for (const Menu& m : menus) {
            SCOPED_TRACE(m.button);
            EXPECT_EQ(m.menu->property("count").toInt(), m.entries.size());
            for (int i = 0; i < m.entries.size(); ++i) {
                QQuickItem* entry = nullptr;
                QMetaObject::invokeMethod(m.menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
                if (!m.entries[i] || entry != m.entries[i]) {
                    ADD_FAILURE() << "entry " << i << " was made anew";
                    break;
                }
            }
        }
        EXPECT_EQ(menus[0].checked(), ConverterModel::unitLabel(*session.from()));
        EXPECT_EQ(menus[1].checked(), ConverterModel::unitLabel(*session.to()));
    }
}

// 1e300 dollars, with rates a service stamped 1e300 seconds from now: the result, the strip's
// amounts and the attribution are far wider than the page. Each ends in an ellipsis within its
// place instead of running past the page's edges.
TEST_F(InformationPagesUi, AmountsAndDatesTooLongForThePageEndInAnEllipsis)
{
    fixture.services()->currency()->setRates(everyCurrency(fixture.scheduler.now() + 1e300, 12));
    ToolSession session;
    session.setInput(QStringLiteral("1e300"));
    const std::unique_ptr<PageWindow> converter = converterPage(QStringLiteral("currency"), session);
    PageWindow& window = *converter;
    ASSERT_TRUE(window.page());
    QQuickItem* result = window.item("result");
    QQuickItem* strip = window.item("unitStrip");
    ASSERT_TRUE(result && strip);
    EXPECT_GT(result->property("text").toString().size(), 300) << "the whole number stays the result's text";

    std::vector<std::pair<QString, QQuickItem*>> shown{{QStringLiteral("result"), window.item("resultElided")},
                                                       {QStringLiteral("attribution"), window.item("attribution")}};
    // The chips on show, and their amounts.
    QList<QQuickItem*> pending = strip->childItems();
    int chips = 0;
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item->isVisible())
            continue;
        if (item->objectName().startsWith(QLatin1String("stripChip_"))) {
            ++chips;
            EXPECT_LE(item->width(), strip->width()) << item->objectName().toStdString();
        }
        if (item->objectName() == QLatin1String("stripChipValue"))
            shown.emplace_back(item->parentItem()->parentItem()->objectName(), item);
        pending << item->childItems();
    }
    EXPECT_GT(chips, 0);
    const QRectF page = window.page()->mapRectToScene(QRectF(0, 0, window.page()->width(), window.page()->height()));
    for (const auto& [name, text] : shown) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->isVisible());
        EXPECT_TRUE(text->property("truncated").toBool()) << "no ellipsis";
        EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 0.5);
        const QRectF at = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        EXPECT_GE(at.left(), page.left() - 0.5);
        if (!name.startsWith(QLatin1String("stripChip_"))) { // the strip scrolls
            EXPECT_LE(at.right(), page.right() + 0.5);
        }
    }
}

// A unit chosen in the menu with the keyboard is chosen as by a click: the unit changes and the
// menu closes.
TEST_F(InformationPagesUi, AUnitChosenWithTheKeyboardClosesTheMenuAsAClickDoes)
{
    ToolSession session;
    const std::unique_ptr<PageWindow> converter = converterPage(QStringLiteral("length"), session);
    PageWindow& window = *converter;
    ASSERT_TRUE(window.page());
    QQuickItem* button = window.item("fromMenu");
    ASSERT_TRUE(button);
    auto* menu = button->findChild<QObject*>(QStringLiteral("unitMenu"));
    ASSERT_TRUE(menu);

    const struct Case {
        const char* name;
        Qt::Key key; // none: a click on the entry
    } cases[] = {
        {"a click", Qt::Key_unknown},
        {"Down, then Return", Qt::Key_Return},
        {"Down, then Enter", Qt::Key_Enter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session.from());
        const QString before = session.from()->symbol;
        ASSERT_TRUE(window.click("fromMenu"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 5000));
        // The entry below the chosen one.
        int chosen = -1;
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count && chosen < 0; ++i) {
            QQuickItem* entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
            if (entry && entry->property("checked").toBool())
                chosen = i;
        }
        ASSERT_GE(chosen, 0);
        const int next = (chosen + 1) % count;
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, next));
        ASSERT_TRUE(entry);
        const QString label = entry->property("text").toString();
        if (c.key == Qt::Key_unknown) {
            QTest::mouseClick(&window.window(), Qt::LeftButton, {},
                              entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
        } else {
            menu->setProperty("currentIndex", chosen);
            QTest::keyClick(&window.window(), Qt::Key_Down);
            ASSERT_EQ(menu->property("currentIndex").toInt(), next);
            QTest::keyClick(&window.window(), c.key);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 5000))
            << "the menu is still open";
        ASSERT_TRUE(session.from());
        EXPECT_NE(session.from()->symbol, before);
        EXPECT_EQ(button->property("label").toString(), label);
        if (menu->property("visible").toBool())
            QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 5000));
    }
}

TEST_F(InformationPagesUi, SystemSamplesWhileOnScreenAndShowsTheBatteryOnlyWhereThereIsOne)
{
    SystemService& system = *fixture.services()->system();
    fixture.platform.host.ticks = CPUTicks{0, 0, 0, 0};
    fixture.platform.host.memoryUsage = MemoryUsage{4'000'000'000, 16'000'000'000};
    fixture.platform.host.capacity = {100'000'000'000, 400'000'000'000};
    // The page's description starts and stops the sampler as the panel shows and hides the page.
    const PanelPage description = SystemTool::page(system);
    {
        PageWindow window(QStringLiteral("tools/information/SystemView.qml"), {{"system", QVariant::fromValue(&system)}},
                          {608, 186});
        ASSERT_TRUE(window.page());
        description.appeared();
        QCoreApplication::processEvents();
        EXPECT_TRUE(system.isSampling());
        EXPECT_EQ(text(window, "memoryValue"), "25%");
        EXPECT_EQ(text(window, "memoryDetail"), "4.0 GB of 16.0 GB");
        EXPECT_EQ(text(window, "diskDetail"), "300 GB free");
        EXPECT_EQ(window.item("batteryCard"), nullptr);

        fixture.platform.host.ticks = CPUTicks{424, 0, 576, 0};
        fixture.scheduler.advance(1);
        EXPECT_EQ(text(window, "cpuValue"), "42%");

        fixture.platform.power.reading = BatteryReading{0.76, true, true, 125};
        fixture.scheduler.advance(30);
        QCoreApplication::processEvents();
        ASSERT_NE(window.item("batteryCard"), nullptr);
        EXPECT_EQ(text(window, "batteryValue"), "76%");
        EXPECT_EQ(text(window, "batteryStatus"), "2:05 to full");
        description.disappeared();
    }
    EXPECT_FALSE(system.isSampling()) << "no page, no sampling";
}

TEST_F(InformationPagesUi, MirrorRunsTheCameraOnlyWhileOnScreen)
{
    FakeCamera& camera = fixture.platform.cameraDevice;
    camera.reportsAtOnce = true;
    CameraService& service = *fixture.services()->camera();
    // The page's description starts and stops the camera as the panel shows and hides the page.
    const PanelPage description = MirrorTool::page(service);
    {
        PageWindow window(QStringLiteral("tools/information/MirrorView.qml"),
                          {{"camera", QVariant::fromValue(&service)}, {"vm", QVariant::fromValue(fixture.vm())}},
                          {608, 210});
        ASSERT_TRUE(window.page());
        description.appeared();
        QCoreApplication::processEvents();
        EXPECT_EQ(camera.calls, (QStringList{"configure", "start"}));
        EXPECT_TRUE(service.isLive());
        EXPECT_TRUE(shown(window, "mirrorPreview"));
        EXPECT_EQ(window.item("mirrorPreview")->width(), 260);

        // Flip: the picture turns; expanding lets it fill the page.
        EXPECT_TRUE(window.click("flipButton"));
        EXPECT_FALSE(service.isMirrored());
        fixture.vm()->setExpanded(true);
        EXPECT_EQ(window.item("mirrorPreview")->width(), 608);
        description.disappeared();
    }
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start", "stop"}));
    EXPECT_FALSE(service.isLive());
}

TEST_F(InformationPagesUi, MirrorExplainsWhatKeepsThePictureAway)
{
    FakeCamera& camera = fixture.platform.cameraDevice;
    CameraService& service = *fixture.services()->camera();
    camera.present = false;
    service.refreshAccess();
    PageWindow window(QStringLiteral("tools/information/MirrorView.qml"),
                      {{"camera", QVariant::fromValue(&service)}, {"vm", QVariant::fromValue(fixture.vm())}});
    ASSERT_TRUE(window.page());
    EXPECT_FALSE(shown(window, "mirrorPreview"));
    EXPECT_EQ(text(window, "emptyStateTitle"), "No camera found");
    EXPECT_TRUE(camera.calls.isEmpty()) << "never started without a camera";

    // Denied: "Check Again" starts once access was granted meanwhile.
    camera.present = true;
    camera.permission = Camera::Authorization::denied;
    service.refreshAccess();
    EXPECT_EQ(text(window, "emptyStateTitle"), "Camera access is off");
    // The two actions side by side, the desktop's camera settings first.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* settings = window.item("mirrorAction_openSettings");
        QQuickItem* again = window.item("mirrorAction_checkAgain");
        return settings && again && settings->x() + settings->width() <= again->x();
    }, 5000));
    EXPECT_TRUE(window.click("mirrorAction_openSettings"));
    EXPECT_EQ(camera.calls, QStringList{"openSettings"});
    camera.calls.clear();
    camera.permission = Camera::Authorization::granted;
    EXPECT_TRUE(window.click("mirrorAction_checkAgain"));
    EXPECT_EQ(camera.calls, (QStringList{"configure", "start"}));
    EXPECT_TRUE(shown(window, "mirrorPreview"));
}
