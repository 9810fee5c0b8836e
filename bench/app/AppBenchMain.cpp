// The main of the benchmarks that need the application's services and a display: one
// QApplication for the whole run (`./quill bench` starts them in a private Xvfb).
#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

// The application's QML module, for the benchmarks that show its pages.
Q_IMPORT_QML_PLUGIN(QuillmarenPlugin)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
