#include "ResultWindows.h"
#include "../shell/Program.h"

ResultWindows::ResultWindows(Program &program) : m_program(program) {}
ResultWindows::~ResultWindows() = default;

void ResultWindows::openPupilResults() {}
void ResultWindows::openClassResults() {}
void ResultWindows::deletePupilResults() {}
void ResultWindows::deleteClassResults() {}
