#pragma once

#include <QCheckBox>

// A check box whose caption follows its tick: one text unticked, another
// ticked. Nothing else happens on the click.
class CaptionBox : public QCheckBox {
    Q_OBJECT
public:
    CaptionBox(const QString& untickedText, const QString& tickedText, QWidget* parent = nullptr);
    // The same with its objectName.
    CaptionBox(const QString& objectName, const QString& untickedText, const QString& tickedText, QWidget* parent)
        : CaptionBox(untickedText, tickedText, parent)
    {
        setObjectName(objectName);
    }

    const QString& untickedText() const { return m_unticked; }
    const QString& tickedText() const { return m_ticked; }

private:
    void showState(bool ticked);

    QString m_unticked;
    QString m_ticked;
};
