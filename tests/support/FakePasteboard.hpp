#pragma once

#include "platform/Pasteboard.hpp"

#include <QHash>
#include <QList>

// A clipboard in memory. Other programs' copies are made with the copy helpers (each is one
// change); writes are recorded and become the content, as on the real clipboard. Content reads
// are counted, so a test can see that a change was read once, or not at all.
// A `read` runs at once, over the content of the moment.
class FakePasteboard final : public Pasteboard {
public:
    qint64 count = 0;
    Access accessValue = Access::allowed;
    QStringList offered;
    std::optional<QString> textValue;
    QStringList files;
    QHash<QString, QByteArray> bytes;
    QList<PasteboardContent> writes;
    mutable int contentReads = 0;
    // The content offered as the primary selection by copyToPrimarySelection (nothing before);
    // `hasPrimarySelection` false plays a desktop without one.
    std::optional<PasteboardContent> primarySelection;
    bool hasPrimarySelection = true;
    // Whether this clipboard announces its changes (as the desktop's does); each copy then calls
    // the observer at once.
    bool announcesChanges = false;
    std::function<void()> changeObserver;

    // Another program copies: replaces everything with the given types, text, files and data.
    void copy(QStringList types, std::optional<QString> text = std::nullopt, QStringList paths = {},
              QHash<QString, QByteArray> data = {})
    {
        offered = std::move(types);
        textValue = std::move(text);
        files = std::move(paths);
        bytes = std::move(data);
        ++count;
        if (announcesChanges && changeObserver)
            changeObserver();
    }
    void copyText(const QString& text, QStringList extraTypes = {})
    {
        copy(QStringList{QStringLiteral("text/plain")} + extraTypes, text);
    }
    void copyImage(const QByteArray& data, const QString& type = QStringLiteral("image/png"))
    {
        copy({type}, std::nullopt, {}, {{type, data}});
    }

    qint64 changeCount() const override { return count; }
    bool observeChanges(std::function<void()> observer) override
    {
        changeObserver = std::move(observer);
        return announcesChanges;
    }
    Access access() const override { return accessValue; }
    std::optional<QString> text() const override
    {
        ++contentReads;
        return textValue;
    }
    bool copyToPrimarySelection() override
    {
        if (!hasPrimarySelection || writes.isEmpty())
            return false;
        primarySelection = writes.last();
        return true;
    }
    qint64 write(const PasteboardContent& content) override
    {
        writes.append(content);
        offered.clear();
        bytes.clear();
        textValue = content.text;
        files = content.filePaths;
        if (content.text)
            offered << QStringLiteral("text/plain");
        if (content.png) {
            offered << QStringLiteral("image/png");
            bytes.insert(QStringLiteral("image/png"), *content.png);
        }
        if (!content.filePaths.isEmpty())
            offered << QStringLiteral("text/uri-list");
        return ++count;
    }

protected:
    void readOffer(QObject* context, std::function<void(PasteboardOffer&)> reading, std::function<void()> done) override
    {
        Q_UNUSED(context);
        Offer offer(*this);
        reading(offer);
        done();
    }

private:
    // The content of the moment; every answer is one content read.
    class Offer final : public PasteboardOffer {
    public:
        explicit Offer(const FakePasteboard& pasteboard) : m_pasteboard(pasteboard) {}
        QStringList types() override { return (++m_pasteboard.contentReads, m_pasteboard.offered); }
        QStringList filePaths() override { return (++m_pasteboard.contentReads, m_pasteboard.files); }
        std::optional<QString> text() override { return m_pasteboard.text(); }
        std::optional<QByteArray> data(const QString& type) override
        {
            ++m_pasteboard.contentReads;
            if (!m_pasteboard.bytes.contains(type))
                return std::nullopt;
            return m_pasteboard.bytes.value(type);
        }

    private:
        const FakePasteboard& m_pasteboard;
    };
};
