// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include "platform/Random.h"

class Messages;
class Clock;
class SoundPlayer;
class TickerFactory;
class Printer;
class FileChooser;
class Speller;
class RandomFactory;

// The side effects of the program, created once in main() and passed to the
// windows. Tests fill it with doubles.
struct Services
{
    Messages *messages = nullptr;
    Clock *clock = nullptr;
    RandomFactory *randoms = nullptr;
    SoundPlayer *sounds = nullptr;
    TickerFactory *tickers = nullptr;
    Printer *printer = nullptr;
    FileChooser *files = nullptr;
    // French spelling for the word editors; none means no spelling hints.
    Speller *speller = nullptr;
};

// Each exercise screen owns its own generator.
class RandomFactory
{
public:
    virtual ~RandomFactory() = default;
    virtual std::unique_ptr<Random> create() = 0;
};
