#include "app/AppNotchServices.hpp"
#include "app/AppServices.hpp"
#include "FakePlatform.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchViewModel.hpp"
#include "notch/NotchWindowController.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "WarningLog.hpp"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// The real panel over the real services container (on the fake platform, so nothing reaches the
// desktop): every page it can show is built without a single warning. A binding to a service the
// container does not expose, a property a page does not declare, or a view that fails to load
// all show up here.
TEST(NotchPanelWarnings, EveryPageOfThePanelBuildsWithoutAWarning)
{
    TemporaryHome home;
    UserDefaults::resetStandard();
    WarningLog log;
    {
        ManualScheduler scheduler;
        FakePlatform platform;
        AppServices::Parts parts;
        parts.scheduler = &scheduler;
        parts.clock = &scheduler;
        AppServices services(platform, std::move(parts));
        QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        const QRect display = screen->geometry();
        NotchWindowController controller(screen, QRect(display.x(), display.y(), display.width(), 640), std::make_unique<AppNotchServices>(services),
                                         platform, scheduler);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
        scheduler.advance(NotchWindowController::bootDelay);
        NotchViewModel* vm = controller.vm();
        auto settle = [&] {
            controller.window()->grabWindow(); // builds and lays out what the last change asked for
            QCoreApplication::processEvents();
        };

        vm->notchOpen(NotchViewModel::OpenReason::hotkey);
        settle();
        for (Tool tool : Tool::allCases()) {
            SCOPED_TRACE(tool.rawValue().toStdString());
            services.tools()->setEnabled(tool, true);
            services.tools()->select(tool);
            settle();
        }
        using Content = NotchViewModel::ContentType;
        for (Content content : {Content::menu, Content::settings, Content::tools, Content::search, Content::normal}) {
            vm->setContentType(content);
            settle();
        }
        vm->setExpanded(true);
        vm->setPinned(true);
        settle();
        vm->notchClose();
        settle();
        controller.destroy();
    }
    PersistWriter::shared().flush();
    UserDefaults::resetStandard();
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join(QLatin1Char('\n')).toStdString();
}
