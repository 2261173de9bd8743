// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include "core/platform/Random.h"

class Messages;
class Clock;
class SoundPlayer;
class TickerFactory;
class Printer;
class FileChooser;
class Speller;
class PasswordHasher;
class ChartMaker;
class FramePresentation;
class Speaker;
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
    PasswordHasher *passwords = nullptr;
    // The word editors' file dialogs (Importer…, Exporter…); none hides them.
    FileChooser *files = nullptr;
    // French spelling for the word editors; none means no spelling hints.
    Speller *speller = nullptr;
    // The progress charts; none shows the scores without a chart.
    ChartMaker *charts = nullptr;
    // Reports of the frames the windows draw; none leaves them unmeasured.
    FramePresentation *frames = nullptr;
    // The voice that says an item to the pupils whose reading aids ask for
    // it; none keeps every pupil's screen silent.
    Speaker *speech = nullptr;

    // Every service at once: the program, the benchmarks and the tests wire
    // them here, so that none is forgotten. A program without a printer,
    // password hashing, file dialogs, a dictionary or charts passes none.
    static Services wire(Messages &messages, Clock &clock, RandomFactory &randoms,
                         SoundPlayer &sounds, TickerFactory &tickers, Printer *printer,
                         PasswordHasher *passwords, FileChooser *files, Speller *speller,
                         ChartMaker *charts)
    {
        return {&messages, &clock, &randoms, &sounds,  &tickers,
                printer,   passwords, files,  speller, charts, nullptr, nullptr};
    }
};

// Each exercise screen owns its own generator.
class RandomFactory
{
public:
    virtual ~RandomFactory() = default;
    virtual std::unique_ptr<Random> create() = 0;
};
