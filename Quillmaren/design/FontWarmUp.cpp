#include "design/FontWarmUp.hpp"

#include "design/Design.hpp"
#include "design/SymbolTable.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickWindow>

#include <set>
#include <utility>
#include <vector>

namespace FontWarmUp {

namespace {

// Each font (family, pixel size, weight) is made once per run, and making one costs about a
// millisecond here, nearly all of it in fontconfig's matching: the first opening would make a
// score of them. These are the sizes and weights of the text styles and of the symbols (a
// symbol's font is 1.15 times its size) at the weights the pages give them. They are held for
// the run: Qt lets a font no text uses go some seconds later once its fonts add up to a few
// megabytes (a text font's whole file counts for each size), and would make it again.
void loadFonts()
{
    // (Let go before the application ends: a font outliving it would be let go into nothing.)
    static std::vector<QFont> held;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { held.clear(); });
    constexpr int weights[] = {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold};
    std::set<int> textSizes;
    for (const Design::TextStyle& style : Design::textStyles())
        textSizes.insert(style.pixelSize);
    const QFont text = QGuiApplication::font();
    QFont symbols = text;
    symbols.setFamily(SymbolTable::fontFamily());
    const std::pair<QFont, std::set<int>> fonts[] = {
        {text, textSizes},
        {symbols, {12, 13, 14, 15, 16, 17, 25}}, // the symbols of sizes 10 to 15 and 22
    };
    for (const auto& [base, sizes] : fonts) {
        for (const int size : sizes) {
            for (const int weight : weights) {
                QFont font = base;
                font.setPixelSize(size);
                font.setWeight(QFont::Weight(weight));
                (void)QFontMetricsF(font).height(); // makes the font
                held.push_back(font);
            }
        }
    }
}

} // namespace

void run(QQuickWindow* window)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    (void)QFontDatabase::families();
    (void)SymbolTable::fontFamily();
    if (!window) {
        loadFonts();
        return;
    }
    // Registering the symbol font tells every window that the fonts changed, and a window drops
    // the thread's fonts when it next draws: fonts made before that would be made again by the
    // first opening. They are made once the window has drawn that frame.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { loadFonts(); },
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    window->update();
}

} // namespace FontWarmUp
