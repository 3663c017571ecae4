// The four short sound effects: page turn, jump, button click and list choice.
#pragma once

#include <QByteArray>

constexpr int kEffectSampleRate = 22050;

// Effect n (1 to 4) as a complete wave file.
QByteArray soundEffect(int n);
