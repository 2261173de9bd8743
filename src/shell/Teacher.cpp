/*
 * Builds the teacher's password handler around the program that owns it.
 */
#include "Teacher.h"
#include "Program.h"

Teacher::Teacher(Program &program) : m_program(program) {}
Teacher::~Teacher() = default;

void Teacher::openPasswordDialog() {}
void Teacher::changePassword() {}
