#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVariant>

// Stands in for the panel's view model where a test (or the gallery) needs the properties and
// operations the panel's views use, without its event handling. Every call is logged in `calls`.
// Status and content type take the view model's values (closed 0, opened 1, popping 2; normal 0,
// menu 1, settings 2, tools 3, search 4).
class FakeNotchPanel : public QObject {
    Q_OBJECT

#define FAKE_PANEL_PROPERTY(type, name, initial)                                                                     \
    Q_PROPERTY(type name MEMBER m_##name NOTIFY name##Changed)                                                      \
public:                                                                                                              \
    type m_##name = initial;                                                                                         \
    Q_SIGNAL void name##Changed();                                                                                   \
                                                                                                                     \
private:

    FAKE_PANEL_PROPERTY(int, status, 0)
    FAKE_PANEL_PROPERTY(int, contentType, 0)
    FAKE_PANEL_PROPERTY(bool, settingsShowsTools, false)
    FAKE_PANEL_PROPERTY(qreal, spacing, 16)
    FAKE_PANEL_PROPERTY(QRectF, deviceNotchRect, QRectF(550, 0, 180, 32))
    FAKE_PANEL_PROPERTY(qreal, closedWingWidth, 0)
    FAKE_PANEL_PROPERTY(bool, notchVisible, true)
    FAKE_PANEL_PROPERTY(bool, isPanelKey, true)
    FAKE_PANEL_PROPERTY(bool, isPinned, false)
    FAKE_PANEL_PROPERTY(bool, isExpanded, false)
    FAKE_PANEL_PROPERTY(bool, hapticFeedback, true)
    FAKE_PANEL_PROPERTY(int, openMode, 0)
    FAKE_PANEL_PROPERTY(qreal, inset, 0)
    FAKE_PANEL_PROPERTY(qreal, dropDetectorRange, 32)
    FAKE_PANEL_PROPERTY(QSizeF, openedPanelSize, QSizeF(640, 210))
    FAKE_PANEL_PROPERTY(qreal, topInset, 24)
    FAKE_PANEL_PROPERTY(QRectF, openedPanelRect, QRectF(320, 0, 640, 210))
    FAKE_PANEL_PROPERTY(bool, canExpand, false)
    FAKE_PANEL_PROPERTY(QVariant, visibleNotice, QVariant())
    FAKE_PANEL_PROPERTY(QVariant, currentTip, QVariant())
    FAKE_PANEL_PROPERTY(bool, onboardingPresented, false)

#undef FAKE_PANEL_PROPERTY

public:
    using QObject::QObject;

    QStringList calls;

    Q_INVOKABLE void notchOpen(int reason)
    {
        calls << QStringLiteral("notchOpen(%1)").arg(reason);
        setValue(m_contentType, 0, &FakeNotchPanel::contentTypeChanged);
        setValue(m_status, 1, &FakeNotchPanel::statusChanged);
    }
    Q_INVOKABLE void notchClose()
    {
        calls << QStringLiteral("notchClose");
        setValue(m_isPinned, false, &FakeNotchPanel::isPinnedChanged);
        setValue(m_status, 0, &FakeNotchPanel::statusChanged);
    }
    Q_INVOKABLE void toggleSettings() { toggle(QStringLiteral("toggleSettings"), 2); }
    Q_INVOKABLE void toggleMenu() { toggle(QStringLiteral("toggleMenu"), 1); }
    Q_INVOKABLE void toggleTools() { toggle(QStringLiteral("toggleTools"), 3); }
    Q_INVOKABLE void toggleSearch() { toggle(QStringLiteral("toggleSearch"), 4); }
    Q_INVOKABLE void showNotice(const QString& text, const QVariant& tool)
    {
        calls << QStringLiteral("showNotice(%1)").arg(text);
        noticeTool = tool;
        setValue(m_visibleNotice, QVariant(text), &FakeNotchPanel::visibleNoticeChanged);
    }
    Q_INVOKABLE void clearNotice()
    {
        calls << QStringLiteral("clearNotice");
        setValue(m_visibleNotice, QVariant(), &FakeNotchPanel::visibleNoticeChanged);
    }
    Q_INVOKABLE void requestHaptic() { calls << QStringLiteral("requestHaptic"); }

    QVariant noticeTool;

private:
    template <typename T>
    void setValue(T& member, const T& value, void (FakeNotchPanel::*changed)())
    {
        if (member == value)
            return;
        member = value;
        emit(this->*changed)();
    }

    void toggle(const QString& name, int page)
    {
        calls << name;
        setValue(m_contentType, m_contentType == page ? 0 : page, &FakeNotchPanel::contentTypeChanged);
    }
};
