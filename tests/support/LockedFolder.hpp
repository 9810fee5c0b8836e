#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// A folder the test's thread may not look into while the guard lives, as a folder of the user's
// own with mode 0 (locked for a while by a backup or sync tool, say) is for its owner. Root looks
// into any folder whatever its mode: run as root, the thread is another user meanwhile (its real
// and effective user, as stat and access both ask; the saved one stays root to come back), to whom
// everything under `home` is handed first. The system call changes the calling thread alone (the
// C library's wrapper would change every thread): other threads keep their rights. holds() tells whether the folder is really shut to this thread (a test skips when not).
class LockedFolder {
public:
    LockedFolder(const QString& home, const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        if (::geteuid() == 0) {
            handOver(home);
            ::syscall(SYS_setresuid, nobody, nobody, 0);
            m_actsAsAnother = true;
        }
        ::chmod(m_folder.constData(), 0);
    }
    ~LockedFolder()
    {
        ::chmod(m_folder.constData(), 0700);
        if (m_actsAsAnother)
            ::syscall(SYS_setresuid, 0, 0, 0);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool holds() const
    {
        struct stat status {};
        const QByteArray inside = m_folder + "/.";
        return ::stat(inside.constData(), &status) != 0 && errno == EACCES;
    }

private:
    static constexpr uid_t nobody = 65534;

    static void handOver(const QString& home)
    {
        (void)::lchown(QFile::encodeName(home).constData(), nobody, nobody);
        QDirIterator entries(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            (void)::lchown(QFile::encodeName(entries.next()).constData(), nobody, nobody);
    }

    QByteArray m_folder;
    bool m_actsAsAnother = false;
};
