#include "tools/information/NowPlayingService.hpp"

#include "Clock.hpp"
#include "design/ImageHelpers.hpp"
#include "platform/InstalledApplications.hpp"
#include "platform/WorkQueue.hpp"
#include "shell/QtScheduler.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QProcess>

#include <cmath>
#include <vector>

namespace {

constexpr int appIconSide = 44;

QString dataUrl(const QImage& image)
{
    const auto png = App::pngData(image);
    return png ? QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png->toBase64()) : QString();
}

std::optional<QByteArray> artworkBytes(const std::optional<NowPlayingTrack>& track)
{
    return track ? track->artworkData : std::nullopt;
}

// When a line arrived: a record without a time of its own is stamped with it.
class ArrivalClock final : public Clock {
public:
    explicit ArrivalClock(Date arrival) : m_arrival(arrival) {}
    Date now() const override { return m_arrival; }

private:
    Date m_arrival;
};

// What a piece of adapter output did to the stream state.
struct Ingested {
    std::vector<std::optional<NowPlayingTrack>> tracks; // the track after each data record, in order
    qsizetype buffered = 0;                            // the bytes of a line not ended yet
};

// A cover as the service shows it: the image, and a reduced copy as an image source.
struct DecodedArtwork {
    QImage image;
    QString source;
};

DecodedArtwork decodedArtwork(const QByteArray& bytes)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return {};
    const int side = NowPlayingService::artworkSourceSide;
    const bool large = image.width() > side || image.height() > side;
    return {image, dataUrl(large ? image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image)};
}

} // namespace

// A stopped adapter on its way out: terminated, and killed when the grace runs out.
struct NowPlayingService::Retiring {
    QProcess* process;
    ScheduledWork kill;
};

// One stream run's output, read on the record queue only: the line not ended yet and the state
// the lines before it were folded into. The output of a stopped run is no longer read.
struct NowPlayingService::Stream {
    NowPlayingStreamState state;
    QByteArray buffer;
    bool discardingLine = false; // the current line outgrew the buffer; it is dropped to its end
    std::atomic<bool> stopped = false;

    // Appends the output to the buffer and applies every complete line; `clock` stamps records
    // without a time of their own.
    Ingested take(QByteArrayView data, const Clock& clock);
};

Ingested NowPlayingService::Stream::take(QByteArrayView data, const Clock& clock)
{
    Ingested ingested;
    auto apply = [&](QByteArrayView line) {
        if (!line.isEmpty() && state.apply(line, clock))
            ingested.tracks.push_back(state.track);
    };
    while (!data.isEmpty()) {
        const qsizetype newline = data.indexOf('\n');
        if (discardingLine) {
            if (newline < 0)
                break;
            discardingLine = false;
            data = data.sliced(newline + 1);
            continue;
        }
        if (newline < 0) {
            if (buffer.size() + data.size() > maximumLineLength) {
                // An endless line: drop it up to its newline rather than grow without bound.
                buffer.clear();
                discardingLine = true;
            } else {
                buffer.append(data);
            }
            break;
        }
        const QByteArrayView head = data.first(newline);
        data = data.sliced(newline + 1);
        if (buffer.size() + head.size() > maximumLineLength) {
            buffer.clear();
            continue;
        }
        if (buffer.isEmpty()) {
            apply(head);
        } else {
            buffer.append(head);
            apply(std::exchange(buffer, QByteArray()));
        }
    }
    ingested.buffered = buffer.size();
    return ingested;
}

NowPlayingService::NowPlayingService(QObject* parent) : NowPlayingService(Settings{}, parent) {}

NowPlayingService::NowPlayingService(Settings settings, QObject* parent)
    : QObject(parent),
      m_adapter(settings.adapter ? settings.adapter : std::optional(adapterProgram())),
      m_scheduler(settings.scheduler ? *settings.scheduler : QtScheduler::main()),
      m_clock(settings.clock ? *settings.clock : Clock::system()),
      m_applications(settings.applications),
      m_ownRecordQueue(settings.recordQueue ? nullptr
                                            : WorkQueue::serial(QStringLiteral("org.quillmaren.nowplaying.records"))),
      m_ownArtworkQueue(settings.artworkQueue ? nullptr
                                              : WorkQueue::serial(QStringLiteral("org.quillmaren.nowplaying.artwork"))),
      m_recordQueue(settings.recordQueue ? *settings.recordQueue : *m_ownRecordQueue),
      m_artworkQueue(settings.artworkQueue ? *settings.artworkQueue : *m_ownArtworkQueue),
      m_stream(std::make_shared<Stream>()),
      m_startedAt(Date{-1e12})
{
}

