#include "platform/linux/TesseractTextRecognizer.hpp"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QPainter>
#include <QSet>

#include <algorithm>

// Declarations only: the functions are looked up in the library when it is loaded.
#include <omp.h>
#include <tesseract/capi.h>

namespace {

// The library's C interface, loaded once, on first use, and never unloaded.
struct Tesseract {
    decltype(&TessBaseAPICreate) create = nullptr;
    decltype(&TessBaseAPIDelete) destroy = nullptr;
    decltype(&TessBaseAPISetVariable) setVariable = nullptr;
    decltype(&TessBaseAPIInit3) init = nullptr;
    decltype(&TessBaseAPIEnd) end = nullptr;
    decltype(&TessBaseAPISetPageSegMode) setPageSegMode = nullptr;
    decltype(&TessBaseAPISetImage) setImage = nullptr;
    decltype(&TessBaseAPISetSourceResolution) setSourceResolution = nullptr;
    decltype(&TessBaseAPIRecognize) recognize = nullptr;
    decltype(&TessBaseAPIGetIterator) iterator = nullptr;
    decltype(&TessResultIteratorGetUTF8Text) text = nullptr;
    decltype(&TessResultIteratorNext) next = nullptr;
    decltype(&TessResultIteratorDelete) deleteIterator = nullptr;
    decltype(&TessDeleteText) deleteText = nullptr;
    decltype(&TessBaseAPIClear) clear = nullptr;
    decltype(&TessBaseAPIMeanTextConf) meanConfidence = nullptr;
    // Optional: without it the script of the text is not detected.
    decltype(&TessBaseAPIDetectOrientationScript) detectScript = nullptr;
    // OpenMP's, which the library brings; optional.
    decltype(&omp_set_dynamic) setDynamicThreads = nullptr;
    bool loaded = false;

    static const Tesseract& instance()
    {
        static const Tesseract library = load();
        return library;
    }

private:
    template <typename Function>
    static bool resolve(QLibrary& library, Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    }

    static Tesseract load()
    {
        Tesseract t;
        QLibrary library(QStringLiteral("tesseract"), 5);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        t.loaded = library.load() && resolve(library, t.create, "TessBaseAPICreate")
            && resolve(library, t.destroy, "TessBaseAPIDelete")
            && resolve(library, t.setVariable, "TessBaseAPISetVariable") && resolve(library, t.init, "TessBaseAPIInit3")
            && resolve(library, t.end, "TessBaseAPIEnd")
            && resolve(library, t.setPageSegMode, "TessBaseAPISetPageSegMode")
            && resolve(library, t.setImage, "TessBaseAPISetImage")
            && resolve(library, t.setSourceResolution, "TessBaseAPISetSourceResolution")
            && resolve(library, t.recognize, "TessBaseAPIRecognize") && resolve(library, t.iterator, "TessBaseAPIGetIterator")
            && resolve(library, t.text, "TessResultIteratorGetUTF8Text") && resolve(library, t.next, "TessResultIteratorNext")
            && resolve(library, t.deleteIterator, "TessResultIteratorDelete")
            && resolve(library, t.deleteText, "TessDeleteText") && resolve(library, t.clear, "TessBaseAPIClear")
            && resolve(library, t.meanConfidence, "TessBaseAPIMeanTextConf");
        if (!t.loaded) {
            qWarning("text recognition is not available: %s", qPrintable(library.errorString()));
            return t;
        }
        resolve(library, t.detectScript, "TessBaseAPIDetectOrientationScript");
        QLibrary openMP(QStringLiteral("gomp"), 1);
        openMP.setLoadHints(QLibrary::PreventUnloadHint);
        if (openMP.load())
            resolve(openMP, t.setDynamicThreads, "omp_set_dynamic");
        return t;
    }
};

// The library's code for one interface language, or nothing.
QString codeFor(const QString& uiLanguage)
{
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::Chinese) {
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript
            || uiLanguage.contains(QLatin1String("Hant"))
            || locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong;
        return traditional ? QStringLiteral("chi_tra") : QStringLiteral("chi_sim");
    }
    static const QHash<QLocale::Language, QString> codes{
        {QLocale::German, QStringLiteral("deu")},     {QLocale::French, QStringLiteral("fra")},
        {QLocale::Japanese, QStringLiteral("jpn")},   {QLocale::Spanish, QStringLiteral("spa")},
        {QLocale::Italian, QStringLiteral("ita")},    {QLocale::Portuguese, QStringLiteral("por")},
        {QLocale::Dutch, QStringLiteral("nld")},      {QLocale::Russian, QStringLiteral("rus")},
        {QLocale::Korean, QStringLiteral("kor")},     {QLocale::Polish, QStringLiteral("pol")},
        {QLocale::Ukrainian, QStringLiteral("ukr")},  {QLocale::Belarusian, QStringLiteral("bel")},
        {QLocale::Bulgarian, QStringLiteral("bul")},  {QLocale::Greek, QStringLiteral("ell")},
        {QLocale::Arabic, QStringLiteral("ara")},     {QLocale::Persian, QStringLiteral("fas")},
        {QLocale::Hebrew, QStringLiteral("heb")},     {QLocale::Hindi, QStringLiteral("hin")},
        {QLocale::Thai, QStringLiteral("tha")},       {QLocale::English, QStringLiteral("eng")},
    };
    return codes.value(locale.language());
}

