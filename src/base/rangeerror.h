#pragma once

#include <QString>

#include <stdexcept>

namespace frigano {

// Run-time range error (an index outside its table, an integer overflow).
// Caught at one boundary: the application's event notification.
class RangeError : public std::runtime_error
{
public:
    explicit RangeError(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
};

} // namespace frigano
