// Text recognition with the installed tesseract data, on a capture of two label-sized lines
// (720 × 120) under an English interface, one recognition per iteration.
//   LatinCapture/interfaceOnly: English text read with the interface's languages alone.
//   LatinCapture/followTheText: the same with script detection first, as "Grab Text" runs it.
//     Expect a few tens of milliseconds more than interfaceOnly: detection on a small image is
//     cheap, and confident English text is read once.
//   CyrillicCapture/followTheText: Russian text (with the Russian data installed), which is read
//     again with the languages of its script.
#include "platform/linux/TesseractTextRecognizer.hpp"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QImage capture(const QString& first, const QString& second)
{
    QImage image(720, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, 45), first);
    painter.drawText(QPoint(20, 85), second);
    return image;
}

void recognise(benchmark::State& state, const QImage& image, TesseractTextRecognizer::Languages languages)
{
    const TesseractTextRecognizer recognizer({QStringLiteral("en-US")}, languages);
    // The first recognition loads the library and its data.
    if (recognizer.recognize(image).isEmpty()) {
        state.SkipWithError("nothing recognised (is tesseract's data installed?)");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.recognize(image));
}

void LatinCapture(benchmark::State& state)
{
    const auto languages = static_cast<TesseractTextRecognizer::Languages>(state.range(0));
    state.SetLabel(languages == TesseractTextRecognizer::Languages::interfaceOnly ? "interfaceOnly" : "followTheText");
    recognise(state, capture(QStringLiteral("Grab the text from the screen"), QStringLiteral("Invoice 4721, due in March")),
              languages);
}
BENCHMARK(LatinCapture)
    ->Arg(int(TesseractTextRecognizer::Languages::interfaceOnly))
    ->Arg(int(TesseractTextRecognizer::Languages::followTheText))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void CyrillicCapture(benchmark::State& state)
{
    recognise(state, capture(QStringLiteral("Привет мир, 2026"), QStringLiteral("Съешь же ещё этих мягких булок")),
              TesseractTextRecognizer::Languages::followTheText);
}
BENCHMARK(CyrillicCapture)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
