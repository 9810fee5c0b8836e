#pragma once

#include "platform/TextRecognizer.hpp"

#include <QHash>
#include <QStringList>

#include <mutex>

namespace tesseract {
class TessBaseAPI;
}

// Text recognition with the tesseract library (through its API, never its command-line tool).
// The languages follow the text, not only the interface. The first reading uses the installed
// languages (traineddata files) that match the interface language, plus English; without any
// installed language nothing is recognised. Then the library's script detection ("osd" data,
// where installed) names the script of the image, and the installed languages of that script
// read it too. Script detection on a few words of screen text is often wrong (English taken for
// Cyrillic or Greek), so a reading only replaces another when the library is more confident of
// it; and when the best reading is still doubtful, the installed languages of each other script
// are tried as well. Text in the interface's language and script is read once (plus detection).
// The image is turned to grey, page layout analysed automatically, and the text lines read in
// the library's reading order.
// One recogniser serves the whole program: recognitions run one at a time.
// The library is loaded with the first recognition, not with the program: it brings some forty
// shared libraries (image formats, archives, network and encryption, OpenMP), whose loading would
// otherwise delay every start by tens of milliseconds. Where it cannot be loaded, nothing is
// recognised and the reason is logged once.
class TesseractTextRecognizer final : public TextRecognizer {
public:
    enum class Languages {
        followTheText, // as above
        interfaceOnly, // only the first reading: text known to be in the interface's languages
    };

    // `uiLanguages` are BCP 47 names, preferred first ("de-DE", "zh-Hant-TW", ...).
    explicit TesseractTextRecognizer(QStringList uiLanguages, Languages languages = Languages::followTheText);
    ~TesseractTextRecognizer() override;

    QString recognize(const QImage& image) const override;

    // The folders where installed languages are looked for, first match wins: $TESSDATA_PREFIX
    // (with or without "tessdata"), then the distribution's folders.
    static QStringList dataFolders();
    // The language codes installed in `folder` ("deu", "chi_tra", ...; not "osd").
    static QStringList installedLanguages(const QString& folder);
    // The library's language codes to read text of `script` with (a name script detection gives;
    // empty for the interface's choice), out of the `installed` ones:
    // - Latin: the interface languages written in it, then "eng";
    // - another known script: the interface languages written in it, then its other languages;
    // - an unknown script, or one none of whose languages is installed: the interface languages,
    //   then "eng". Empty when none of those is installed either.
    static QStringList languages(const QStringList& uiLanguages, const QStringList& installed, const QString& script = {});

private:
    struct Reading {
        QString text;
        int confidence = -1;
    };

    bool ready() const;
    tesseract::TessBaseAPI* engine(const QStringList& codes) const;
    QString script(const QImage& grey) const;
    Reading read(const QStringList& codes, const QImage& grey) const;

    QStringList m_uiLanguages;
    Languages m_languages;
    mutable std::mutex m_mutex;
    mutable bool m_tried = false;
    mutable QString m_folder;
    mutable QStringList m_installed;
    mutable QStringList m_interfaceCodes;
    // One engine per set of languages ("rus+eng"), made on first use and kept.
    mutable QHash<QString, tesseract::TessBaseAPI*> m_engines;
    mutable tesseract::TessBaseAPI* m_scriptDetector = nullptr;
    mutable bool m_scriptDetectorTried = false;
};
