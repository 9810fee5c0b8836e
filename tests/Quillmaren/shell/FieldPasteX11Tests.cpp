// Pasting into the program's text fields over the real clipboard and primary selection: the paste
// keys and the middle button never hold the main thread for the owner, and what lands is what the
// fields' own paste puts there.
#include "ChildProcess.hpp"
#include "platform/linux/X11Pasteboard.hpp"
#include "shell/FieldPaste.hpp"
#include "XClip.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// A window with a one-line field ("line") and a plain-text editor ("note"), over the real clipboard.
class FieldPasteX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        component.setData("import QtQuick\n"
                          "Window { width: 300; height: 160; visible: true\n"
                          "  TextInput { objectName: 'line'; width: 300; height: 20 }\n"
                          "  TextEdit { objectName: 'note'; y: 30; width: 300; height: 100;"
                          "    textFormat: TextEdit.PlainText } }\n",
                          QUrl(QStringLiteral("file:///tests/Fields.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QQuickItem* field(const char* name) const { return window->findChild<QQuickItem*>(QLatin1String(name)); }
    // Focuses `name`, holding `text` with [from, to) selected (the cursor at `to`).
    QQuickItem* focus(const char* name, const QString& text, int from, int to) const
    {
        QQuickItem* item = field(name);
        item->setProperty("text", text);
        item->forceActiveFocus();
        QMetaObject::invokeMethod(item, "select", Q_ARG(int, from), Q_ARG(int, to));
        return item;
    }
    void pressPaste() const { QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier); }
    // A click of the middle button `x` points into `name`'s first line.
    void middleClick(const char* name, qreal x) const
    {
        const QPointF at = field(name)->mapToScene(QPointF(x, 8));
        QTest::mouseClick(window.get(), Qt::MiddleButton, {}, at.toPoint());
    }

    QQmlEngine engine;
    QQmlComponent component{&engine};
    X11Pasteboard pasteboard;
    std::unique_ptr<QQuickWindow> window;
};

// A program slow to answer (a hung one, or one copying something huge) is asked while the panel
// goes on, at the paste keys and at the middle button: its owner answers only once the test tells
// it to, which the test can only do while its own main thread is free. The text lands once it
// answers, in the field still focused; a field left meanwhile is not written into.
TEST_F(FieldPasteX11, APasteFromAnOwnerAnsweringLateLeavesThePanelFree)
{
    FieldPaste paste(pasteboard);
    for (const bool middle : {false, true}) {
        for (const bool leftMeanwhile : {false, true}) {
            SCOPED_TRACE(middle ? "the middle button" : "the paste keys");
            SCOPED_TRACE(leftMeanwhile ? "the field left before the answer" : "the field still focused");
            QStringList offer{"offer"};
            if (middle)
                offer << QStringLiteral("--primary");
            offer << QStringLiteral("--hold") << QStringLiteral("TARGETS") << QStringLiteral("text/plain=late text");
            ChildProcess owner(QStringLiteral(QUILLMAREN_TEST_CLIENT), offer, {}, false);
            ASSERT_TRUE(owner.waitForLine("ready"));
            QQuickItem* line = focus("line", QStringLiteral("a "), 2, 2);
            if (middle)
                middleClick("line", 200);
            else
                pressPaste();
            ASSERT_TRUE(owner.waitForLine("holding TARGETS"));
            if (leftMeanwhile)
                focus("note", QString(), 0, 0);
            owner.write("answer\n");
            if (!leftMeanwhile) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return line->property("text").toString() == "a late text"; },
                                            ChildProcess::patience))
                    << line->property("text").toString().toStdString();
                continue;
            }
            ASSERT_TRUE(owner.waitForLineWhere([](const QByteArray& line) { return line.startsWith("asked"); }));
            QTest::qWait(200);
            EXPECT_EQ(line->property("text").toString(), "a ");
            EXPECT_EQ(field("note")->property("text").toString(), "");
        }
    }
}

// Another program's copy and one of this program's own land as the fields' own paste puts them:
// in place of the selection, the cursor after them, one undo away from the text before.
TEST_F(FieldPasteX11, WhatLandsIsWhatTheFieldsOwnPastePutsThere)
{
    const struct {
        const char* label;
        const char* field;
        QString text;
        int from, to;
        QString copied;
        bool ours;
        bool middle; // the selection, pasted by the middle button 20 points into the field
    } cases[] = {
        {"into an empty line", "line", "", 0, 0, "plain", false, false},
        {"over a selection", "line", "hello world", 6, 11, "there", false, false},
        {"lines into a line", "line", "ab", 1, 1, "two\nlines\r\nend", false, false},
        {"into a note", "note", "a note", 2, 2, "x\ny", false, false},
        {"over a note's selection", "note", "first\nsecond", 3, 9, "tab\there é 😀", false, false},
        {"our own copy", "line", "own: ", 5, 5, "ours", true, false},
        {"our own copy into a note", "note", "", 0, 0, "our\nnote", true, false},
        {"a selection into a line", "line", "abcdef", 0, 6, "selected", false, true},
        {"a selection into a note", "note", "abcdef\nmore", 8, 8, "sel\nected", false, true},
        {"our own selection", "line", "abcdef", 1, 1, "ours", true, true},
        {"our own selection into a note", "note", "abcdef", 0, 0, "our\nselection", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.ours && c.middle)
            QGuiApplication::clipboard()->setText(c.copied, QClipboard::Selection);
        else if (c.ours)
            pasteboard.write(PasteboardContent{c.copied, std::nullopt, {}});
        else
            ASSERT_TRUE(
                XClip::copy(c.middle ? QStringList{"-selection", "primary"} : QStringList(), c.copied.toUtf8()));
        const auto pasteThere = [&] {
            if (c.middle)
                middleClick(c.field, 20);
            else
                pressPaste();
        };

        // The field's own paste, with nobody slow on the other end.
        QQuickItem* item = focus(c.field, c.text, c.from, c.to);
        pasteThere();
        const QString ownText = item->property("text").toString();
        const int ownCursor = item->property("cursorPosition").toInt();
        ASSERT_NE(ownText, c.text) << "the field's own paste put nothing there";

        FieldPaste paste(pasteboard);
        focus(c.field, c.text, c.from, c.to);
        pasteThere();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return item->property("text").toString() != c.text; }, ChildProcess::patience));
        EXPECT_EQ(item->property("text").toString(), ownText);
        EXPECT_EQ(item->property("cursorPosition").toInt(), ownCursor);
        QMetaObject::invokeMethod(item, "undo");
        EXPECT_EQ(item->property("text").toString(), c.text);
    }
}

// A read-only field pastes nothing, by the keys or the middle button.
TEST_F(FieldPasteX11, AReadOnlyFieldPastesNothing)
{
    ASSERT_TRUE(XClip::copy({}, "copied"));
    ASSERT_TRUE(XClip::copy({"-selection", "primary"}, "selected"));
    FieldPaste paste(pasteboard);
    QQuickItem* line = focus("line", QStringLiteral("kept"), 0, 4);
    line->setProperty("readOnly", true);
    pressPaste();
    middleClick("line", 10);
    QTest::qWait(300);
    EXPECT_EQ(line->property("text").toString(), "kept");
}

} // namespace
