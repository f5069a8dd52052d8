// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>

#include "core/month_argument.h"

namespace luach {

namespace {

// Qt's options for every program with a window, and whether each takes a value.
struct QtOption {
  const char* name;
  bool value;
};
// Names stand without their dash: ParseCommandLine strips one dash and compares the whole name, so
// a shortened name does not match. The flag decides whether the argument after the option belongs
// to it.
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"display", true},
    {"style", true},           {"stylesheet", true},
    {"session", true},         {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// The parser has to be declared before help and version: members are initialised in this order,
// and both come from calls on the parser.
struct Options {
  QCommandLineParser parser;
  QCommandLineOption pdf{QStringLiteral("pdf"),
                         QStringLiteral("Write the month as an A4 PDF page to FILE, without a "
                                        "window, and exit."),
                         QStringLiteral("FILE")};
  QCommandLineOption help, version;
  Options() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
    parser.setApplicationDescription(
        QStringLiteral("Hebrew and Gregorian calendar: one month at a time."));
    parser.addOption(pdf);
    parser.addPositionalArgument(
        QStringLiteral("MONTH YEAR"),
        QStringLiteral("With --pdf: the month to write (default: today's)."),
        QStringLiteral("[MONTH YEAR]"));
  }
};

// Starts from a fresh CommandLine, so Qt options gathered before the refusal do not go out with
// it.
CommandLine Refused(const QString& message) {
  CommandLine c;
  c.kind = CommandLine::kRefused;
  c.message = message;
  return c;
}

}  // namespace

// Works in two passes: the loop sorts the arguments into Qt's options and the program's own, then
// the parser reads only the latter. "luach -platform xcb --pdf a.pdf 11 2006" leaves "-platform
// xcb" in qtOptions and "luach --pdf a.pdf 11 2006" in own.
CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine c;
  QStringList own;
  // QCommandLineParser takes the first entry for the program's name and skips it.
  if (!arguments.isEmpty()) own << arguments.first();
  bool optionsEnd = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // The "--" itself also goes to own, so the parser stops looking for options at the same point.
    if (a == "--") optionsEnd = true;
    const QtOption* qt = nullptr;
    QString value;
    bool inlineValue = false;
    if (!optionsEnd && a.startsWith('-') && !a.startsWith("--")) {
      const QString name = a.mid(1).section('=', 0, 0);
      for (const QtOption& o : kQtOptions)
        if (name == QLatin1String(o.name)) qt = &o;
      // "-stylesheet=a=b" gives the value "a=b", since section runs from the first "=" to the end.
      // An option that takes no value, written as "-sync=1", does not count as Qt's and is left to
      // the parser.
      if (qt && a.contains('=')) {
        if (!qt->value) qt = nullptr;
        inlineValue = true;
        value = a.section('=', 1);
      }
    }
    if (!qt) {
      own << a;
      continue;
    }
    c.qtOptions << a;
    if (qt->value && !inlineValue) {
      if (i + 1 >= arguments.size())
        return Refused(QStringLiteral("-%1 needs a value").arg(QLatin1String(qt->name)));
      // Advancing i here keeps the loop from reading the value again as an argument.
      value = arguments[++i];
      c.qtOptions << value;
    }
    // When an option is repeated the last value wins here, while qtOptions keeps every occurrence.
    if (qstrcmp(qt->name, "platform") == 0) c.platform = value;
    if (qstrcmp(qt->name, "display") == 0) c.display = value;
  }

  Options o;
  // parse() reports failure to the caller, where process() would print and exit by itself.
  if (!o.parser.parse(own)) return Refused(o.parser.errorText().section('\n', 0, 0));
  // Help is tested before the version and the month, so "--help --version" shows the help. Qt adds
  // help-all together with the help option.
  if (o.parser.isSet(o.help) || o.parser.isSet(QStringLiteral("help-all"))) {
    c.kind = CommandLine::kHelp;
    return c;
  }
  if (o.parser.isSet(o.version)) {
    c.kind = CommandLine::kVersion;
    return c;
  }
  const QStringList numbers = o.parser.positionalArguments();
  if (!o.parser.isSet(o.pdf)) {
    if (!numbers.isEmpty()) return Refused(QStringLiteral("MONTH YEAR go with --pdf"));
    return c;
  }
  c.file = o.parser.value(o.pdf);
  if (c.file.isEmpty()) return Refused(QStringLiteral("--pdf needs a file name"));
  if (!numbers.isEmpty()) {
    if (numbers.size() != 2) return Refused(QStringLiteral("give both MONTH and YEAR, or neither"));
    // The month comes first: "11 2006" gives 11 and 2006. The fields of c are filled only after
    // both numbers pass MonthRefusal.
    const auto month = WholeNumber(numbers[0].toStdString()),
               year = WholeNumber(numbers[1].toStdString());
    if (!month || !year)
      return Refused(QStringLiteral("MONTH and YEAR are whole numbers, such as 11 2006"));
    if (const auto why = MonthRefusal(*month, *year)) return Refused(QString::fromStdString(*why));
    c.month = *month;
    c.year = *year;
    c.monthGiven = true;
  }
  c.kind = CommandLine::kPdf;
  return c;
}

QString HelpText() { return Options().parser.helpText(); }

}  // namespace luach
