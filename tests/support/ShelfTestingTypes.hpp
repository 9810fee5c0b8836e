#pragma once

#include "FakeDesktopActions.hpp"
#include "FakeSharing.hpp"
#include "ManualScheduler.hpp"
#include "shelf/ShelfActions.hpp"
#include "shelf/TrayDrop.hpp"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <future>
#include <memory>

// A QML type for the shelf's gallery pages, registered in module "QuillmarenTesting":
//   TestShelf   a shelf of its own (settings in a temporary folder, virtual time) with actions
//               over fake desktop actions and sharing; `files` fills it with real files made on
//               the spot ("png:<name>:<colour>", "text:<name>", "pdf:<name>", "folder:<name>"),
//               `removed` moves that many items from the front into the undo buffer, `loading`
//               keeps that many imports running until the object goes
//   TestSetAsideShelf   the same, over a stored list that could not be read (set aside, the
//               page's notice showing)
void registerShelfTestingTypes();

class TestShelf;

class TestShelfObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(TrayDrop* shelf READ shelf CONSTANT)
    Q_PROPERTY(ShelfActions* actions READ actions CONSTANT)
    Q_PROPERTY(QStringList files READ files WRITE setFiles)
    Q_PROPERTY(int removed READ removed WRITE setRemoved)
    Q_PROPERTY(int loading READ loading WRITE setLoading)
    Q_PROPERTY(QString retention READ retention WRITE setRetention)

public:
    explicit TestShelfObject(QObject* parent = nullptr);
    // A shelf that starts over `storedList` as its stored "TrayDropItems".
    TestShelfObject(QObject* parent, const QByteArray& storedList);
    ~TestShelfObject() override;

    TrayDrop* shelf() const { return m_shelf.get(); }
    ShelfActions* actions() const { return m_actions.get(); }
    QStringList files() const { return m_files; }
    void setFiles(const QStringList& files);
    int removed() const { return m_removed; }
    void setRemoved(int count);
    int loading() const { return m_loading; }
    void setLoading(int count);
    QString retention() const { return m_retention; }
    // A choice's raw value ("1 Week"), or "custom:<count>:<unit raw value>".
    void setRetention(const QString& retention);

    void classBegin() override {}
    // The settings apply in a fixed order once all are given: files, retention, removals, imports.
    void componentComplete() override;

    // Makes the file a `files` entry describes in `folder`; its path.
    static QString makeFile(const QString& folder, const QString& description);

    ManualScheduler scheduler;
    FakeDesktopActions desktop;
    FakeSharing sharing;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TrayDrop> m_shelf;
    std::unique_ptr<ShelfActions> m_actions;
    QStringList m_files;
    int m_removed = 0;
    int m_loading = 0;
    QString m_retention;
    std::promise<void> m_release;
    std::shared_future<void> m_released;
    QList<QThread*> m_imports;
    bool m_complete = false;
    void apply();
};

class TestSetAsideShelfObject : public TestShelfObject {
    Q_OBJECT

public:
    explicit TestSetAsideShelfObject(QObject* parent = nullptr) : TestShelfObject(parent, "[{\"id\":") {}
};
