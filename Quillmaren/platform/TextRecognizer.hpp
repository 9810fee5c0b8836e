#pragma once

#include <QImage>
#include <QString>

// Text recognised in an image: a screenshot, a copied picture. Lines come in reading order,
// joined with line feeds; an image without text, or one that cannot be read, gives the empty
// text. Recognition takes a while (up to seconds for a large image): call it on a work queue,
// never on the main thread. Safe to call from any thread.
class TextRecognizer {
public:
    // Images above this many pixels are not recognised (their text would be unreadably small,
    // and the recogniser's own copies of them would take a great deal of memory).
    static constexpr qint64 maximumPixels = 40'000'000;

    virtual ~TextRecognizer() = default;

    virtual QString recognize(const QImage& image) const = 0;

    // Reads the image file (refusing images above the pixel limit before decoding them, with the
    // stored orientation applied) and recognises its text.
    QString recognizeFile(const QString& path) const;
};
