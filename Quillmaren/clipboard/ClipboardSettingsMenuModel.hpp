#pragma once

#include "clipboard/ClipboardService.hpp"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What the clipboard page's settings menu lists: the retention choices ("Forever", "1 day",
// "7 days", "30 days") and the secret-policy choices, each with the current one marked (a stored
// value that is none of the choices marks none), and one "Remove <name>" entry per excluded
// application, ordered by identifier (not by the name shown; the identifier stands in until the
// installed applications are read, and the list follows when they are). The menu writes straight through
// to the service's settings; this model only lists.
//
//     ClipboardSettingsMenuModel { id: model; clipboard: root.clipboard }
//     Repeater { model: model.retentionChoices; ... onTriggered: clipboard.retentionDays = modelData.value }
class ClipboardSettingsMenuModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ClipboardService* clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged)
    // Maps with "title", "value" (days) and "checked".
    Q_PROPERTY(QVariantList retentionChoices READ retentionChoices NOTIFY choicesChanged)
    // Maps with "title", "value" (a SecretPolicy) and "checked".
    Q_PROPERTY(QVariantList secretPolicyChoices READ secretPolicyChoices NOTIFY choicesChanged)
    // Maps with "identifier" and "title" ("Remove Zulu").
    Q_PROPERTY(QVariantList exclusions READ exclusions NOTIFY exclusionsChanged)

public:
    struct Choice {
        QString title;
        int value;
        bool checked;
        friend bool operator==(const Choice&, const Choice&) = default;
    };
    struct Exclusion {
        QString identifier;
        QString title;
        friend bool operator==(const Exclusion&, const Exclusion&) = default;
    };

    explicit ClipboardSettingsMenuModel(QObject* parent = nullptr);

    static QList<Choice> retentionChoices(int retentionDays);
    static QList<Choice> secretPolicyChoices(ClipboardService::SecretPolicy policy);
    // Ordered by identifier in plain string order; titled with the display name of each.
    static QList<Exclusion> exclusions(QStringList identifiers,
                                       const std::function<QString(const QString&)>& displayName);

    ClipboardService* clipboard() const { return m_clipboard; }
    void setClipboard(ClipboardService* clipboard);
    QVariantList retentionChoices() const;
    QVariantList secretPolicyChoices() const;
    QVariantList exclusions() const;

signals:
    void clipboardChanged();
    void choicesChanged();
    void exclusionsChanged();

private:
    QPointer<ClipboardService> m_clipboard;
    QList<QMetaObject::Connection> m_observers;
};
