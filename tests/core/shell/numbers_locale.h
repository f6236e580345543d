#pragma once
// Every class of the numbers tests runs twice: in the locale the environment gives, then with a
// German locale (decimal comma) in force, which the texts and readings must ignore.
#include <QTest>

#include <clocale>

namespace numbers_test {

// The locale of the current run, or nullptr for the environment's own.
inline const char*& runLocale() {
    static const char* name = nullptr;
    return name;
}

} // namespace numbers_test

// For initTestCase: applies the run's locale, or skips the class when the machine lacks it.
#define KESTROVA_APPLY_RUN_LOCALE()                                                                          \
    do {                                                                                                     \
        if (const char* name = numbers_test::runLocale()) {                                                  \
            if (!std::setlocale(LC_ALL, name)) QSKIP("locale not installed on this machine");                \
            QCOMPARE(std::localeconv()->decimal_point[0], ',');                                              \
        }                                                                                                    \
    } while (false)
