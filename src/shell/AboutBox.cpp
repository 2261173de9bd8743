/*
 * Names the about widget frmApropos and keeps its Program.
 */
#include "AboutBox.h"
#include "Program.h"

AboutBox::AboutBox(Program &program) : m_program(program)
{
    setObjectName(QStringLiteral("frmApropos"));
}
