#pragma once

#include "support/testfiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace frigano::test {

// Sets (or with a null value removes) an environment variable while it exists.
class EnvSetting
{
public:
    EnvSetting(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~EnvSetting()
    {
        if (m_had) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }
    EnvSetting(const EnvSetting &) = delete;
    EnvSetting &operator=(const EnvSetting &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A stand-in helper program `name` ("xdg-email", "xdg-open") in folder, which alone is on
// PATH while this exists: a shell script with the given lines. It writes its arguments, one a
// line, to arguments().
class StandInHelper
{
public:
    StandInHelper(const QString &folder, const QString &name, const QByteArray &lines)
        : m_path("PATH", QFile::encodeName(folder))
        , m_script(folder + u'/' + name)
    {
        writeFile(m_script,
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n" + lines + '\n',
                  FileMode::Executable);
    }

    QString script() const { return m_script; }
    QByteArray arguments() const
    {
        QFile file(m_script + QStringLiteral(".args"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    EnvSetting m_path;
    QString m_script;
};

} // namespace frigano::test
