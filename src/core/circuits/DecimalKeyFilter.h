#pragma once
// The key rule of the circuit windows' boxes: digits and Backspace pass, "." only while the box holds
// no "." yet (a selected "." counts too), every other key is discarded by setting the code to 0.
#include <QString>

void DecimalKeyFilter(int& KeyAscii, const QString& boxText);
