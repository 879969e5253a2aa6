#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frigano::test {

// A QSaveFile on a nearly full disk: it takes `kapazitaet` bytes. Beyond them it either lies
// (reports the bytes as written and drops them, as a write buffer does whose flush later
// fails) or refuses the write that passes the limit ("No space left on device").
class VolleSaveFile : public QSaveFile
{
public:
    enum class Art { Luegen, Verweigern };

    VolleSaveFile(const QString &name, qint64 kapazitaet, Art art)
        : QSaveFile(name)
        , m_rest(kapazitaet)
        , m_art(art)
    { }

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        const qint64 teil = std::min(len, m_rest);
        if (teil > 0 && QSaveFile::writeData(data, teil) != teil) {
            return -1;
        }
        m_rest -= teil;
        if (teil == len || m_art == Art::Luegen) {
            return len;
        }
        setErrorString(QStringLiteral("No space left on device"));
        return teil > 0 ? teil : -1;
    }

private:
    qint64 m_rest;
    Art m_art;
};

// SHA-256 of a file's bytes in hexadecimal; empty when it cannot be read.
inline QString dateiHash(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(
            QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

// The files of a folder, hidden ones too (a save's temporary file among them), sorted.
inline QStringList dateienIn(const QString &ordner)
{
    QStringList namen = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::Name);
    return namen;
}

// A small tmpfs that the test mounts on a fresh folder and unmounts when it ends; only root
// may mount, so elsewhere it is not ready and grund() says why.
class KleinesDateisystem
{
public:
    explicit KleinesDateisystem(int kilobytes = 64)
    {
        if (!m_ordner.isValid()) {
            m_grund = QStringLiteral("kein temporärer Ordner");
            return;
        }
        if (geteuid() != 0) {
            m_grund = QStringLiteral("ein tmpfs einzuhängen braucht root");
            return;
        }
        const QByteArray ziel = QFile::encodeName(m_ordner.path());
        const QByteArray optionen = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (::mount("tmpfs", ziel.constData(), "tmpfs", 0, optionen.constData()) != 0) {
            m_grund = QStringLiteral("mount tmpfs: ")
                      + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_bereit = true;
    }

    ~KleinesDateisystem()
    {
        if (m_bereit) {
            ::umount2(QFile::encodeName(m_ordner.path()).constData(), MNT_DETACH);
        }
    }

    KleinesDateisystem(const KleinesDateisystem &) = delete;
    KleinesDateisystem &operator=(const KleinesDateisystem &) = delete;

    bool bereit() const { return m_bereit; }
    QString grund() const { return m_grund; }
    QString ordner() const { return m_ordner.path(); }
    QString pfad(const QString &name) const { return m_ordner.filePath(name); }

    // Writes a filler file until the file system refuses another byte.
    bool fuellen()
    {
        const QByteArray name = QFile::encodeName(pfad(QStringLiteral("fueller")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) {
            return false;
        }
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, block.constData(), 1) > 0) {
        }
        ::close(fd);
        return true;
    }

    // Mounts the file system again read-only.
    bool schreibschuetzen()
    {
        return m_bereit
               && ::mount(nullptr,
                          QFile::encodeName(m_ordner.path()).constData(),
                          nullptr,
                          MS_REMOUNT | MS_RDONLY,
                          nullptr)
                          == 0;
    }

private:
    QTemporaryDir m_ordner;
    bool m_bereit = false;
    QString m_grund;
};

} // namespace frigano::test
