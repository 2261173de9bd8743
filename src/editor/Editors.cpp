#include "Editors.h"
#include "../shell/Program.h"

Editors::Editors(Program &program) : m_program(program) {}
Editors::~Editors() = default;

void Editors::openEditor(int) {}
