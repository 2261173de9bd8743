// SPDX-License-Identifier: GPL-3.0-or-later
// The program the tests' precompiled headers are built for: compiled with
// the flags of a test, never run.
int main()
{
    return 0;
}
