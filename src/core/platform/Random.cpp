// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Random.h"

int Random::draw(int n)
{
    const int k = static_cast<int>(rnd() * n) + 1;
    return k > n ? n : k; // guards a generator that returns exactly 1.0
}
