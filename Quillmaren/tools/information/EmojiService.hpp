#pragma once

#include "platform/FrontmostApplication.hpp"
#include "Scheduler.hpp"
#include "storage/JSONStore.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class Pasteboard;
class SyntheticInput;
class WorkQueue;

// The emoji picker's model: inserting an emoji copies it to the clipboard and, where synthetic
// key presses can be posted, pastes it into the window that was active before the panel (its
// application is given the focus back, and Ctrl+V follows 80 ms later). Remembers the recently
// inserted emoji, newest first, at most 24 and no two equal, in "Emoji/recents.json", saved after
// every insertion; a stored list is cleaned up the same way when it is read. A stored list that
// cannot be read is moved aside (its name + ".corrupt"), the recents start empty, and `notice`
// says once where it was kept: it goes with the next insertion.
//
// `lastWasPasted` is set only once the paste keystroke was really posted into that window;
// until then, and whenever it could not be, the emoji counts as copied. Main thread only.
class EmojiService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QStringList recents READ recents NOTIFY recentsChanged)
    // The emoji of the last insertion; empty before the first.
    Q_PROPERTY(QString lastInserted READ lastInsertedText NOTIFY lastInsertedChanged)
    Q_PROPERTY(bool lastWasPasted READ lastWasPasted NOTIFY lastWasPastedChanged)
    // Whether emoji can be pasted straight into other windows (synthetic key presses are possible).
    Q_PROPERTY(bool canInsertDirectly READ canInsertDirectly NOTIFY canInsertDirectlyChanged)
    // What the page tells the user about the stored recents; "" when there is nothing to say.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    static constexpr int maximumRecents = 24;
    static constexpr double pasteDelay = 0.08;
    static constexpr const char* recentsFile = "Emoji/recents.json";

    // The desktop facilities the service uses; all outlive it.
    struct Facilities {
        Pasteboard& pasteboard;
        FrontmostApplication& frontmost;
        SyntheticInput& input;
    };

    // Anything left empty is made the production way: the main-thread scheduler, the shared
    // settings writer, this process's identifier.
    struct Options {
        Scheduler* scheduler = nullptr;
        WorkQueue* saves = nullptr;
        qint64 processId = 0;
        // False: the recents are neither read nor written (previews).
        bool persists = true;
    };

    EmojiService(Facilities facilities, Options options, QObject* parent = nullptr);
    ~EmojiService() override;

    // A stored list made usable: the first of equal entries kept, at most the first 24.
    static QStringList cleanedRecents(const QStringList& stored);
    // `recents` after inserting `emoji`: moved or added to the front, at most 24.
    static QStringList withInserted(QStringList recents, const QString& emoji);

    const QStringList& recents() const { return m_recents; }
    const std::optional<QString>& lastInserted() const { return m_lastInserted; }
    QString lastInsertedText() const { return m_lastInserted.value_or(QString()); }
    bool lastWasPasted() const { return m_lastWasPasted; }
    bool canInsertDirectly() const { return m_canInsertDirectly; }
    const QString& notice() const { return m_notice; }
    // The window the next paste goes to, when one is known.
    const std::optional<AppProcess>& pasteTarget() const { return m_pasteTarget; }

    // Takes the application in front as the paste target when it is an ordinary one of another
    // program: called when the page comes on screen, so the target is the window in use when the
    // panel opened even where no window manager announces the active window.
    void refreshPasteTarget();
    // Copies the emoji, pastes it when possible, puts it first among the recents and saves them.
    Q_INVOKABLE void insert(const QString& emoji);
    // Asks again whether synthetic key presses can be posted; returns the answer.
    Q_INVOKABLE bool checkDirectInsertion();

signals:
    void recentsChanged();
    void lastInsertedChanged();
    void lastWasPastedChanged();
    void canInsertDirectlyChanged();
    void noticeChanged();

private:
    void observeActivation(const AppProcess& app);
    std::optional<AppProcess> currentTarget();
    void pasteInto(const AppProcess& target, quint64 insertion);
    void setLastInserted(const QString& emoji);
    void setLastWasPasted(bool pasted);
    void setCanInsertDirectly(bool can);

    Pasteboard& m_pasteboard;
    FrontmostApplication& m_frontmost;
    SyntheticInput& m_input;
    Scheduler& m_scheduler;
    WorkQueue& m_saves;
    qint64 m_ownProcess;
    bool m_persists;
    JSONStore<QStringList> m_store{QString::fromLatin1(recentsFile)};

    QStringList m_recents;
    std::optional<QString> m_lastInserted;
    bool m_lastWasPasted = false;
    bool m_canInsertDirectly = false;
    std::optional<AppProcess> m_pasteTarget;
    QString m_notice;
    quint64 m_insertions = 0;
    std::vector<ScheduledWork> m_pastes;
};
