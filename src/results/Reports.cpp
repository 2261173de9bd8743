#include "Reports.h"
#include "../shell/Program.h"

Reports::Reports(Program &program) : m_program(program) {}
Reports::~Reports() = default;

void Reports::printPupilReport() {}
void Reports::printLevelReport() {}
