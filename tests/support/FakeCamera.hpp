#pragma once

#include "platform/Camera.hpp"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <QStringList>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <functional>

// A camera the test sets up: its permission, whether it exists, whether configuring adds an input,
// whether the desktop has camera settings. Records the session calls ("configure", "start",
// "stop") and "openSettings". The session reports that it runs when the test says so
// (`reportStarted`), or at once with `reportsAtOnce`. While running it shows a still picture (a
// face-like blob on a gradient) in the preview. The access check answers what the fields say
// when the check is made.
class FakeCamera final : public Camera {
public:
    Authorization permission = Authorization::granted;
    bool present = true;
    bool configureAddsInput = true;
    bool reportsAtOnce = false;
    // The answer `requestAccess` gives (and the permission it leaves behind).
    bool grantsWhenAsked = true;
    QStringList calls;

    bool settings = true;
    int accessChecks = 0;

    std::function<Availability()> accessCheck() override
    {
        ++accessChecks;
        return [found = Availability{permission, present}] { return found; };
    }
    bool openSettings() override
    {
        calls << QStringLiteral("openSettings");
        return settings;
    }
    bool hasSettings() const override { return settings; }
    void requestAccess(std::function<void(bool granted)> done) override
    {
        calls << QStringLiteral("requestAccess");
        m_pendingAnswer = std::move(done);
    }
    // The user answers the pending request.
    void answer()
    {
        permission = grantsWhenAsked ? Authorization::granted : Authorization::denied;
        if (auto done = std::exchange(m_pendingAnswer, nullptr))
            done(grantsWhenAsked);
    }
    bool configure() override
    {
        calls << QStringLiteral("configure");
        return configureAddsInput;
    }
    bool isRunning() const override { return m_running; }
    void startRunning() override
    {
        calls << QStringLiteral("start");
        m_running = true;
        if (reportsAtOnce)
            reportStarted();
    }
    void stopRunning() override
    {
        calls << QStringLiteral("stop");
        m_running = false;
        emit didStopRunning();
    }
    void setPreview(QVideoSink* sink) override
    {
        m_sink = sink;
        showPicture();
    }

    void reportStarted()
    {
        emit didStartRunning();
        showPicture();
    }
    void loseInput()
    {
        m_running = false;
        emit didStopRunning();
        emit inputLost();
    }

    // The still picture the fake camera sees.
    static QImage picture(QSize size = {640, 480})
    {
        QImage image(size, QImage::Format_RGBA8888);
        QPainter painter(&image);
        QLinearGradient wall(0, 0, size.width(), size.height());
        wall.setColorAt(0, QColor(0x3b, 0x6e, 0x8f));
        wall.setColorAt(1, QColor(0xc9, 0x8b, 0x5e));
        painter.fillRect(image.rect(), wall);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2a, 0x2a, 0x35));
        painter.drawEllipse(QPointF(size.width() * 0.5, size.height() * 1.05), size.width() * 0.32, size.height() * 0.38);
        QRadialGradient face(QPointF(size.width() * 0.46, size.height() * 0.38), size.height() * 0.3);
        face.setColorAt(0, QColor(0xf1, 0xc9, 0xa5));
        face.setColorAt(1, QColor(0xc6, 0x8e, 0x6a));
        painter.setBrush(face);
        painter.drawEllipse(QPointF(size.width() * 0.5, size.height() * 0.42), size.width() * 0.16, size.height() * 0.26);
        // A mark on one side, so that a mirrored picture can be told apart.
        painter.setBrush(QColor(0xe8, 0x4a, 0x5f));
        painter.drawRect(QRectF(size.width() * 0.06, size.height() * 0.08, size.width() * 0.12, size.height() * 0.12));
        return image;
    }

private:
    void showPicture()
    {
        if (!m_sink || !m_running)
            return;
        const QImage image = picture();
        QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_RGBA8888));
        if (!frame.map(QVideoFrame::WriteOnly))
            return;
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(image.width()) * 4);
        frame.unmap();
        m_sink->setVideoFrame(frame);
    }

    bool m_running = false;
    QPointer<QVideoSink> m_sink;
    std::function<void(bool)> m_pendingAnswer;
};
