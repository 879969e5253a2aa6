#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace frigano::test {

enum class FileMode { Plain, Executable };

// Writes content to the file at path, replacing it; Executable also lets the owner run it.
// A failure fails the test; returns path.
inline QString writeFile(const QString &path,
                         const QByteArray &content = QByteArray(),
                         FileMode mode = FileMode::Plain)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(f.write(content), content.size());
    f.close();
    if (mode == FileMode::Executable) {
        EXPECT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
    }
    return path;
}

} // namespace frigano::test
