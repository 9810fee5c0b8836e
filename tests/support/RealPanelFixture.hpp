#pragma once

#include "FakeGlobalInput.hpp"
#include "FakeNotchServices.hpp"
#include "FakePanelWindowSystem.hpp"
#include "FakePointerState.hpp"
#include "ManualScheduler.hpp"
#include "notch/NotchWindowController.hpp"
#include "shell/EventMonitors.hpp"
#include "storage/PersistWriter.hpp"
#include "TemporaryHome.hpp"
#include "TestPanel.hpp"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The real panel window (controller, view model and pages) over stand-in services, for ui tests:
// a home of its own, virtual time, recorded input and pointer, the real services container on the
// fake platform and a recording window system. SetUp builds the panel over the top 640 rows of
// the primary screen (`frame`) and waits until it is exposed; TearDown takes it down and lets the
// pending writes land. A test that builds its panel itself overrides SetUp and uses `make()`.
class RealPanelFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        placeOnScreen();
        controller = make();
        ASSERT_TRUE(controller->window());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    }

    void TearDown() override
    {
        controller.reset();
        PersistWriter::shared().flush();
    }

    // Finds the primary screen and the panel's frame on it.
    void placeOnScreen()
    {
        screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        const QRect display = screen->geometry();
        frame = QRect(display.x(), display.y(), display.width(), std::min(display.height(), 640));
    }

    // A panel over the fixture's stand-ins, in `frame`.
    std::unique_ptr<NotchWindowController> make()
    {
        NotchEnvironment environment;
        environment.services = &services;
        environment.scheduler = &scheduler;
        environment.clock = &scheduler;
        environment.monitors = &monitors;
        environment.pointer = &pointer;
        environment.isEditingText = [] { return false; };
        return std::make_unique<NotchWindowController>(screen, frame, std::move(environment), windowSystem);
    }

    TemporaryHome home;
    ManualScheduler scheduler;
    FakeGlobalInput input;
    EventMonitors monitors{&input};
    FakePointerState pointer;
    TestServices container;
    FakeNotchServices services{container.services.get()};
    FakePanelWindowSystem windowSystem;
    QScreen* screen = nullptr;
    QRect frame;
    std::unique_ptr<NotchWindowController> controller;
};
