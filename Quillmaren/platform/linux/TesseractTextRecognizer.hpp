#pragma once

#include "platform/TextRecognizer.hpp"

#include <QStringList>

#include <mutex>

namespace tesseract {
class TessBaseAPI;
}

// Text recognition with the tesseract library (through its API, never its command-line tool).
// The languages are those installed (traineddata files) that match the interface language, plus
// English; without any installed language nothing is recognised. The image is turned to grey,
// page layout analysed automatically, and the text lines read in the library's reading order.
// One recogniser serves the whole program: recognitions run one at a time.
// The library is loaded with the first recognition, not with the program: it brings some forty
// shared libraries (image formats, archives, network and encryption, OpenMP), whose loading would
// otherwise delay every start by tens of milliseconds. Where it cannot be loaded, nothing is
// recognised and the reason is logged once.
class TesseractTextRecognizer final : public TextRecognizer {
public:
    // `uiLanguages` are BCP 47 names, preferred first ("de-DE", "zh-Hant-TW", ...).
    explicit TesseractTextRecognizer(QStringList uiLanguages);
    ~TesseractTextRecognizer() override;

    QString recognize(const QImage& image) const override;

    // The folders where installed languages are looked for, first match wins: $TESSDATA_PREFIX
    // (with or without "tessdata"), then the distribution's folders.
    static QStringList dataFolders();
    // The library's language codes for the interface languages that are installed in `folder`,
    // "eng" last; empty when none is.
    static QStringList languages(const QStringList& uiLanguages, const QString& folder);

private:
    bool ready() const;

    QStringList m_uiLanguages;
    mutable std::mutex m_mutex;
    mutable tesseract::TessBaseAPI* m_api = nullptr;
    mutable bool m_tried = false;
};
