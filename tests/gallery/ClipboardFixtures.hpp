#pragma once

#include "FakeServices.hpp"
#include "ManualScheduler.hpp"
#include "storage/UserDefaults.hpp"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class AppCatalog;
class ClipboardService;
class DigitKeys;
class ToolSession;

// A clipboard service over fakes, with settings of its own (in the file `settings`), in virtual
// time, keeping nothing on disk: the gallery's clipboard pages build on it.
struct FixtureClipboard : FakeClipboardDesktop {
    explicit FixtureClipboard(const QString& settings);

    UserDefaults defaults;
    ManualScheduler scheduler;
    std::unique_ptr<ClipboardService> service;
};

// The clipboard page's services in the states the gallery shows (QML singleton
// "ClipboardFixtures" of module "QuillmarenTesting"): `ClipboardFixtures.clipboard("clips")` and
// so on. Everything lives in a temporary home of its own for as long as the gallery page.
class ClipboardFixtures : public QObject {
    Q_OBJECT

public:
    explicit ClipboardFixtures(QObject* parent = nullptr);
    ~ClipboardFixtures() override;

    // "clips" (a text from the editor, a link, an image with its thumbnail and recognised text, a
    // file, a secret; the link pinned), "empty", "paused" (the clips, capture paused), "deleted"
    // (the unpinned clips cleared, the undo pending), "failed" (the clips, the last copy failed), "denied" (no access to the clipboard).
    Q_INVOKABLE ClipboardService* clipboard(const QString& scenario);
    // The installed applications: a text editor with an icon, which copied the text clip.
    Q_INVOKABLE AppCatalog* apps();
    // Digit keys that type digits (a US keyboard).
    Q_INVOKABLE DigitKeys* digitKeys();
    // A clipboard session searching for `query`.
    Q_INVOKABLE ToolSession* session(const QString& query = {});
    // The identifiers of the first `count` clips of the service's history.
    Q_INVOKABLE QStringList firstIDs(ClipboardService* clipboard, int count) const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

void registerClipboardFixtures();
