// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTranslator>

// Qt's own French translation (qtbase_fr.qm), so that the standard dialogs
// speak French: message boxes, the input box, the file dialog. Qt 6 moved
// some of its texts to a context of their own while the translation files
// still hold them under the one they had before: the file dialog's "Folder"
// and "Drive" are now asked under "QAbstractFileIconProvider" and found only
// under "QFileDialog". Such texts are looked up where the translation keeps
// them.
class QtFrench : public QTranslator
{
public:
    // Reads Qt's French translation from Qt's translations folder; false
    // when it is not installed.
    bool loadFromQt();

    bool isEmpty() const override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;

private:
    QTranslator m_qt;
};
