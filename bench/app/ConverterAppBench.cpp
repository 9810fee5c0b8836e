// The converter page on a display, over the rates of every current ISO currency (about as many as
// the exchange-rate service lists).
//   KeystrokeInAmount/<category>: one digit typed into the amount field, on length (0) or on
//     currency (1). Time: from the key press until the frame that shows the new result; CPU: what
//     the key costs the main thread. Expect a few milliseconds for either, independent of the
//     number of currencies: typing converts the amount and nothing else (when every key built the
//     unit menus' ~170 entries anew, a key in the currency category cost 0.2 to 0.6 s, and the
//     process grew by about 13 MB a key). The counter "grownMB" is what the process's resident
//     memory grew by over the run.
#include "BenchDesktop.hpp"
#include "Clock.hpp"
#include "shell/QtScheduler.hpp"
#include "shell/ToolSession.hpp"
#include "platform/WebClient.hpp"
#include "tools/information/ConverterModel.hpp"
#include "tools/information/CurrencyService.hpp"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <unicode/ucurr.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

namespace {

// One unit of every current ISO currency, updated just now (so nothing is fetched).
CurrencyRates everyIsoCurrency()
{
    CurrencyRates rates{QStringLiteral("USD"), Clock::system().now(), {}};
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration* codes = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status);
    double rate = 0.37;
    for (const char* code = uenum_next(codes, nullptr, &status); U_SUCCESS(status) && code;
         code = uenum_next(codes, nullptr, &status)) {
        rates.rates[QString::fromLatin1(code)] = rate;
        rate = rate * 1.07 + 0.05;
    }
    uenum_close(codes);
    rates.rates[QStringLiteral("USD")] = 1;
    return rates;
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

// The converter page in a window of its own, on `category`, with the amount field focused.
class ConverterPage {
public:
    explicit ConverterPage(const QString& category)
    {
        UserDefaults::standard().setValue(QLatin1String(ConverterModel::categoryKey), category);
        currency.setRates(everyIsoCurrency());
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/tools/information/ConverterView.qml")));
        page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("currency"), QVariant::fromValue(&currency)},
             {QStringLiteral("session"), QVariant::fromValue(&session)}})));
        if (!page)
            return;
        page->setParentItem(window.contentItem());
        page->setSize(QSizeF(608, 236));
        window.resize(608, 236);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; }, Qt::DirectConnection);
        window.show();
        window.requestActivate();
        runEventsUntil([this] { return window.isActive() && frames > 0; });
        amount = page->findChild<QQuickItem*>(QStringLiteral("amountField"));
        result = page->findChild<QQuickItem*>(QStringLiteral("result"));
        if (amount) {
            amount->forceActiveFocus();
            amount->setProperty("cursorPosition", amount->property("length"));
        }
    }

    bool ready() const { return amount && result && amount->hasActiveFocus() && session.from(); }

    // Types a digit and waits for the frame that shows its result; false when none came.
    bool type(QChar digit)
    {
        const QString before = result->property("text").toString();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, digit);
        QCoreApplication::sendEvent(&window, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, digit);
        QCoreApplication::sendEvent(&window, &up);
        const int framesBefore = frames;
        window.update();
        return result->property("text").toString() != before && runEventsUntil([&] { return frames > framesBefore; });
    }

    BenchHome home;
    WebClient web{QtScheduler::main()};
    CurrencyService currency{WebServiceContext{&web}};
    ToolSession session;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
    QQuickItem* amount = nullptr;
    QQuickItem* result = nullptr;
    std::atomic<int> frames = 0;
};

void KeystrokeInAmount(benchmark::State& state)
{
    ConverterPage page(state.range(0) ? QStringLiteral("currency") : QStringLiteral("length"));
    if (!page.ready()) {
        state.SkipWithError("the converter page did not load, or its amount field took no focus");
        return;
    }
    const double before = residentMegabytes();
    for (auto _ : state) {
        // Digits that keep the amount short, so every key changes the result.
        if (page.session.input().size() > 8)
            page.session.setInput(QStringLiteral("1"));
        QElapsedTimer elapsed;
        elapsed.start();
        if (!page.type(QChar(char16_t(u'1' + state.iterations() % 9)))) {
            state.SkipWithError("the page never showed the new result");
            break;
        }
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
    }
    state.counters["grownMB"] = residentMegabytes() - before;
}
BENCHMARK(KeystrokeInAmount)->Arg(0)->Arg(1)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
