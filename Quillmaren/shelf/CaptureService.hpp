#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <functional>

// Region screenshots and text recognition: what the hot keys start and the callbacks they
// route to the panel.
class CaptureService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(bool isCapturing READ isCapturing NOTIFY isCapturingChanged)

public:
    using Work = std::function<void(const QString& imageFile)>;

    explicit CaptureService(QObject* parent = nullptr);

    bool isCapturing() const { return m_capturing; }

    // Run after recognised text was copied to the clipboard.
    std::function<void(const QString& text)> onTextCopied;
    // Run after a screenshot was put on the shelf.
    std::function<void()> onScreenshotSaved;

    // Captures a region and copies the text recognised in it; ignored while capturing.
    virtual void grabText();
    // Captures a region and hands the image file to `work`; ignored while capturing.
    virtual void capture(Work work);
    // The screenshot work: puts the image on the shelf, then runs onScreenshotSaved.
    virtual void saveScreenshot(const QString& imageFile);

signals:
    void isCapturingChanged();

private:
    bool m_capturing = false;
};
