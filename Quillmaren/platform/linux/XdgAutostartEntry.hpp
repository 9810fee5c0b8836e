#pragma once

#include "platform/LoginItem.hpp"

#include <QString>
#include <QStringList>

// The login item as the freedesktop.org autostart rules have it: a desktop entry in
// $XDG_CONFIG_HOME/autostart. The program starts at login while the entry exists and is neither
// "Hidden" nor turned off with "X-GNOME-Autostart-enabled=false". Turning it on writes our own
// entry (atomically, mode 0600), whose Exec line starts this program with `--login`; turning it
// off removes the entry.
class XdgAutostartEntry final : public LoginItem {
public:
    // `file`: the entry's path; `command`: the program and its arguments, as they are to run.
    XdgAutostartEntry(QString file, QStringList command);

    bool isEnabled() const override;
    bool setEnabled(bool enabled) override;

    // The entry that starts `command` at login.
    static QByteArray contents(const QStringList& command, const QString& name);

private:
    QString m_file;
    QStringList m_command;
};
