// Runs the numbers test classes, first in the environment's locale, then with a decimal-comma
// locale in force.
#include "numbers_locale.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>

int runNumberTextTests(int argc, char** argv);
int runRoutinesTests(int argc, char** argv);
int runTablesTests(int argc, char** argv);
int runPathsTests(int argc, char** argv);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (const char* locale : {static_cast<const char*>(nullptr), "de_DE.UTF-8"}) {
        // Stored before the runs, since the test classes apply the run's locale as they start.
        numbers_test::runLocale() = locale;
        std::printf("*** locale: %s\n", locale ? locale : "from the environment");
        failures += runNumberTextTests(argc, argv);
        failures += runRoutinesTests(argc, argv);
        failures += runTablesTests(argc, argv);
        failures += runPathsTests(argc, argv);
        std::setlocale(LC_ALL, "");
    }
    // Unix-like systems keep only the low eight bits of an exit status, so a raw count of 256
    // failures would pass for success; the sum becomes 0 or 1.
    return failures == 0 ? 0 : 1;
}
