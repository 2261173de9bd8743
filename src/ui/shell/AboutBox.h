// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class Navigator;

// The about box (frmApropos). Shown without a modal loop: it disables the main
// window itself while it is open and gives it back however it closes.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(Navigator &navigator);

public slots:
    // Escape presses OK like Enter does: OK is the only way out.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setMainEnabled(bool enabled);

    Navigator &m_navigator;
};
