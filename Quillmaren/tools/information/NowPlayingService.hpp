#pragma once

#include "NowPlayingStreamState.hpp"
#include "NowPlayingTrack.hpp"
#include "Scheduler.hpp"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <optional>

class Clock;
class InstalledApplications;
class QProcess;
class WorkQueue;

// The now-playing monitor: what is playing in any media player, its progress and its artwork.
//
// It does not talk to the players itself: it runs the now-playing adapter program
// ("quillmaren-nowplaying-adapter", found next to the executable; the environment variable
// QUILLMAREN_NOWPLAYING_ADAPTER names another) in stream mode, reads its standard output as lines
// (split at LF only, empty lines skipped), folds each line into a NowPlayingStreamState and
// publishes the track and its artwork. Transport commands and seeks start the adapter once more
// in a one-shot mode; those runs are never awaited and never change the status.
//
// A line may hold a cover of several megabytes, so the output is read on the main thread only to
// be handed on: it is split into lines and folded into the stream state, in its order, on a work
// queue of its own, and a new cover is decoded, reduced and encoded for the views on a second
// one, so that progress keeps flowing while a large cover is read. Covers come out in the order
// they were asked for: a cover already replaced by a newer one is dropped, read or not.
//
// The services container starts and stops the service; it never starts itself. A stream run that
// ends is restarted 1 s later; three runs in a row that each end within 3 s of their launch make
// the service give up (`unavailable`) until it is stopped and started again. Stopping ends the
// adapter (terminated, and killed after a short grace if it ignores that, without waiting for it)
// and drops everything an older run still delivers.
//
// `track` (a NowPlayingTrack, or undefined), `artwork` and `status` are announced only when they
// change; the artwork is decoded only when the track's artwork bytes change (it follows its track
// once decoded; until then the last artwork stays). Main thread only.
class NowPlayingService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(QVariant track READ trackValue NOTIFY trackChanged)
    Q_PROPERTY(QImage artwork READ artwork NOTIFY artworkChanged)
    // The artwork as an image source for views (a data URL of a reduced copy); empty without one.
    Q_PROPERTY(QString artworkSource READ artworkSource NOTIFY artworkChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // The icon of the application that plays the track, as an image source; empty without one.
    Q_PROPERTY(QString appIconSource READ appIconSource NOTIFY appIconChanged)

public:
    enum class Status { starting, running, unavailable };
    Q_ENUM(Status)

    // What the service is built from; left empty, the production ones.
    struct Settings {
        std::optional<QString> adapter;                 // the adapter program; none: adapterProgram()
        Scheduler* scheduler = nullptr;                 // restarts and the kill after the grace
        const Clock* clock = nullptr;                   // the length of a run; tracks without a time
        InstalledApplications* applications = nullptr; // where player icons come from; null: no icons
        WorkQueue* recordQueue = nullptr;              // where lines are folded in; null: a queue of its own
        WorkQueue* artworkQueue = nullptr;             // where covers are decoded; null: a queue of its own
    };

    static constexpr double quickExitLength = 3.0;  // a run shorter than this counts as a quick exit
    static constexpr int quickExitsToGiveUp = 3;
    static constexpr double restartDelay = 1.0;
    static constexpr double terminationGrace = 2.0; // after `stop`, before an adapter is killed
    // Artwork lines are several megabytes; a line longer than this is dropped up to its newline.
    static constexpr qsizetype maximumLineLength = 16 * 1024 * 1024;
    // The largest side of the reduced artwork copy that views draw.
    static constexpr int artworkSourceSide = 256;

    explicit NowPlayingService(QObject* parent = nullptr);
    explicit NowPlayingService(Settings settings, QObject* parent = nullptr);
    ~NowPlayingService() override;

    // The adapter next to the running executable, or the one the environment names.
    static QString adapterProgram();

    const std::optional<NowPlayingTrack>& track() const { return m_track; }
    QVariant trackValue() const;
    const QImage& artwork() const { return m_artwork; }
    const QString& artworkSource() const { return m_artworkSource; }
    Status status() const { return m_status; }
    const QString& appIconSource() const { return m_appIconSource; }
    // Started and not stopped since: a stream run is wanted (running, waiting for its restart, or
    // given up).
    bool isRunning() const { return !m_stopped; }
    // Adapter output received but not yet ended by a newline, as far as the record queue has read it.
    qsizetype bufferedBytes() const { return m_bufferedBytes; }

    // Starts a stream run when the service is stopped; otherwise does nothing.
    void start();
    // Stops the service: ends the adapter, drops the current run, clears the track and artwork.
    // The status keeps its last value.
    void stop();

    // Runs the adapter once with the command ("send" and its raw value); returns at once.
    void send(NowPlayingCommand command);
    // The same from views, by raw value; other numbers do nothing.
    Q_INVOKABLE void sendCommand(int rawValue);
    // Runs the adapter once to move the track to `seconds` ("seek" and whole microseconds,
    // truncated). A negative position or NaN seeks to 0; one whose microseconds do not fit a
    // signed 64-bit integer (+∞ among them) starts nothing.
    Q_INVOKABLE void seek(double seconds);

    // The adapter's arguments for a seek to `seconds`, or nothing when none may be sent.
    static std::optional<QStringList> seekArguments(double seconds);

    // The icon of the application that plays the track; null without a track or application.
    QIcon appIcon() const;

signals:
    void trackChanged();
    void artworkChanged();
    void statusChanged();
    void appIconChanged();

protected:
    // Takes adapter output: the record queue appends it to the line not ended yet and applies every
    // complete line; the tracks come back in their order.
    void ingest(QByteArray data);
    void setStatus(Status status);

private:
    struct Retiring;
    struct Stream;

    std::optional<QStringList> adapterCommand() const;
    void launchAdapter();
    void handleTermination(qint64 generation);
    void retire(QProcess* process);
    void runAdapterOnce(const QStringList& arguments) const;
    void publishTrack(const std::optional<NowPlayingTrack>& track);
    void setTrack(const std::optional<NowPlayingTrack>& track);
    void setArtwork(const QImage& image, const QString& source);
    void updateAppIcon();

    std::optional<QString> m_adapter;
    Scheduler& m_scheduler;
    const Clock& m_clock;
    InstalledApplications* m_applications;
    std::unique_ptr<WorkQueue> m_ownRecordQueue;
    std::unique_ptr<WorkQueue> m_ownArtworkQueue;
    WorkQueue& m_recordQueue;
    WorkQueue& m_artworkQueue;

    std::optional<NowPlayingTrack> m_track;
    QImage m_artwork;
    QString m_artworkSource;
    std::optional<QByteArray> m_artworkBytes; // the cover asked for last, decoded or on its way
    // The number of the cover asked for last; the artwork queue skips the covers asked for before.
    std::shared_ptr<std::atomic<qint64>> m_artworkRequest = std::make_shared<std::atomic<qint64>>(0);
    Status m_status = Status::starting;
    QProcess* m_process = nullptr;
    std::shared_ptr<Stream> m_stream; // the current run's state, read on the record queue
    qsizetype m_bufferedBytes = 0;
    qint64 m_quickExits = 0;
    Date m_startedAt;
    bool m_stopped = true;
    qint64 m_generation = 0;
    ScheduledWork m_restartWork;
    std::vector<std::unique_ptr<Retiring>> m_retiring; // stopped adapters not yet ended
    QString m_appIconFor;
    QString m_appIconSource;
};