NowPlayingService::~NowPlayingService()
{
    // Nothing may outlive the service: end every adapter now (the quit sequence stopped them already).
    QList<QProcess*> processes;
    if (m_process)
        processes << m_process;
    for (const auto& retiring : m_retiring)
        processes << retiring->process;
    for (QProcess* process : processes) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

QString NowPlayingService::adapterProgram()
{
    const QString named = qEnvironmentVariable("QUILLMAREN_NOWPLAYING_ADAPTER");
    if (!named.isEmpty())
        return named;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quillmaren-nowplaying-adapter");
}

QVariant NowPlayingService::trackValue() const
{
    return m_track ? QVariant::fromValue(*m_track) : QVariant();
}

std::optional<QStringList> NowPlayingService::adapterCommand() const
{
    if (!m_adapter)
        return std::nullopt;
    const QFileInfo program(*m_adapter);
    if (!program.isFile() || !program.isExecutable())
        return std::nullopt;
    return QStringList{program.absoluteFilePath()};
}

void NowPlayingService::start()
{
    if (!m_stopped)
        return;
    m_quickExits = 0;
    setStatus(Status::starting);
    m_stopped = false;
    launchAdapter();
}

void NowPlayingService::launchAdapter()
{
    const auto command = adapterCommand();
    if (!command) {
        setStatus(Status::unavailable);
        return;
    }
    const qint64 generation = m_generation;
    m_stream = std::make_shared<Stream>();
    m_bufferedBytes = 0;

    auto* process = new QProcess(this);
    process->setProgram(command->front());
    process->setArguments({QStringLiteral("stream"), QStringLiteral("--micros")});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process, generation] {
        const QByteArray data = process->readAllStandardOutput();
        if (!m_stopped && generation == m_generation)
            ingest(data);
    });
    connect(process, &QProcess::started, this, [this, generation] {
        if (!m_stopped && generation == m_generation)
            setStatus(Status::running);
    });
    connect(process, &QProcess::finished, this, [this, process, generation] {
        if (process == m_process)
            handleTermination(generation);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, generation](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || generation != m_generation || process != m_process)
            return;
        // The launch failed: no restart until the service is stopped and started again.
        m_process = nullptr;
        process->deleteLater();
        setStatus(Status::unavailable);
    });
    m_process = process;
    m_startedAt = m_clock.now();
    process->start(QIODevice::ReadOnly);
}

void NowPlayingService::ingest(QByteArray data)
{
    const qint64 generation = m_generation;
    m_recordQueue.run(
        this,
        [stream = m_stream, data = std::move(data), arrival = m_clock.now()] {
            return stream->stopped ? Ingested{} : stream->take(data, ArrivalClock(arrival));
        },
        [this, generation, stream = m_stream](const Ingested& ingested) {
            if (generation != m_generation)
                return;
            if (stream == m_stream)
                m_bufferedBytes = ingested.buffered;
            for (const auto& track : ingested.tracks)
                publishTrack(track);
        });
}

void NowPlayingService::publishTrack(const std::optional<NowPlayingTrack>& track)
{
    setTrack(track);
    const std::optional<QByteArray> bytes = artworkBytes(m_track);
    if (bytes == m_artworkBytes)
        return;
    m_artworkBytes = bytes;
    const qint64 request = ++*m_artworkRequest;
    if (!bytes) {
        setArtwork({}, {});
        return;
    }
    m_artworkQueue.run(
        this,
        [bytes = *bytes, request, latest = m_artworkRequest]() -> std::optional<DecodedArtwork> {
            if (*latest != request)
                return std::nullopt; // replaced before its turn
            return decodedArtwork(bytes);
        },
        [this, request](const std::optional<DecodedArtwork>& artwork) {
            if (artwork && request == *m_artworkRequest)
                setArtwork(artwork->image, artwork->source);
        });
}