// The languages of each script, in the order they are tried when none is the interface's; the
// names are those of the library's script detection. Latin text is read with English and the
// interface's languages only: a hundred installed Latin languages would make reading crawl.
struct Script {
    QStringList names;
    QStringList codes;
};

const QList<Script>& scriptTable()
{
    static const QList<Script> table{
        {{"Latin", "Fraktur"},
         {"eng", "deu", "fra", "spa", "ita", "por", "nld", "pol", "ces", "slk", "slv", "hrv", "hun", "ron", "tur",
          "dan", "nor", "swe", "fin", "est", "lav", "lit", "cat", "vie", "ind"}},
        {{"Cyrillic"}, {"rus", "ukr", "bel", "bul", "mkd", "srp", "kaz", "kir", "tgk", "mon", "uzb_cyrl"}},
        {{"Japanese", "Han", "Hiragana", "Katakana"}, {"jpn", "chi_sim", "chi_tra"}},
        {{"Hangul", "Korean"}, {"kor"}},
        {{"Arabic"}, {"ara", "fas", "urd"}},
        {{"Hebrew"}, {"heb", "yid"}},
        {{"Greek"}, {"ell", "grc"}},
        {{"Devanagari"}, {"hin", "mar", "nep", "san"}},
        {{"Thai"}, {"tha"}},
    };
    return table;
}

QString joined(const QStringList& codes)
{
    return codes.join(u'+');
}

// Below this mean word confidence (0..100) a reading is doubtful: English read with Russian or
// Japanese data stays under 70, text read in its own language well above 85.
constexpr int doubtfulBelow = 80;

} // namespace

TesseractTextRecognizer::TesseractTextRecognizer(QStringList uiLanguages, Languages languages)
    : m_uiLanguages(std::move(uiLanguages)), m_languages(languages)
{
}

TesseractTextRecognizer::~TesseractTextRecognizer()
{
    QList<TessBaseAPI*> engines = m_engines.values();
    engines.append(m_scriptDetector);
    for (TessBaseAPI* api : engines) {
        if (api) {
            Tesseract::instance().end(api);
            Tesseract::instance().destroy(api);
        }
    }
}

QStringList TesseractTextRecognizer::dataFolders()
{
    QStringList folders;
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        folders << prefix << prefix + QStringLiteral("/tessdata");
    folders << QStringLiteral("/usr/share/tesseract-ocr/5/tessdata") << QStringLiteral("/usr/share/tesseract-ocr/4.00/tessdata")
            << QStringLiteral("/usr/share/tessdata");
    return folders;
}

QStringList TesseractTextRecognizer::installedLanguages(const QString& folder)
{
    QStringList codes;
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.traineddata")}, QDir::Files, QDir::Name)) {
        const QString code = QFileInfo(file).completeBaseName();
        if (code != QLatin1String("osd"))
            codes.append(code);
    }
    return codes;
}

QStringList TesseractTextRecognizer::languages(const QStringList& uiLanguages, const QStringList& installed,
                                               const QString& script)
{
    QStringList interfaceCodes;
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = codeFor(uiLanguage);
        if (!code.isEmpty() && !interfaceCodes.contains(code))
            interfaceCodes.append(code);
    }
    const auto own = [&](const QStringList& ofScript) {
        QStringList codes;
        for (const QString& code : interfaceCodes)
            if (code != QLatin1String("eng") && ofScript.contains(code) && installed.contains(code))
                codes.append(code);
        return codes;
    };
    const auto found = std::find_if(scriptTable().begin(), scriptTable().end(),
                                    [&](const Script& entry) { return entry.names.contains(script); });
    const auto withEnglish = [&](QStringList codes) {
        if (installed.contains(QStringLiteral("eng")))
            codes.append(QStringLiteral("eng"));
        return codes;
    };
    const QStringList interfaceChoice = withEnglish(own(interfaceCodes));
    if (found == scriptTable().end())
        return interfaceChoice;
    QStringList codes = own(found->codes);
    if (found == scriptTable().begin()) {
        codes = withEnglish(codes);
    } else {
        for (const QString& code : found->codes)
            if (!codes.contains(code) && installed.contains(code))
                codes.append(code);
    }
    return codes.isEmpty() ? interfaceChoice : codes;
}

namespace {

TessBaseAPI* open(const QString& folder, const QString& codes)
{
    const Tesseract& t = Tesseract::instance();
    TessBaseAPI* api = t.create();
    if (!api)
        return nullptr;
    // The library reports on standard error; nothing of it is for the user.
    t.setVariable(api, "debug_file", "/dev/null");
    if (t.init(api, QFile::encodeName(folder).constData(), codes.toLatin1().constData()) == 0)
        return api;
    t.end(api);
    t.destroy(api);
    return nullptr;
}

} // namespace

