#pragma once

#include <QCheckBox>

// A check box whose caption follows its tick: one text unticked, another ticked.
class CaptionCheckBox : public QCheckBox {
    Q_OBJECT
public:
    CaptionCheckBox(const QString& objectName, const QString& unticked, const QString& ticked, QWidget* parent = nullptr);

private:
    QString m_unticked;
    QString m_ticked;
};
