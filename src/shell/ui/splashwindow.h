#pragma once

#include <QDialog>
#include <functional>

// The splash window OPEN_FORM: the product picture, the version and the
// buttons "بدء العمل Enter" (BEGIN) and "خروج Esc" (EXIT).
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    // `begin` loads and shows the main window; false when it could not.
    using Begin = std::function<bool()>;
    explicit SplashWindow(Begin begin, QWidget* parent = nullptr);

    // Load: the first test that the main data file opens (repairing it when
    // damaged). On failure the message has been shown; the splash stays and
    // its start button still works.
    bool load();

public slots:
    void reject() override;  // EXIT: the program ends

private:
    void onBegin();

    Begin m_begin;
};
