#include "softassert.h"

#include "log.h"

#include <QString>

namespace frigano {

bool softAssert(bool condition, const char *what, std::source_location where)
{
    if (condition) {
        return true;
    }
    // The file name without its folders keeps the line short and the same on every machine.
    QString file = QString::fromUtf8(where.file_name());
    file = file.mid(file.lastIndexOf(u'/') + 1);
    Log(QStringLiteral("Annahme verletzt: %1 (%2:%3)")
                .arg(QString::fromUtf8(what), file, QString::number(where.line())),
        0);
    return false;
}

} // namespace frigano
