#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>

class TestPanel;
Q_MOC_INCLUDE("TestPanel.hpp")

// Quick search's fixtures for tests and the gallery, registered in "QuillmarenTesting" 1.0 next
// to the panel's (NotchTesting.hpp):
//   SearchFixture   puts the fixture applications into a test panel's catalogue, each with the
//                   icon its desktop entry names, and types a query into the search session
void registerSearchTestingTypes();

namespace SearchSamples {

// The folder of the fixture desktop entries ("applications") and their icons ("icons").
QString folder();
// Reads the fixture entries with the real desktop-entry reader and hands them, with their icons
// (looked up as the desktop does, the fixture icons installed as unthemed icons), to the panel's
// installed applications and its catalogue.
void installApplications(TestPanel& panel);

} // namespace SearchSamples

class SearchFixture : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(TestPanel* panel READ panel WRITE setPanel)
    Q_PROPERTY(QString query READ query WRITE setQuery)

public:
    using QObject::QObject;

    TestPanel* panel() const { return m_panel; }
    void setPanel(TestPanel* panel) { m_panel = panel; }
    QString query() const { return m_query; }
    void setQuery(const QString& query) { m_query = query; }

    void classBegin() override {}
    void componentComplete() override;

private:
    TestPanel* m_panel = nullptr;
    QString m_query;
};
