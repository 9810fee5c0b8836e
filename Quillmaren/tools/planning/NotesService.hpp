#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The quick note: what the services container and the panel flush of it.
class NotesService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")

public:
    explicit NotesService(QObject* parent = nullptr);

    // Writes a pending change of the note now; nothing when none is pending.
    virtual void flush();
};
