// The quick note page on a display, with a long note.
//   KeystrokeInNote/<characters>: one key typed at the end of a note of 100 000 or 1 000 000
//     characters (short lines, as a pasted log or a long list). Time: from the key press until
//     the frame that shows it (frames are paced, so about one frame at the least); CPU: what the
//     key costs the main thread, layout and drawing included. Expect a few milliseconds of CPU
//     for either size, well under the 50 ms the panel may ever stall: a long note is counted off
//     the main thread (counted on it, a key in the 1 000 000-character note cost about 27 ms).
//   CountsAfterBurst/1000000: ten keys typed one after another into such a note, from the first
//     press until the footer shows the counts of the note with all ten: how long the counts lag
//     behind typing (about two counts, a few tenths of a second at the most).
#include "BenchDesktop.hpp"
#include "tools/planning/NotesService.hpp"
#include "tools/planning/QuickNotePage.hpp"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

namespace {

QString longNote(qsizetype characters)
{
    const QString line = QStringLiteral("2024-05-02 09:14 résumé draft sent to Jo, שלום, 👍🏽 call back before six.\n");
    QString note;
    note.reserve(characters + line.size());
    while (note.size() < characters)
        note += line;
    return note;
}

// The quick note page in a window of its own, over a note service in a private home, with the
// editor's cursor at the end of the note.
class NotePage {
public:
    explicit NotePage(const QString& note)
    {
        notes.setText(note);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/tools/planning/QuickNoteView.qml")));
        page.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("notes"), QVariant::fromValue(&notes)}})));
        if (!page)
            return;
        page->setParentItem(window.contentItem());
        page->setSize(QSizeF(608, 380));
        window.resize(608, 380);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; }, Qt::DirectConnection);
        window.show();
        window.requestActivate();
        runEventsUntil([this] { return window.isActive() && frames > 0; });
        editor = page->findChild<QQuickItem*>(QStringLiteral("noteEditor"));
        counts = page->findChild<QQuickItem*>(QStringLiteral("noteCounts"));
        if (editor) {
            editor->forceActiveFocus();
            editor->setProperty("cursorPosition", editor->property("length"));
        }
    }

    bool ready() const { return editor && counts && editor->hasActiveFocus(); }

    // Presses and releases a key, without waiting for anything.
    void press(QChar key)
    {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, key);
        QCoreApplication::sendEvent(&window, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, key);
        QCoreApplication::sendEvent(&window, &up);
    }

    // Types a key and waits for the frame that shows it; false when none came.
    bool type(QChar key)
    {
        const int before = frames;
        press(key);
        window.update();
        return runEventsUntil([&] { return frames > before; });
    }

    QString countsShown() const { return counts->property("text").toString(); }

    BenchHome home;
    NotesService notes;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
    QQuickItem* editor = nullptr;
    QQuickItem* counts = nullptr;
    std::atomic<int> frames = 0;
};

// Times each repetition of `repeat` on the page over a note of state.range(0) characters, by the
// wall clock; `repeat` answers false when what it waits for never came.
template <typename Repeat>
void overNote(benchmark::State& state, Repeat repeat)
{
    NotePage note(longNote(state.range(0)));
    if (!note.ready()) {
        state.SkipWithError("the quick note page did not load, or its editor took no focus");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        if (!repeat(note)) {
            state.SkipWithError("the page never showed what was typed");
            break;
        }
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
    }
}

void KeystrokeInNote(benchmark::State& state)
{
    overNote(state, [](NotePage& note) { return note.type(u'a'); });
}
BENCHMARK(KeystrokeInNote)->Arg(100000)->Arg(1000000)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

void CountsAfterBurst(benchmark::State& state)
{
    overNote(state, [](NotePage& note) {
        for (int key = 0; key < 10; ++key)
            note.press(u'b');
        const QString expected = QuickNotePage::countsText(note.notes.text());
        return runEventsUntil([&] { return note.countsShown() == expected; });
    });
}
BENCHMARK(CountsAfterBurst)->Arg(1000000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
