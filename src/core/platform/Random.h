// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The generator behind every draw: Rnd, a uniform number in [0, 1).
class Random
{
public:
    virtual ~Random() = default;
    // Called when an exercise screen loads.
    virtual void seedFromClock() = 0;
    virtual double rnd() = 0;
    // Int(Rnd × n) + 1: a uniform integer from 1 to n.
    int draw(int n);
};
