#include "EndScreens.h"
#include "../shell/Program.h"

EndScreens::EndScreens(Program &program) : m_program(program) {}
EndScreens::~EndScreens() = default;

void EndScreens::show(bool) {}
void EndScreens::close(bool) {}