void NowPlayingService::setArtwork(const QImage& image, const QString& source)
{
    const bool hadArtwork = !m_artwork.isNull();
    m_artwork = image;
    m_artworkSource = source;
    if (hadArtwork || !image.isNull())
        emit artworkChanged();
}

void NowPlayingService::setTrack(const std::optional<NowPlayingTrack>& track)
{
    if (track == m_track)
        return;
    m_track = track;
    updateAppIcon();
    emit trackChanged();
}

void NowPlayingService::handleTermination(qint64 generation)
{
    if (generation != m_generation)
        return;
    QProcess* process = std::exchange(m_process, nullptr);
    // Whatever the adapter wrote last still counts.
    const QByteArray rest = process->readAllStandardOutput();
    process->deleteLater();
    if (m_stopped)
        return;
    ingest(rest);

    const double length = m_clock.now() - m_startedAt;
    if (length < quickExitLength) {
        if (++m_quickExits >= quickExitsToGiveUp) {
            setStatus(Status::unavailable);
            return;
        }
    } else {
        m_quickExits = 0;
    }
    QPointer<NowPlayingService> self(this);
    m_restartWork = m_scheduler.after(restartDelay, [self] {
        if (self && !self->m_stopped && !self->m_process)
            self->launchAdapter();
    });
}

void NowPlayingService::stop()
{
    m_stopped = true;
    ++m_generation;
    m_stream->stopped = true;
    m_stream = std::make_shared<Stream>();
    m_bufferedBytes = 0;
    m_restartWork.cancel();
    QProcess* process = std::exchange(m_process, nullptr);
    if (process)
        process->disconnect(this);
    setTrack(std::nullopt);
    m_artworkBytes.reset();
    ++*m_artworkRequest;
    setArtwork({}, {});
    if (process)
        retire(process);
}

void NowPlayingService::retire(QProcess* process)
{
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    auto retiring = std::make_unique<Retiring>();
    retiring->process = process;
    QPointer<QProcess> guard(process);
    retiring->kill = m_scheduler.after(terminationGrace, [guard] {
        if (guard)
            guard->kill();
    });
    connect(process, &QProcess::finished, this, [this, process] {
        std::erase_if(m_retiring, [process](const auto& each) { return each->process == process; });
        process->deleteLater();
    });
    m_retiring.push_back(std::move(retiring));
    process->terminate();
}

void NowPlayingService::runAdapterOnce(const QStringList& arguments) const
{
    const auto command = adapterCommand();
    if (!command)
        return;
    QProcess process;
    process.setProgram(command->front());
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Detached: never awaited, and nothing is left to reap. A failed launch is dropped.
    process.startDetached();
}

void NowPlayingService::send(NowPlayingCommand command)
{
    runAdapterOnce({QStringLiteral("send"), QString::number(rawValue(command))});
}

void NowPlayingService::sendCommand(int value)
{
    if (const auto command = nowPlayingCommand(value))
        send(*command);
}

std::optional<QStringList> NowPlayingService::seekArguments(double seconds)
{
    if (std::isnan(seconds) || seconds < 0)
        seconds = 0;
    const double micros = std::trunc(seconds * 1'000'000.0);
    // 2^63: the first value a signed 64-bit integer cannot hold.
    if (!(micros < 9223372036854775808.0))
        return std::nullopt;
    return QStringList{QStringLiteral("seek"), QString::number(static_cast<qint64>(micros))};
}

void NowPlayingService::seek(double seconds)
{
    if (const auto arguments = seekArguments(seconds))
        runAdapterOnce(*arguments);
}

QIcon NowPlayingService::appIcon() const
{
    if (!m_track || !m_applications || m_track->bundleIdentifier.isEmpty())
        return {};
    const auto app = m_applications->application(m_track->bundleIdentifier);
    return app ? m_applications->icon(*app) : QIcon();
}

void NowPlayingService::updateAppIcon()
{
    const QString bundle = m_track ? m_track->bundleIdentifier : QString();
    if (bundle == m_appIconFor)
        return;
    m_appIconFor = bundle;
    const QIcon icon = appIcon();
    const QString source = icon.isNull() ? QString() : dataUrl(icon.pixmap(appIconSide, appIconSide).toImage());
    if (source == m_appIconSource)
        return;
    m_appIconSource = source;
    emit appIconChanged();
}

void NowPlayingService::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}
