// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"

// Hands out the scripted values front first, each only once. After the last one it returns
// fallback on every call.
double ScriptedRandom::rnd()
{
    return script.isEmpty() ? fallback : script.takeFirst();
}

double SeededRandom::rnd()
{
    // splitmix64: fast, repeatable and good enough for many draws
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // Shifting right by 11 keeps the top 53 bits, and multiplying by 1/2^53 gives a double in [0,
    // 1) that is exact in a double.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

TestServices::TestServices()
{
    // Services::wire does not take the speaker, so it is set on the wired Services after the call;
    // assigning it first would be overwritten.
    services = Services::wire(messages, clock, randoms, sounds, tickers, &printer, &passwords, &files, &speller, &charts);
    services.speech = &speech;
}
