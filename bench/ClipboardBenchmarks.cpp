// The clipboard history at its realistic worst: 10,000 clips of mixed kinds and sizes.
// Targets: filtering well under 5 ms, a JSON round trip under 50 ms.

#include "ClipboardHash.hpp"
#include "ClipboardHistory.hpp"
#include "ClipboardItem.hpp"
#include "JSONCoding.hpp"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QUuid>

#include <random>

namespace {

constexpr int historySize = 10000;

const QStringList words{
    QStringLiteral("the"),      QStringLiteral("meeting"), QStringLiteral("budget"),  QStringLiteral("and"),
    QStringLiteral("project"),  QStringLiteral("release"), QStringLiteral("notes"),   QStringLiteral("for"),
    QStringLiteral("customer"), QStringLiteral("invoice"), QStringLiteral("deploy"),  QStringLiteral("server"),
    QStringLiteral("function"), QStringLiteral("return"),  QStringLiteral("value"),   QStringLiteral("a"),
    QStringLiteral("of"),       QStringLiteral("to"),      QStringLiteral("with"),    QStringLiteral("report"),
    QStringLiteral("Quarterly"), QStringLiteral("Draft"),  QStringLiteral("TODO"),    QStringLiteral("config"),
    QStringLiteral("Note:"),    QStringLiteral("10:30"),   QStringLiteral("x = 1;"),  QStringLiteral("(see below)"),
};
const QStringList accentedWords{QStringLiteral("café"), QStringLiteral("Grüße"), QStringLiteral("naïve"),
                                QStringLiteral("résumé"), QStringLiteral("Ærø"), QStringLiteral("東京")};

class Corpus {
public:
    explicit Corpus(unsigned seed) : m_random(seed) {}

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    QString sentence(int length, bool accented)
    {
        QString text;
        text.reserve(length + 16);
        while (text.size() < length) {
            if (!text.isEmpty())
                text += uniform(0, 12) == 0 ? u'\n' : u' ';
            const bool pickAccent = accented && uniform(0, 15) == 0;
            text += pickAccent ? accentedWords[uniform(0, accentedWords.size() - 1)]
                               : words[uniform(0, words.size() - 1)];
        }
        return text;
    }

    // Mostly a line or two of text, some paragraphs, now and then a page (one clip in thirty);
    // links, screenshots (half of them with recognised text) and files in between. On average
    // about 200 characters of text per clip.
    ClipboardItem clip(double copiedAt)
    {
        using Kind = ClipboardItem::Kind;
        const int roll = uniform(0, 99);
        const bool accented = uniform(0, 9) == 0;
        Kind kind = Kind::text;
        std::optional<QString> text;
        QStringList filePaths;
        std::optional<QString> imageFileName;
        std::optional<QString> ocrText;
        QString hash;
        if (roll < 70) {
            const int size = roll < 45 ? uniform(5, 100) : roll < 67 ? uniform(100, 800) : uniform(800, 6000);
            QString body = sentence(size, accented);
            if (uniform(0, 49) == 0)
                body += QStringLiteral("\nAPI_TOKEN=") + QString::number(uniform(100000, 999999)) + u'x';
            hash = ClipboardHash::of(body);
            text = std::move(body);
        } else if (roll < 82) {
            kind = Kind::link;
            text = QStringLiteral("https://example.com/") + sentence(uniform(20, 120), false).replace(u' ', u'/')
                   + QStringLiteral("?id=") + QString::number(uniform(1, 1 << 30));
            hash = ClipboardHash::of(*text);
        } else if (roll < 92) {
            kind = Kind::image;
            imageFileName = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png");
            if (uniform(0, 1) == 0)
                ocrText = sentence(uniform(50, 500), accented);
            hash = ClipboardHash::of(imageFileName->toUtf8());
        } else {
            kind = Kind::file;
            const int count = uniform(1, 3);
            for (int index = 0; index < count; ++index)
                filePaths.append(QStringLiteral("/home/ann/Documents/") + words[uniform(0, words.size() - 1)] + u'-'
                                 + QString::number(uniform(1, 99999)) + QStringLiteral(".pdf"));
            hash = ClipboardHash::of(filePaths);
        }
        return ClipboardItem{QUuid::createUuid(), kind, text, filePaths, imageFileName, hash, Date{copiedAt},
                             QStringLiteral("org.gnome.TextEditor"), ocrText};
    }

private:
    std::mt19937 m_random;
};

// A full history: 10,000 clips, a limit of 10,000 and twenty pins.
const ClipboardHistory& fullHistory()
{
    static const ClipboardHistory history = [] {
        Corpus corpus(2026);
        QList<ClipboardItem> items;
        items.reserve(historySize);
        for (int index = 0; index < historySize; ++index)
            items.append(corpus.clip(800000000.0 - index * 60.0));
        QSet<QString> pins;
        for (int index = 0; index < historySize; index += historySize / 20)
            pins.insert(items[index].contentHash());
        return ClipboardHistory(items, historySize, pins);
    }();
    return history;
}

void add(benchmark::State& state)
{
    ClipboardHistory history = fullHistory();
    Corpus corpus(7);
    QList<ClipboardItem> fresh;
    for (int index = 0; index < 1024; ++index)
        fresh.append(corpus.clip(900000000.0 + index));
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.add(fresh[next]));
        next = (next + 1) % fresh.size();
    }
}

