// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frame around a candidate after a click: green for the right one, red
// for a wrong one, blue for the answer shown.
enum class FeedbackFrame { None, Green, Red, Blue };
