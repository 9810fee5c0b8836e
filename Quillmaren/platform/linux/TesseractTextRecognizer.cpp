#include "platform/linux/TesseractTextRecognizer.hpp"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QPainter>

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
            && resolve(library, t.deleteText, "TessDeleteText") && resolve(library, t.clear, "TessBaseAPIClear");
        if (!t.loaded) {
            qWarning("text recognition is not available: %s", qPrintable(library.errorString()));
            return t;
        }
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
        {QLocale::German, QStringLiteral("deu")},   {QLocale::French, QStringLiteral("fra")},
        {QLocale::Japanese, QStringLiteral("jpn")}, {QLocale::Spanish, QStringLiteral("spa")},
        {QLocale::Italian, QStringLiteral("ita")},  {QLocale::Portuguese, QStringLiteral("por")},
        {QLocale::Dutch, QStringLiteral("nld")},    {QLocale::Russian, QStringLiteral("rus")},
        {QLocale::Korean, QStringLiteral("kor")},   {QLocale::Polish, QStringLiteral("pol")},
        {QLocale::English, QStringLiteral("eng")},
    };
    return codes.value(locale.language());
}

bool installed(const QString& folder, const QString& code)
{
    return QFileInfo::exists(folder + u'/' + code + QStringLiteral(".traineddata"));
}

} // namespace

TesseractTextRecognizer::TesseractTextRecognizer(QStringList uiLanguages) : m_uiLanguages(std::move(uiLanguages)) {}

TesseractTextRecognizer::~TesseractTextRecognizer()
{
    if (m_api) {
        Tesseract::instance().end(m_api);
        Tesseract::instance().destroy(m_api);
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

QStringList TesseractTextRecognizer::languages(const QStringList& uiLanguages, const QString& folder)
{
    QStringList codes;
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = codeFor(uiLanguage);
        if (!code.isEmpty() && code != QLatin1String("eng") && !codes.contains(code) && installed(folder, code))
            codes.append(code);
    }
    if (installed(folder, QStringLiteral("eng")))
        codes.append(QStringLiteral("eng"));
    return codes;
}

bool TesseractTextRecognizer::ready() const
{
    if (m_tried)
        return m_api != nullptr;
    m_tried = true;
    for (const QString& folder : dataFolders()) {
        const QStringList codes = languages(m_uiLanguages, folder);
        if (codes.isEmpty())
            continue;
        const Tesseract& t = Tesseract::instance();
        if (!t.loaded)
            return false;
        TessBaseAPI* api = t.create();
        if (!api)
            return false;
        // The library reports on standard error; nothing of it is for the user.
        t.setVariable(api, "debug_file", "/dev/null");
        if (t.init(api, QFile::encodeName(folder).constData(), codes.join(u'+').toLatin1().constData()) == 0) {
            t.setPageSegMode(api, tesseract::PSM_AUTO);
            m_api = api;
            return true;
        }
        t.end(api);
        t.destroy(api);
    }
    return false;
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
    t.setImage(m_api, grey.constBits(), grey.width(), grey.height(), 1, static_cast<int>(grey.bytesPerLine()));
    t.setSourceResolution(m_api, 96);
    if (t.recognize(m_api, nullptr) != 0) {
        t.clear(m_api);
        return {};
    }
    QStringList lines;
    if (TessResultIterator* iterator = t.iterator(m_api)) {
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
    t.clear(m_api);
    return lines.join(u'\n');
}
