#include "GraphicsBackend.hpp"

#include <QStringList>

namespace GraphicsBackend {
namespace {

// Mesa reads "1", "true" and "yes" as set.
bool mesaFlagSet(const QString& value)
{
    const QString text = value.trimmed().toLower();
    return text == QLatin1String("1") || text == QLatin1String("true") || text == QLatin1String("yes");
}

} // namespace

bool isSoftwareRenderer(QStringView renderer)
{
    static const char* const rasterisers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};
    for (const char* name : rasterisers) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Choice choose(const Facts& facts)
{
    if (!facts.quickBackend.trimmed().isEmpty() || !facts.rhiBackend.trimmed().isEmpty())
        return Choice::asConfigured;
    const QString option = facts.option.trimmed().toLower();
    if (option == QLatin1String("software"))
        return Choice::software;
    if (option == QLatin1String("opengl"))
        return Choice::openGL;
    // Without GLX there is no OpenGL to draw with at all.
    if (!facts.glx)
        return Choice::software;
    if (mesaFlagSet(facts.alwaysSoftware))
        return Choice::software;
    const QString gallium = facts.galliumDriver.trimmed().toLower();
    if (gallium == QLatin1String("llvmpipe") || gallium == QLatin1String("softpipe") || gallium == QLatin1String("swr"))
        return Choice::software;
    // No way to the GPU: Mesa rasterises in software.
    if (!facts.directRendering)
        return Choice::software;
    if (!facts.renderer)
        return Choice::probe;
    if (facts.renderer->trimmed().isEmpty())
        return Choice::asConfigured; // the probe found no OpenGL: Qt decides and
                                     // reports
    return isSoftwareRenderer(*facts.renderer) ? Choice::software : Choice::openGL;
}

QString optionIn(const QStringList& arguments)
{
    static const QString name = QStringLiteral("--graphics");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(name + u'='))
            return argument.mid(name.size() + 1);
        if (argument == name && i + 1 < arguments.size())
            return arguments[i + 1];
    }
    return {};
}

} // namespace GraphicsBackend
