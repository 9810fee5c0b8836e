// The clip actions' and snippets' gallery pages: a clipboard service of their own over fakes, in
// virtual time, filled from QML ("QuillmarenTesting" GalleryClipboard):
//   clips       texts, newest first ("link:<url>", "file:<path>", "image:<name>" for other kinds)
//   snippets    "<name>|<text>" entries, the first listed first
//   sampleSnippets  that many of a fixed list of everyday snippets, before `snippets`
//   excluded    excluded application identifiers; `appNames` names them ("<id>=<name>")
//   retentionDays
#include "ClipboardFixtures.hpp"
#include "FakeDigitKeys.hpp"
#include "ClipboardHash.hpp"
#include "clipboard/ClipboardService.hpp"
#include "clipboard/SnippetStore.hpp"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QTemporaryDir>
#include <QtQml/qqml.h>

#include <algorithm>
#include <memory>

namespace {

class GalleryClipboard : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ClipboardService* service READ service CONSTANT)
    // Digit keys that type digits (a US keyboard).
    Q_PROPERTY(DigitKeys* digitKeys READ digitKeys CONSTANT)
    Q_PROPERTY(QStringList clips MEMBER m_clips)
    Q_PROPERTY(QStringList snippets MEMBER m_snippets)
    Q_PROPERTY(int sampleSnippets MEMBER m_sampleSnippets)
    Q_PROPERTY(QStringList excluded MEMBER m_excluded)
    Q_PROPERTY(QStringList appNames MEMBER m_appNames)
    Q_PROPERTY(int retentionDays MEMBER m_retentionDays)
    // The clips' identifiers, in history order.
    Q_PROPERTY(QStringList clipIDs READ clipIDs CONSTANT)

public:
    explicit GalleryClipboard(QObject* parent = nullptr)
        : QObject(parent), m_fixture(m_dir.filePath(QStringLiteral("gallery.conf")))
    {
        QQmlEngine::setObjectOwnership(m_fixture.service.get(), QQmlEngine::CppOwnership);
    }

    ClipboardService* service() const { return m_fixture.service.get(); }
    DigitKeys* digitKeys() { return &m_digitKeys; }
    QStringList clipIDs() const
    {
        QStringList ids;
        for (const ClipboardItem& clip : m_fixture.service->history().items)
            ids << JSONCoding::uuidText(clip.id());
        return ids;
    }

    void classBegin() override {}
    void componentComplete() override
    {
        for (const QString& entry : std::as_const(m_appNames))
            m_fixture.applications.names.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        QList<ClipboardItem> items;
        double age = 0;
        for (const QString& entry : std::as_const(m_clips))
            items.append(clip(entry, m_fixture.scheduler.now().sinceReference - (age += 90)));
        m_fixture.service->setHistory(ClipboardHistory(items, ClipboardService::defaultLimit));
        static const QStringList samples{
            QStringLiteral("Signature|Best regards,\nAl Moreau\nQuillmaren Team"),
            QStringLiteral("Address|12 Rue des Lilas\n75011 Paris"),
            QStringLiteral("Meeting link|https://meet.example.org/quill-weekly"),
            QStringLiteral("Thanks|Thank you for the quick reply, that works for me."),
            QStringLiteral("Bug template|Steps:\n1.\n2.\nExpected:\nActual:"),
            QStringLiteral("IBAN|FR76 3000 6000 0112 3456 7890 189"),
            QStringLiteral("Out of office|I am away until Monday and will answer then."),
            QStringLiteral("Shipping|Ships within 2 business days."),
            QStringLiteral("Greeting|Hi there,"),
            QStringLiteral("Phone|+33 1 23 45 67 89"),
            QStringLiteral("Standup|Yesterday: review. Today: release notes. Blockers: none"),
            QStringLiteral("Review|Looks good to me, one small note inline."),
        };
        QStringList snippets = samples.mid(0, std::clamp(m_sampleSnippets, 0, int(samples.size())));
        snippets += m_snippets;
        // The store lists the newest first: add the last entry first.
        for (auto it = snippets.crbegin(); it != snippets.crend(); ++it)
            m_fixture.service->snippets()->add(it->section(u'|', 0, 0), it->section(u'|', 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        for (const QString& identifier : std::as_const(m_excluded))
            m_fixture.service->setExcluded(identifier, true);
        m_fixture.service->setRetentionDays(m_retentionDays);
    }

private:
    static ClipboardItem clip(const QString& entry, double copiedAt)
    {
        using Kind = ClipboardItem::Kind;
        const QString rest = entry.section(u':', 1);
        if (entry.startsWith(QLatin1String("link:")))
            return ClipboardItem(QUuid::createUuid(), Kind::link, rest, {}, std::nullopt, ClipboardHash::of(rest),
                                 Date{copiedAt}, std::nullopt, std::nullopt);
        if (entry.startsWith(QLatin1String("file:")))
            return ClipboardItem(QUuid::createUuid(), Kind::file, std::nullopt, {rest}, std::nullopt,
                                 ClipboardHash::of(QStringList{rest}), Date{copiedAt}, std::nullopt, std::nullopt);
        if (entry.startsWith(QLatin1String("image:")))
            return ClipboardItem(QUuid::createUuid(), Kind::image, std::nullopt, {}, rest, ClipboardHash::of(rest),
                                 Date{copiedAt}, std::nullopt, std::nullopt);
        return ClipboardItem(QUuid::createUuid(), Kind::text, entry, {}, std::nullopt, ClipboardHash::of(entry),
                             Date{copiedAt}, std::nullopt, std::nullopt);
    }

    QTemporaryDir m_dir;
    FixtureClipboard m_fixture;
    FakeDigitKeys m_digitKeys;
    QStringList m_clips;
    QStringList m_snippets;
    int m_sampleSnippets = 0;
    QStringList m_excluded;
    QStringList m_appNames;
    int m_retentionDays = 0;
};

void registerClipActionsGalleryTypes()
{
    qmlRegisterType<GalleryClipboard>("QuillmarenTesting", 1, 0, "GalleryClipboard");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerClipActionsGalleryTypes)

#include "ClipActionsGalleryTypes.moc"
