#pragma once

#include <QString>
#include <QStringList>

namespace frigano {

// Value of a command-line switch ("/name", "/name:value", "/name:\"a b\"", or the name
// alone when it is the one asked for); "true" for a switch without value; empty when
// absent. An empty Switch asks for the first plain parameter. Names ignore case.
// An empty CmdLine means the process's own command line (without the program path).
void ParamValue(const QString &Switch, const QString &CmdLine, QString &Value);
QString ParamValue(const QString &Switch, const QString &CmdLine = QString());
// True when ParamValue gives a non-empty value.
bool ParamExists(const QString &Switch, const QString &CmdLine = QString());

// The process's command line without the program path, as one text.
QString processCommandLine();
// Sets it from the program's arguments (without the program itself); an argument with
// a blank is quoted. Set once at start; tests set it directly.
void setProcessArguments(const QStringList &arguments);
void setProcessCommandLine(const QString &commandLine);

} // namespace frigano
