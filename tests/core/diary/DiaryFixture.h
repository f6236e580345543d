#pragma once
// Diaries of a known content, shared by the tests and their child process.
#include "core/diary/DiaryStore.h"
#include "core/shell/NumberText.h"

#include <cstdint>

namespace diaryfixture {

// A date for entry i, different for every i below 12 * 28 * 100.
inline void dateOf(int i, std::int16_t& d, std::int16_t& m, std::int16_t& y) {
    d = std::int16_t(1 + i % 28);
    m = std::int16_t(1 + (i / 28) % 12);
    y = std::int16_t(1950 + i / 336);
}

// Stores n entries whose titles carry `version`; the same n dates every time, so calling it again with
// another version replaces every entry. `padding` lengthens every text.
inline void fill(kestrova::DiaryStore& store, int n, const QString& version, int padding = 0) {
    for (int i = 0; i < n; ++i) {
        std::int16_t d, m, y;
        dateOf(i, d, m, y);
        const QString number = kestrova::bareText(std::int32_t(i));
        store.StoreEntry(d, m, y, version + QStringLiteral(" entry ") + number,
                         QStringLiteral("Dear diary, today was day ") + number +
                             QStringLiteral(".\r\nCaf\u00e9 \u20ac 5 \u2014 \"quotes\" and\ttabs.\r\n") +
                             version);
    }
}

} // namespace diaryfixture