bool TesseractTextRecognizer::ready() const
{
    if (m_tried)
        return !m_interfaceCodes.isEmpty();
    m_tried = true;
    if (!Tesseract::instance().loaded)
        return false;
    for (const QString& folder : dataFolders()) {
        const QStringList installed = installedLanguages(folder);
        const QStringList codes = languages(m_uiLanguages, installed);
        if (codes.isEmpty())
            continue;
        TessBaseAPI* api = open(folder, joined(codes));
        if (!api)
            continue;
        Tesseract::instance().setPageSegMode(api, tesseract::PSM_AUTO);
        m_folder = folder;
        m_installed = installed;
        m_interfaceCodes = codes;
        m_engines.insert(joined(codes), api);
        return true;
    }
    return false;
}

TessBaseAPI* TesseractTextRecognizer::engine(const QStringList& codes) const
{
    const QString key = joined(codes);
    const auto found = m_engines.constFind(key);
    if (found != m_engines.constEnd())
        return *found;
    TessBaseAPI* api = open(m_folder, key);
    if (api)
        Tesseract::instance().setPageSegMode(api, tesseract::PSM_AUTO);
    // A set that cannot be opened is remembered too, and not tried again.
    m_engines.insert(key, api);
    return api;
}

QString TesseractTextRecognizer::script(const QImage& grey) const
{
    const Tesseract& t = Tesseract::instance();
    if (!t.detectScript)
        return {};
    if (!m_scriptDetectorTried) {
        m_scriptDetectorTried = true;
        if (QFileInfo::exists(m_folder + QStringLiteral("/osd.traineddata")))
            m_scriptDetector = open(m_folder, QStringLiteral("osd"));
        // A line or two of screen text is all a capture often holds; the library's default asks
        // for fifty letters before it names a script.
        if (m_scriptDetector)
            t.setVariable(m_scriptDetector, "min_characters_to_try", "5");
    }
    if (!m_scriptDetector)
        return {};
    t.setImage(m_scriptDetector, grey.constBits(), grey.width(), grey.height(), 1, static_cast<int>(grey.bytesPerLine()));
    t.setSourceResolution(m_scriptDetector, 96);
    int degrees = 0;
    float orientationConfidence = 0;
    const char* name = nullptr;
    float scriptConfidence = 0;
    const bool detected = t.detectScript(m_scriptDetector, &degrees, &orientationConfidence, &name, &scriptConfidence);
    const QString script = detected && name ? QString::fromLatin1(name) : QString();
    t.clear(m_scriptDetector);
    return script;
}

TesseractTextRecognizer::Reading TesseractTextRecognizer::read(const QStringList& codes, const QImage& grey) const
{
    TessBaseAPI* api = engine(codes);
    if (!api)
        return {};
    const Tesseract& t = Tesseract::instance();
    t.setImage(api, grey.constBits(), grey.width(), grey.height(), 1, static_cast<int>(grey.bytesPerLine()));
    t.setSourceResolution(api, 96);
    if (t.recognize(api, nullptr) != 0) {
        t.clear(api);
        return {};
    }
    QStringList lines;
    if (TessResultIterator* iterator = t.iterator(api)) {
        do {
            char* text = t.text(iterator, tesseract::RIL_TEXTLINE);
            if (!text)
                continue;
            const QString line = QString::fromUtf8(text).trimmed();
            t.deleteText(text);
            if (!line.isEmpty())
                lines.append(line);
        } while (t.next(iterator, tesseract::RIL_TEXTLINE));
        t.deleteIterator(iterator);
    }
    Reading reading{lines.join(u'\n'), lines.isEmpty() ? 0 : t.meanConfidence(api)};
    t.clear(api);
    return reading;
}

QString TesseractTextRecognizer::recognize(const QImage& image) const
{
    if (image.isNull() || qint64(image.width()) * image.height() > maximumPixels)
        return {};
    std::lock_guard lock(m_mutex);
    if (!ready())
        return {};
    const Tesseract& t = Tesseract::instance();
    // The library asks for four threads whatever the machine is doing; on a busy machine they
    // fight for the processors and recognition takes a hundred times longer. Let the thread count
    // follow the load instead (a setting of the calling thread).
    if (t.setDynamicThreads)
        t.setDynamicThreads(1);
    // Transparent parts count as white paper.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    const QImage grey = flat.convertToFormat(QImage::Format_Grayscale8);
    Reading best = read(m_interfaceCodes, grey);
    if (m_languages == Languages::interfaceOnly)
        return best.text;
    QSet<QString> tried{joined(m_interfaceCodes)};
    const auto tryWith = [&](const QStringList& codes) {
        if (codes.isEmpty() || tried.contains(joined(codes)))
            return;
        tried.insert(joined(codes));
        Reading reading = read(codes, grey);
        if (reading.confidence > best.confidence)
            best = std::move(reading);
    };
    tryWith(languages(m_uiLanguages, m_installed, script(grey)));
    if (best.confidence < doubtfulBelow) {
        for (const Script& other : scriptTable())
            tryWith(languages(m_uiLanguages, m_installed, other.names.first()));
    }
    return best.text;
}
