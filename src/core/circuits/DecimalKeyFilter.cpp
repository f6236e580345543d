/*
 * Lets a key through by returning early with its code left unchanged.
 */
#include "core/circuits/DecimalKeyFilter.h"

void DecimalKeyFilter(int& KeyAscii, const QString& boxText) {
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8) return;
    if (KeyAscii == '.' && !boxText.contains(QLatin1Char('.'))) return;
    KeyAscii = 0;
}