void filtered(benchmark::State& state, const QString& query)
{
    const ClipboardHistory& history = fullHistory();
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<ClipboardItem> result = history.filtered(std::nullopt, query, false);
        found = result.size();
        benchmark::DoNotOptimize(result.constData());
    }
    state.counters["found"] = static_cast<double>(found);
}

// The first search after the history was read: no clip has had its secret check yet.
void firstFiltered(benchmark::State& state, const QString& query)
{
    const QByteArray stored = JSONCoding::encodeDocument(fullHistory());
    for (auto _ : state) {
        state.PauseTiming();
        const auto history = JSONCoding::decodeDocument<ClipboardHistory>(stored);
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.filtered(std::nullopt, query, false));
    }
}

void firstExpiredSecrets(benchmark::State& state)
{
    const QByteArray stored = JSONCoding::encodeDocument(fullHistory());
    for (auto _ : state) {
        state.PauseTiming();
        const auto history = JSONCoding::decodeDocument<ClipboardHistory>(stored);
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.expiredSecrets(Date{900000000.0}));
    }
}

void expiredSecrets(benchmark::State& state)
{
    const ClipboardHistory& history = fullHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(history.expiredSecrets(Date{900000000.0}));
}

void encode(benchmark::State& state)
{
    const ClipboardHistory& history = fullHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(JSONCoding::encodeDocument(history));
    state.counters["bytes"] = static_cast<double>(JSONCoding::encodeDocument(history).size());
}

void decode(benchmark::State& state)
{
    const QByteArray document = JSONCoding::encodeDocument(fullHistory());
    for (auto _ : state)
        benchmark::DoNotOptimize(JSONCoding::decodeDocument<ClipboardHistory>(document));
}

void roundTrip(benchmark::State& state)
{
    const ClipboardHistory& history = fullHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(JSONCoding::decodeDocument<ClipboardHistory>(JSONCoding::encodeDocument(history)));
}

const bool registered = [] {
    benchmark::RegisterBenchmark("ClipboardHistory.add", add)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ClipboardHistory.filtered/empty", filtered, QString())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClipboardHistory.filtered/word", filtered, QStringLiteral("Meeting"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClipboardHistory.filtered/accented", filtered, QStringLiteral("grüße"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClipboardHistory.filtered/word/firstSearch", firstFiltered,
                                 QStringLiteral("Meeting"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClipboardHistory.expiredSecrets", expiredSecrets)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClipboardHistory.expiredSecrets/first", firstExpiredSecrets)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClipboardHistory.json/encode", encode)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClipboardHistory.json/decode", decode)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ClipboardHistory.json/roundTrip", roundTrip)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
