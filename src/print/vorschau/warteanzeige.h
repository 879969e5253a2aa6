#pragma once

#include <QString>

namespace frigano {

// The wait window as a long job sees it: started with a text, told the progress, asked
// whether its "&Abbruch" was pressed, ended. The form hands in the real one.
class WarteAnzeige
{
public:
    virtual ~WarteAnzeige() = default;

    virtual void start(const QString &Text) = 0;
    // Prozent 0..100; false when the user cancelled (the job then stops).
    virtual bool fortschritt(int Prozent) = 0;
    virtual void ende() = 0;
};

} // namespace frigano
