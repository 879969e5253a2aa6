#include "stil.h"

#include <QFontDatabase>

namespace frigano {

namespace {

struct Stile
{
    TStil current;
    TStil saved;
    TStil standard;
    bool savedTaken = false;
};

Stile &stile()
{
    static Stile instance;
    return instance;
}

} // namespace

TStil &currentStil()
{
    return stile().current;
}

TStil &savedStil()
{
    return stile().saved;
}

TStil &defaultStil()
{
    return stile().standard;
}

bool &savedStilTaken()
{
    return stile().savedTaken;
}

void resetStil()
{
    stile() = Stile{};
    // At start the modern look is switched on before the defaults are set.
    currentStil().Modern = true;
    StilDefaults();
}

void StilDefaults()
{
    TStil &stil = currentStil();
    const TStil defaults;
    // The look and the loaded images are not part of the defaults.
    const bool modern = stil.Modern;
    TImageList bilder16 = std::move(stil.Bilder16);
    TImageList bilder32 = std::move(stil.Bilder32);
    stil = defaults;
    stil.Modern = modern;
    stil.Bilder16 = std::move(bilder16);
    stil.Bilder32 = std::move(bilder32);
    defaultStil() = stil;
}

bool FontInstalled(const QString &Name)
{
    return QFontDatabase::families().contains(Name, Qt::CaseInsensitive);
}

} // namespace frigano
