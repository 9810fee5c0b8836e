// Renders every page in tests/gallery/pages to a PNG file of the same name, so that anyone can
// look at the views without running the application:
//
//     QuillmarenGallery <output folder>        (ctest runs it under Xvfb into build/gallery)
//
// A page is a QML file whose root item has its own size. The run fails when a page does not
// load, logs a QML warning, or renders nothing. A page whose first line reads
// "// gallery language: de" is rendered with that language's string table installed; one that
// also has a line "// gallery wide font" among its first lines, in a font as wide as the widest a
// user may choose (every letter twice as far apart).
#include "WideFont.hpp"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QQmlEngine>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <optional>

Q_IMPORT_QML_PLUGIN(QuillmarenPlugin)

namespace {
int qmlWarnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String(".qml")))
        ++qmlWarnings;
    previousHandler(type, context, message);
}

// Waits until the window has drawn `frames` frames (at most a few seconds).
bool waitForFrames(QQuickView& view, int frames)
{
    int swapped = 0;
    QEventLoop loop;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
        if (++swapped >= frames)
            loop.quit();
        else
            view.update();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    view.update();
    loop.exec();
    return swapped >= frames;
}

// The language a page asks for in its first line, or nothing.
QString pageLanguage(const QString& page)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression marker(QStringLiteral("^//\\s*gallery language:\\s*([A-Za-z_]+)"));
    const auto match = marker.match(QString::fromUtf8(file.readLine()));
    return match.hasMatch() ? match.captured(1) : QString();
}

// Whether a page asks for the wide font in one of its first lines.
bool pageWantsWideFont(const QString& page)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (int line = 0; line < 3 && !file.atEnd(); ++line) {
        if (file.readLine().trimmed() == "// gallery wide font")
            return true;
    }
    return false;
}

bool render(const QString& page, const QString& outputFolder)
{
    QTranslator translator;
    const QString language = pageLanguage(page);
    if (!language.isEmpty()) {
        if (!translator.load(QStringLiteral(":/i18n/quillmaren_") + language)) {
            std::fprintf(stderr, "[!] %s: no string table for %s\n", qPrintable(page), qPrintable(language));
            return false;
        }
        QCoreApplication::installTranslator(&translator);
    }
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    std::optional<WideFont> wide;
    if (pageWantsWideFont(page))
        wide.emplace();
    QQuickView view;
    // Qt 6.4 does not look for modules in the resources by itself.
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setColor(Qt::black);
    view.setSource(QUrl::fromLocalFile(page));
    if (view.status() != QQuickView::Ready) {
        for (const auto& error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return false;
    }
    view.show();
    // A page that opens things after it shows (menus, submenus) says when it is done with
    // `galleryBusy`.
    QObject* root = view.rootObject();
    if (root && root->property("galleryBusy").isValid()) {
        QDeadlineTimer patience(10000);
        while (root->property("galleryBusy").toBool() && !patience.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (root->property("galleryBusy").toBool()) {
            std::fprintf(stderr, "[!] %s: still busy after 10 s\n", qPrintable(page));
            return false;
        }
    }
    // Let the first frames settle (fonts, layouts, the short springs of the controls) before grabbing.
    if (!waitForFrames(view, 20)) {
        std::fprintf(stderr, "[!] %s: the window never drew\n", qPrintable(page));
        return false;
    }
    const QImage image = view.grabWindow();
    const QString name = QFileInfo(page).completeBaseName() + QStringLiteral(".png");
    const QString target = QDir(outputFolder).filePath(name);
    if (image.isNull() || !image.save(target)) {
        std::fprintf(stderr, "[!] %s: could not grab or save %s\n", qPrintable(page), qPrintable(target));
        return false;
    }
    std::printf("[*] %s (%dx%d)\n", qPrintable(target), image.width(), image.height());
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    previousHandler = qInstallMessageHandler(countWarnings);
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUILLMAREN_VERSION));
    const QString outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(outputFolder);

    const QDir pages(qEnvironmentVariable("GALLERY_PAGES", QStringLiteral(QUILLMAREN_GALLERY_PAGES)));
    const QStringList files = pages.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "[!] no gallery pages in %s\n", qPrintable(pages.path()));
        return 1;
    }
    bool ok = true;
    for (const QString& file : files)
        ok = render(pages.filePath(file), outputFolder) && ok;
    if (qmlWarnings > 0) {
        std::fprintf(stderr, "[!] %d QML warning(s) while rendering\n", qmlWarnings);
        ok = false;
    }
    return ok ? 0 : 1;
}
