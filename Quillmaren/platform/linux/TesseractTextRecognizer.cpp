#include "platform/linux/TesseractTextRecognizer.hpp"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace {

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
    if (m_api)
        m_api->End();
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
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        // The library reports on standard error; nothing of it is for the user.
        api->SetVariable("debug_file", "/dev/null");
        if (api->Init(QFile::encodeName(folder).constData(), codes.join(u'+').toLatin1().constData(),
                      tesseract::OEM_DEFAULT)
            == 0) {
            api->SetPageSegMode(tesseract::PSM_AUTO);
            m_api = std::move(api);
            return true;
        }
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
    // The library asks for four threads whatever the machine is doing; on a busy machine they
    // fight for the processors and recognition takes a hundred times longer. Let the thread count
    // follow the load instead (a setting of the calling thread).
    omp_set_dynamic(1);
    // Transparent parts count as white paper.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    const QImage grey = flat.convertToFormat(QImage::Format_Grayscale8);
    m_api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, static_cast<int>(grey.bytesPerLine()));
    m_api->SetSourceResolution(96);
    if (m_api->Recognize(nullptr) != 0) {
        m_api->Clear();
        return {};
    }
    QStringList lines;
    std::unique_ptr<tesseract::ResultIterator> iterator(m_api->GetIterator());
    if (iterator) {
        do {
            std::unique_ptr<char[]> text(iterator->GetUTF8Text(tesseract::RIL_TEXTLINE));
            if (!text)
                continue;
            const QString line = QString::fromUtf8(text.get()).trimmed();
            if (!line.isEmpty())
                lines.append(line);
        } while (iterator->Next(tesseract::RIL_TEXTLINE));
    }
    m_api->Clear();
    return lines.join(u'\n');
}
