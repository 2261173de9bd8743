// SPDX-License-Identifier: GPL-3.0-or-later
#include "XWatch.h"

// Without Xlib the real executables are not watched from outside.
XWatch::XWatch(const QString &) {}
XWatch::~XWatch() = default;
void XWatch::listen() {}
XWatch::Times XWatch::wait(qint64, int, const std::function<bool()> &)
{
    return {};
}
