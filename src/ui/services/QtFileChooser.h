// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/FileChooser.h"

// Qt's file dialogs, on text files.
class QtFileChooser : public FileChooser
{
public:
    QString openFile(QWidget *parent, const QString &title) override;
    QString saveFile(QWidget *parent, const QString &title, const QString &proposed) override;
};
