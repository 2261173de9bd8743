#pragma once

class Program;

// The word-list editors of the ten levels, one window per level.
class Editors
{
public:
    explicit Editors(Program &program);
    ~Editors();

    void openEditor(int level);

private:
    Program &m_program;
};
