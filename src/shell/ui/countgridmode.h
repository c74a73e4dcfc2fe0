#pragma once

#include <QCheckBox>

// The working-mode box of a count grid: ticked steps numbers up ("جمع"),
// not ticked steps them down ("طرح"). Its caption follows its state; some
// screens spell the captions with a leading blank, so they are given.
class CountGridMode : public QCheckBox {
    Q_OBJECT
public:
    explicit CountGridMode(QWidget* parent = nullptr, const QString& addText = QStringLiteral("جمع"),
                           const QString& subtractText = QStringLiteral("طرح"));

    bool adds() const { return isChecked(); }

private:
    void showState(bool ticked);

    QString m_addText;
    QString m_subtractText;
};
