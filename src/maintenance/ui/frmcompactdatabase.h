#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// "ضغط وإصلاح": checks, repairs when damaged, and compacts the three data
// files in place; starts by itself when shown.
class FrmCompactDatabase : public QDialog {
    Q_OBJECT
public:
    explicit FrmCompactDatabase(QWidget* parent = nullptr);

    // The work; runs once, then the window closes.
    void start();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_steps = nullptr;
    QLabel* m_fileSteps = nullptr;
    QProgressBar* m_fileBar = nullptr;
    QProgressBar* m_countBar = nullptr;
    bool m_started = false;
};
