/*
 * Reads the built-in block "dataDefault" and returns its stream's bytes.
 */
#include "standardlayout.h"

#include "base/binarydata.h"

namespace frigano {

QByteArray StandardLayoutDaten()
{
    TBinaryData block(QStringLiteral("dataDefault"));
    return block.DataStream().data();
}

} // namespace frigano
