// SPDX-License-Identifier: MIT
#include "window/run_commands.h"

#include "window/unit1.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// One command a kind, in the kind enum's order.
// clang-format off
constexpr RunCommand runCommands[] = {
    {morvane::skPhi,   &TForm1::SpeedButton1Click, &TForm1::N4,  "N4",
     &TForm1::SpeedButton1, "SpeedButton1", QT_TRANSLATE_NOOP("RunCommand", "Sequence terms (Fibonacci - phi)")},
    {morvane::skRoot2, &TForm1::SpeedButton2Click, &TForm1::N21, "N21",
     &TForm1::SpeedButton2, "SpeedButton2", QT_TRANSLATE_NOOP("RunCommand", "Sequence terms (Pell: root 2)")},
    {morvane::skRoot3, &TForm1::SpeedButton3Click, &TForm1::N31, "N31",
     &TForm1::SpeedButton3, "SpeedButton3", QT_TRANSLATE_NOOP("RunCommand", "Sequence terms (root 3)")},
    {morvane::skRoot4, &TForm1::SpeedButton5Click, &TForm1::N41, "N41",
     &TForm1::SpeedButton5, "SpeedButton5", QT_TRANSLATE_NOOP("RunCommand", "Sequence terms (root 4: binary)")},
    {morvane::skRoot5, &TForm1::SpeedButton6Click, &TForm1::N51, "N51",
     &TForm1::SpeedButton6, "SpeedButton6", QT_TRANSLATE_NOOP("RunCommand", "Sequence terms (root 5)")},
    {morvane::skRoot6, &TForm1::SpeedButton4Click, &TForm1::N61, "N61",
     &TForm1::SpeedButton4, "SpeedButton4", QT_TRANSLATE_NOOP("RunCommand", "Sequence terms (root 6)")},
};
// clang-format on

constexpr bool commandsInKindOrder() {
    // Compared first, so that the loop below can index both arrays by the same i without running
    // past the shorter one.
    if (std::size(runCommands) != std::size(morvane::allSequenceKinds))
        return false;
    for (std::size_t i = 0; i < std::size(runCommands); ++i)
        if (runCommands[i].kind != morvane::allSequenceKinds[i])
            return false;
    return true;
}
// runCommand() looks a command up by position alone, so an entry added, dropped or moved out of
// order has to stop the build here.
static_assert(commandsInKindOrder(), "one command a kind, in the kind enum's order");

// The first entry that match accepts, as a reference into the static table, so it stays valid.
// Some entry must match: Q_ASSERT checks this in debug builds only.
template <typename Match> const RunCommand& find(Match match) {
    const auto* command = std::find_if(std::begin(runCommands), std::end(runCommands), match);
    Q_ASSERT(command != std::end(runCommands));
    return *command;
}

} // namespace

QString translatedButtonCaption(const RunCommand& command) {
    // The context must be the one given to QT_TRANSLATE_NOOP in the table, or the lookup misses
    // and the source text is shown.
    return QCoreApplication::translate("RunCommand", command.buttonCaption);
}

const RunCommand& runCommand(morvane::TSequenceKind kind) {
    // No search and no range check: skRoot4 takes the fourth entry, whose handler is
    // SpeedButton5Click.
    return runCommands[std::size_t(kind)];
}

morvane::TSequenceKind kindOf(void (TForm1::*handler)(QObject*)) {
    // Each handler stands in the table once, so the first match is the only one: SpeedButton4Click
    // gives skRoot6. A handler outside the table, such as N2Click, breaks find()'s precondition.
    return find([handler](const RunCommand& c) { return c.handler == handler; }).kind;
}
