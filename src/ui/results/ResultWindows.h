// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/widgets/WindowKeeper.h"
#include <QPointer>
#include <QStringList>

class ClassResultsWindow;
class Classroom;
class Clock;
class Messages;
class Navigator;
class PupilResultsWindow;
struct Services;
class WordsToReviewWindow;

// The teacher's results operations on screen: the chosen pupil's results,
// all pupils' results for one level, and the two deletions.
class ResultWindows
{
public:
    ResultWindows(Classroom &classroom, const Services &services, Navigator &navigator);
    ~ResultWindows();

    void openPupilResults();
    void openClassResults();
    // Opening it locks nothing: the teacher may look again and again. One
    // window per pupil and class chosen.
    void openWordsToReview();
    void deletePupilResults();
    void deleteClassResults();

private:
    void lockBeforeDeletion();
    void reportFailures(const QStringList &failed);

    Classroom &m_classroom;
    const Services &m_services;
    Messages &m_messages;
    Clock &m_clock;
    Navigator &m_navigator;
    QPointer<PupilResultsWindow> m_pupilResults;
    QPointer<ClassResultsWindow> m_classResults;
    WindowKeeper m_wordsToReview;
};
