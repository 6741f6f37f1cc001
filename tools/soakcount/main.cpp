// Counts the faults of a soak run and prints them as a table; exits 1 when any fault
// was counted, 2 when the run's records cannot be read.
#include "soakcount.h"

#include <QStringList>

#include <cstdio>

namespace {

const char usageText[] =
    "Usage: tillor-soakcount --manifest FILE --tape FILE --answers DIR [--commands DIR]\n"
    "Counts, for the command files of a soak run, what the device registered (the receipt\n"
    "tape of tillor-emulator) against what the answer files say.\n"
    "  --manifest FILE  one line a command file: NAME LINES MARKER..., the sale texts unique\n"
    "  --tape FILE      what the device printed\n"
    "  --answers DIR    the answer files; NAME.* belongs to the command file NAME\n"
    "  --commands DIR   where the command files were put: one still there was never answered\n"
    "Prints a table of the figures and a line for each fault; the exit status is 1 when any\n"
    "file was lost, a sale registered twice, a sale answered Ok that is not registered, a\n"
    "registered receipt answered with a failure or an answer file empty, else 0.\n";

void row(const char* label, int value)
{
    std::printf("  %-52s %6d\n", label, value);
}

} // namespace

int main(int argc, char* argv[])
{
    QString manifest, tape, answers, commands;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(usageText, stdout);
            return 0;
        }
        QString* target = a == QLatin1String("--manifest")   ? &manifest
                          : a == QLatin1String("--tape")     ? &tape
                          : a == QLatin1String("--answers")  ? &answers
                          : a == QLatin1String("--commands") ? &commands
                                                             : nullptr;
        if (!target || i + 1 >= argc) {
            std::fprintf(stderr, "tillor-soakcount: %s is unknown or needs a value\n%s", argv[i],
                         usageText);
            return 2;
        }
        *target = QString::fromLocal8Bit(argv[++i]);
    }
    if (manifest.isEmpty() || tape.isEmpty() || answers.isEmpty()) {
        std::fprintf(stderr, "tillor-soakcount: --manifest, --tape and --answers are needed\n%s",
                     usageText);
        return 2;
    }
    SoakCount counter;
    QString error;
    if (!counter.loadManifest(manifest, &error) || !counter.loadTape(tape, &error)) {
        std::fprintf(stderr, "tillor-soakcount: %s\n", qPrintable(error));
        return 2;
    }
    const SoakCount::Figures f = counter.count(answers, commands);
    std::printf("Soak figures\n");
    row("command files", f.files);
    row("files lost", f.filesLost);
    row("sales registered twice", f.salesTwice);
    row("Ok answers for sales the device does not have", f.okForMissingSale);
    row("failure answers for a registered receipt", f.failureRegistered);
    row("empty answer files", f.emptyAnswers);
    std::printf("Counted apart\n");
    row("sales doubled in place that no answer shows", f.hiddenDoublings);
    row("answers cut short without a failure", f.answersCutShort);
    row("receipts left open on the device", f.receiptsLeftOpen);
    row("registered sales of no file of the run", f.foreignSales);
    if (!counter.details().isEmpty()) {
        std::printf("Details\n");
        for (const QString& line : counter.details())
            std::printf("  %s\n", qPrintable(line));
    }
    return f.failed() ? 1 : 0;
}
