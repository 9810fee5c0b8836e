#include "SearchTesting.hpp"

#include "TestPanel.hpp"
#include "platform/linux/XdgApplications.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"

#include <QIcon>
#include <QQmlEngine>

void registerSearchTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<SearchFixture>("QuillmarenTesting", 1, 0, "SearchFixture");
}

namespace SearchSamples {

QString folder()
{
    return QStringLiteral(QUILLMAREN_TEST_DATA "/search");
}

void installApplications(TestPanel& panel)
{
    const QString icons = folder() + QStringLiteral("/icons");
    if (!QIcon::fallbackSearchPaths().contains(icons))
        QIcon::setFallbackSearchPaths(QIcon::fallbackSearchPaths() << icons);
    XdgApplications::Options options;
    options.dataDirectories = {folder()};
    options.locale = QStringLiteral("C");
    XdgApplications entries(options);
    const QList<InstalledApp> apps = entries.scan();
    FakeInstalledApplications& installed = panel.platform.applications;
    for (const InstalledApp& app : apps)
        installed.icons.insert(app.id, entries.icon(app));
    installed.setApps(apps);
    panel.services()->apps()->setApps(apps);
}

} // namespace SearchSamples

void SearchFixture::componentComplete()
{
    if (!m_panel)
        return;
    SearchSamples::installApplications(*m_panel);
    m_panel->services()->searchSession()->setQuery(m_query);
}
