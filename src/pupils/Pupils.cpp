#include "Pupils.h"
#include "../shell/Program.h"

Pupils::Pupils(Program &program) : m_program(program) {}
Pupils::~Pupils() = default;

void Pupils::openClassDialog() {}
void Pupils::openPupilDialog() {}

QString Pupils::chosenPupil() const
{
    return m_chosenPupil;
}
